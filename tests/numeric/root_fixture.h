#pragma once
// Reads a reference polynomial and its roots written by tools/make_root_fixtures.py.
#include <complex>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct RootFixture {
    std::vector<long double> coefficients;          // a0..aN
    std::vector<std::complex<long double>> roots;   // N reference roots
    std::vector<long double> condition;             // of each root, to relative coefficient changes
};

inline RootFixture read_root_fixture(const std::string& name)
{
    RootFixture f;
    std::ifstream in(std::string(VORIN_FIXTURES) + "/roots_" + name + ".txt");
    std::string line;
    std::getline(in, line);  // the generator's header
    std::string word;
    int degree = -1;
    in >> word >> degree;
    for (int i = 0; i <= degree; ++i) {
        in >> word;
        f.coefficients.push_back(std::stold(word));
    }
    for (int i = 0; i < degree; ++i) {
        std::string re, im, kappa;
        in >> re >> im >> kappa;
        f.roots.emplace_back(std::stold(re), std::stold(im));
        f.condition.push_back(std::stold(kappa));
    }
    return f;
}

}  // namespace testing_support
