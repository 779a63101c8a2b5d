#pragma once
// Reads the reference files under tests/fixtures: blocks from "case NAME" to "end",
// one keyed line each ("recipe hp", "roots E 3 re im ...", "expect gain 1.0").
#include <complex>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct FixtureCase {
    std::string name;
    std::map<std::string, std::vector<std::string>> lines;

    bool has(const std::string& key) const { return lines.count(key) != 0; }
    const std::string& word(const std::string& key, std::size_t i = 0) const { return lines.at(key).at(i); }
    long double number(const std::string& key, std::size_t i = 0) const { return std::stold(word(key, i)); }
    // "roots E 3 re im re im re im" read as three complex values.
    std::vector<std::complex<long double>> roots(const std::string& key) const
    {
        std::vector<std::complex<long double>> out;
        const std::size_t count = std::stoul(word(key));
        for (std::size_t i = 0; i < count; ++i)
            out.emplace_back(number(key, 1 + 2 * i), number(key, 2 + 2 * i));
        return out;
    }
};

inline std::vector<FixtureCase> read_fixture_cases(const std::string& path)
{
    std::vector<FixtureCase> cases;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        if (first == "case") {
            cases.emplace_back();
            words >> cases.back().name;
            continue;
        }
        if (first == "end" || cases.empty())
            continue;
        std::string key = first;
        if (first == "poly" || first == "roots" || first == "expect") {
            std::string second;
            words >> second;
            key += " " + second;
        }
        std::vector<std::string>& values = cases.back().lines[key];
        for (std::string w; words >> w;)
            values.push_back(w);
    }
    return cases;
}

}  // namespace testing_support
