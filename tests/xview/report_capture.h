#pragma once
// Collects the toolkit's report lines while it lives, as the program's messages would
// receive them; the lines go back to stderr after.
#include <string>

#include "xview/xview.h"

namespace xview_test {

class ReportCapture {
public:
    ReportCapture() { xview::set_report_line([](const char* line) { lines() += line; }); }
    ~ReportCapture()
    {
        xview::set_report_line(nullptr);
        lines().clear();
    }
    const std::string& text() const { return lines(); }
    void clear() { lines().clear(); }

private:
    static std::string& lines()
    {
        static std::string text;
        return text;
    }
};

}  // namespace xview_test
