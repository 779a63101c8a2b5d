#include "circuit/realisation.h"

#include <cmath>

#include "design/design.h"

namespace circuit {

namespace {

// The parts of one arm, named after the arm as the textbook tables do (L3, C3), with a
// letter when the arm holds two of a kind.
class Builder {
public:
    Builder(Circuit& c, const Scaling& s) : c_(c), s_(s) {}

    void start_arm(int number) { arm_ = number, inductors_ = capacitors_ = 0, names_ = {}; }

    int new_node() { return ++c_.nodes; }

    // A prototype inductor (false) or capacitor (true) of normalised value v between a
    // and b, as the type makes it.
    void place(bool capacitor, long double v, int a, int b)
    {
        const long double rs = s_.rs, w0 = s_.w0, bw = s_.b;
        switch (s_.type) {
        case design::kHighPass:
            capacitor ? add(Part::inductor, rs / (v * w0), a, b) : add(Part::capacitor, 1 / (v * rs * w0), a, b);
            break;
        case design::kBandPass:
            // v s/b + v/(b s): an inductor's in series, a capacitor's in parallel.
            capacitor ? pair(bw / v, v / bw, false, a, b) : pair(v / bw, bw / v, true, a, b);
            break;
        case design::kBandReject:
            // v b s/(s^2 + 1): an inductor's a tank, a capacitor's a series pair.
            capacitor ? pair(1 / (v * bw), v * bw, true, a, b) : pair(v * bw, 1 / (v * bw), false, a, b);
            break;
        default:
            capacitor ? add(Part::capacitor, v / (rs * w0), a, b) : add(Part::inductor, v * rs / w0, a, b);
            break;
        }
    }

    // Names are given once the arm is complete, so that a lone part keeps a bare name.
    void finish_arm()
    {
        for (auto& [index, part] : names_) {
            const int count = part == Part::inductor ? inductors_ : capacitors_;
            int& seen = part == Part::inductor ? seen_l_ : seen_c_;
            std::string name = std::string(1, static_cast<char>(part)) + std::to_string(arm_);
            if (count > 1)
                name += static_cast<char>('a' + seen++);
            c_.elements[index].name = name;
        }
        seen_l_ = seen_c_ = 0;
    }

    void add(Part part, long double value, int a, int b)
    {
        (part == Part::inductor ? inductors_ : capacitors_)++;
        names_.push_back({c_.elements.size(), part});
        c_.elements.push_back({"", part, a, b, value});
    }

private:
    // Normalised l and c, in series (through a node of their own) or in parallel.
    void pair(long double l, long double c, bool series, int a, int b)
    {
        const long double rs = s_.rs, w0 = s_.w0;
        const int m = series ? new_node() : b;
        add(Part::inductor, l * rs / w0, a, m);
        add(Part::capacitor, c / (rs * w0), series ? m : a, b);
    }

    Circuit& c_;
    const Scaling& s_;
    int arm_ = 0, inductors_ = 0, capacitors_ = 0, seen_l_ = 0, seen_c_ = 0;
    std::vector<std::pair<std::size_t, Part>> names_;
};

}  // namespace

Circuit realise(const Prototype& p, const Scaling& s)
{
    Circuit c;
    c.rs = s.rs;
    c.rl = p.load * s.rs;
    c.source_voltage = 2 * std::sqrt(c.rs / c.rl);
    Builder build(c, s);
    int node = build.new_node();
    c.elements.push_back({"Rs", Part::resistor, kSourceNode, node, c.rs});
    int number = 0;
    for (const Arm& arm : p.arms) {
        build.start_arm(++number);
        switch (arm.kind) {
        case ArmKind::series_inductor: {
            const int next = build.new_node();
            build.place(false, arm.l, node, next);
            node = next;
            break;
        }
        case ArmKind::series_tank: {
            const int next = build.new_node();
            build.place(false, arm.l, node, next);
            build.place(true, arm.c, node, next);
            node = next;
            break;
        }
        case ArmKind::shunt_capacitor:
            build.place(true, arm.c, node, kGround);
            break;
        case ArmKind::shunt_trap: {
            const int middle = build.new_node();
            build.place(false, arm.l, node, middle);
            build.place(true, arm.c, middle, kGround);
            break;
        }
        }
        build.finish_arm();
    }
    c.output = node;
    c.elements.push_back({"Rl", Part::resistor, node, kGround, c.rl});
    return c;
}

}  // namespace circuit
