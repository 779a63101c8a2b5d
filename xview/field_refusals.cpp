#include "xview/field_refusals.h"

namespace xview {

namespace {

std::string field_name(std::string label)
{
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label;
}

}  // namespace

std::string integer_refusal(const std::string& label, int least, int most)
{
    return field_name(label) + " must be an integer from " + std::to_string(least) + " to " + std::to_string(most);
}

std::string number_refusal(const std::string& label) { return field_name(label) + " must be a number"; }

}  // namespace xview
