#pragma once
// The scipy cascade of tools/cascade_fixtures.py: a fifth-order bilinear elliptic
// low-pass, its numbered roots, the sections of one pairing and the whole response.
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct CascadeReference {
    std::map<int, std::array<long double, 2>> poles, zeros;
    std::map<int, std::array<long double, 7>> sections;      // gain, b2, b1, b0, a2, a1, a0
    std::map<int, std::array<long double, 6>> multipliers;   // A, C, F, L, B, H
    std::vector<std::array<long double, 2>> response;        // w, dB
};

inline CascadeReference load_cascade_reference()
{
    CascadeReference r;
    std::ifstream in(VORIN_FIXTURES "/cascade_reference.txt");
    std::string line, kind;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        words >> kind;
        int i = 0;
        if (kind == "pole" || kind == "zero") {
            auto& root = (kind == "pole" ? r.poles : r.zeros)[(words >> i, i)];
            words >> root[0] >> root[1];
        } else if (kind == "section") {
            auto& s = r.sections[(words >> i, i)];
            for (long double& v : s)
                words >> v;
        } else if (kind == "multipliers") {
            auto& m = r.multipliers[(words >> i, i)];
            for (long double& v : m)
                words >> v;
        } else if (kind == "response") {
            std::array<long double, 2> point{};
            words >> point[0] >> point[1];
            r.response.push_back(point);
        }
    }
    return r;
}

}  // namespace testing_support
