#pragma once
// A circuit as the element list a netlist holds: two-terminal parts between numbered
// nodes (0 the ground, 1 the source's node "in") and ideal amplifiers.
#include <string>
#include <vector>

namespace circuit {

enum class Part : char { resistor = 'R', inductor = 'L', capacitor = 'C', amplifier = 'E' };

struct Element {
    std::string name;
    Part part;
    int a, b;                 // the terminals; for an amplifier its output and ground
    long double value;        // ohm, henry, farad; for an amplifier its gain
    int plus = 0, minus = 0;  // an amplifier's inputs
};

constexpr int kGround = 0;
constexpr int kSourceNode = 1;

struct Circuit {
    std::vector<Element> elements;
    int nodes = 1;    // the highest node number
    int output = 1;
    long double source_voltage = 1;   // makes V(out) the design's response
    long double rs = 0, rl = 0;
};

// The label a netlist gives a node: "0", "in", "out" or "nK".
std::string node_name(const Circuit& c, int node);

}  // namespace circuit
