#include <cstdarg>
#include <cstdio>

#include "xview/xview.h"

namespace xview {

namespace {

void to_stderr(const char* line) { std::fputs(line, stderr); }

}  // namespace

void set_report_line(ReportLine report) { toolkit().report_line = report; }

void report(const char* format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    const ReportLine report_line = toolkit().report_line;
    (report_line ? report_line : to_stderr)(line);
}

}  // namespace xview
