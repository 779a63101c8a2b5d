/*
 * Turns a 1-based root list into a vector and matches it against the expected roots, wherever they
 * stand in it. The matching is greedy: an expected root takes the nearest computed root still
 * unclaimed, so a double root needs two computed roots near it.
 */
#pragma once
// Compares computed roots with a reference as multisets: each reference root must have
// its own computed root within the tolerance (relative above modulus 1).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "numeric/polynomial.h"

namespace testing_support {

// Reads indices 1 to count, so slot 0 is skipped and a count of 0 gives an empty vector.
inline std::vector<std::complex<long double>> roots_of(const numeric::RootList& list, int count)
{
    std::vector<std::complex<long double>> out;
    for (int i = 1; i <= count; ++i)
        out.emplace_back(list.re[i], list.im[i]);
    return out;
}

inline ::testing::AssertionResult same_roots(std::vector<std::complex<long double>> computed,
                                             const std::vector<std::complex<long double>>& expected,
                                             long double tolerance)
{
    // Equal sizes also keep the loop below in range: it removes one computed root per expected
    // one, so computed[best] exists on the last pass too.
    if (computed.size() != expected.size())
        return ::testing::AssertionFailure()
               << computed.size() << " roots computed, " << expected.size() << " expected";
    for (const auto& want : expected) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < computed.size(); ++i)
            if (std::abs(computed[i] - want) < std::abs(computed[best] - want))
                best = i;
        const long double off = std::abs(computed[best] - want);
        // With a tolerance of 1e-10, a root of modulus 4 may be off by 4e-10 and one of modulus
        // 0.5 by 1e-10.
        if (off > tolerance * std::max(1.0L, std::abs(want)))
            return ::testing::AssertionFailure()
                   << "root " << want.real() << " " << want.imag() << " missed by " << off;
        computed.erase(computed.begin() + static_cast<long>(best));
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
