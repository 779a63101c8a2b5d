/*
 * Formats a message into one line, cut at 255 characters, and passes it to the installed
 * procedure; installing null brings back stderr.
 */
#include <cstdarg>
#include <cstdio>

#include "xview/xview.h"

namespace xview {

namespace {

void to_stderr(const char* line) { std::fputs(line, stderr); }

ReportLine report_line = to_stderr;

}  // namespace

void set_report_line(ReportLine report) { report_line = report ? report : to_stderr; }

void report(const char* format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    report_line(line);
}

}  // namespace xview
