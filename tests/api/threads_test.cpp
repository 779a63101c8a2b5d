// Designs made on eight threads at once are the designs made one by one, bit for bit:
// every call works in storage of its own.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "vorin/vorin.h"

namespace {

using vorin::Domain;
using vorin::Family;
using vorin::Type;

vorin::Specification spec(Family f, Type t, Domain d, int order)
{
    vorin::Specification s;
    s.family = f;
    s.type = t;
    s.domain = d;
    s.order = order;
    s.amax = 0.5;
    s.amin = 60;
    s.fs = 10;
    const bool band = t == Type::bandpass || t == Type::bandreject;
    s.passband = band ? std::vector<double>{0.8, 1.25} : std::vector<double>{1};
    s.stopband = band ? std::vector<double>{0.5, 2} : std::vector<double>{1.2};
    if (t == Type::bandreject)
        s.passband = {0.5, 2}, s.stopband = {0.8, 1.25};
    if (t == Type::highpass)
        s.passband = {1.2}, s.stopband = {1};
    return s;
}

std::vector<vorin::Specification> table()
{
    std::vector<vorin::Specification> all;
    const Family families[] = {Family::butterworth, Family::chebyshev, Family::inverse_chebyshev, Family::elliptic,
                               Family::irregular};
    const Type types[] = {Type::lowpass, Type::highpass, Type::bandpass, Type::bandreject};
    const Domain domains[] = {Domain::continuous, Domain::bilinear, Domain::ldi};
    int order = 3;
    for (Family f : families)
        for (Type t : types)
            for (Domain d : domains)
                all.push_back(spec(f, t, d, order = order % 14 + 3));
    return all;
}

bool same(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

bool same(const std::vector<std::complex<long double>>& a, const std::vector<std::complex<long double>>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same(a[i].real(), b[i].real()) || !same(a[i].imag(), b[i].imag()))
            return false;
    return true;
}

struct Made {
    vorin::Result result;
    vorin::Cascade cascade;
    std::vector<std::complex<long double>> response;
};

Made make(const vorin::Specification& s)
{
    Made m{vorin::design(s), {}, {}};
    m.cascade = vorin::cascade(m.result);
    m.response = vorin::response(m.result, {0.1, 0.9, 1.0, 1.1, 1.5, 3.0});
    return m;
}

void expect_same(const Made& a, const Made& b, std::size_t index)
{
    EXPECT_EQ(a.result.status, b.result.status) << index;
    EXPECT_EQ(a.result.messages, b.result.messages) << index;
    EXPECT_TRUE(same(a.result.poles, b.result.poles)) << index;
    EXPECT_TRUE(same(a.result.zeros, b.result.zeros)) << index;
    EXPECT_TRUE(same(a.result.gain, b.result.gain)) << index;
    EXPECT_TRUE(same(a.response, b.response)) << index;
    ASSERT_EQ(a.cascade.sos.size(), b.cascade.sos.size()) << index;
    for (std::size_t k = 0; k < a.cascade.sos.size(); ++k)
        for (int j = 0; j < 6; ++j)
            EXPECT_TRUE(same(a.cascade.sos[k][j], b.cascade.sos[k][j])) << index << " section " << k;
}

TEST(Threads, EightAtOnceGiveTheDesignsMadeOneByOne)
{
    const std::vector<vorin::Specification> specs = table();
    std::vector<Made> alone;
    for (const vorin::Specification& s : specs)
        alone.push_back(make(s));
    int completed = 0;
    for (const Made& m : alone)
        completed += m.result.completed();
    ASSERT_GT(completed, static_cast<int>(specs.size()) / 2);

    constexpr int kThreads = 8;
    std::vector<std::vector<Made>> together(kThreads, std::vector<Made>(specs.size()));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread walks the table from another place, so different designs overlap.
            for (std::size_t k = 0; k < specs.size(); ++k) {
                const std::size_t i = (k + t * 7) % specs.size();
                together[t][i] = make(specs[i]);
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t)
        for (std::size_t i = 0; i < specs.size(); ++i)
            expect_same(together[t][i], alone[i], i);
}

}  // namespace
