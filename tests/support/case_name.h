// Names for the cases of parameterised tests, made of what a case is about. gtest's own
// names print the bytes of a case, pointers among them, so they changed with every build.
#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace testing_support {

// A sign or point is a word of its own, so that "-0.5" and "0.5", or "+" and "-", differ.
inline const char* symbol_word(char c)
{
    switch (c) {
    case '-': return "Minus";
    case '+': return "Plus";
    case '.': return "Point";
    case ',': return "Comma";
    case '/': return "Slash";
    case '&': return "And";
    case '?': return "Question";
    case '*': return "Star";
    case '=': return "Equals";
    case '#': return "Hash";
    case '%': return "Percent";
    case '<': return "Less";
    case '>': return "Greater";
    case '"': return "Quote";
    case '\\': return "Backslash";
    case '\t': return "Tab";
    default: return nullptr;
    }
}

// The words of a text as one CamelCase name of letters and digits: "press left\n" gives
// "PressLeft", "--order -3" "OrderMinus3"; other characters separate words.
inline std::string camel_name(std::string_view text)
{
    std::string name;
    bool word_start = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const unsigned char u = static_cast<unsigned char>(c);
        const std::string_view rest = text.substr(i + 1);
        const bool sign = rest.empty() || std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.' ||
                          rest.substr(0, 3) == "inf" || rest.substr(0, 3) == "nan";
        if (c == '-' && !sign) {
            word_start = true;  // the dashes of an option, or a hyphen: a word ends
        } else if (std::isalnum(u)) {
            name += word_start ? static_cast<char>(std::toupper(u)) : c;
            word_start = false;
        } else if (const char* word = symbol_word(c)) {
            name += word;
            word_start = true;
        } else {
            word_start = true;
        }
    }
    return name.empty() ? "Empty" : name;
}

template <typename Part>
std::string name_part(const Part& part)
{
    if constexpr (std::is_same_v<Part, bool>) {
        return part ? "Yes" : "No";
    } else if constexpr (std::is_arithmetic_v<Part>) {
        std::ostringstream out;
        out.precision(6);
        out << +part;
        return camel_name(out.str());
    } else {
        return camel_name(part);
    }
}

// A command line's words, as one name.
template <typename Word>
std::string name_part(const std::vector<Word>& words)
{
    std::string name;
    for (const Word& w : words)
        name += camel_name(w);
    return name.empty() ? "Empty" : name;
}

// One name from several parts, texts and numbers: case_name("order", 3) gives "Order3".
template <typename... Parts>
std::string case_name(const Parts&... parts)
{
    return (std::string() + ... + name_part(parts));
}

}  // namespace testing_support
