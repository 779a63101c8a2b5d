#include "messages/refusals.h"

#include <cstdarg>
#include <cstdio>

#include "messages/messages.h"

namespace messages {

namespace {

thread_local Recording* open_recording = nullptr;

// The text without its line end, as a reason reads in a list.
std::string formatted(const char* format, va_list args)
{
    char buffer[256];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (length < 0)
        return {};
    std::string text(buffer, static_cast<std::size_t>(length) < sizeof buffer ? length : sizeof buffer - 1);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

void refuse(std::vector<std::string> RefusalRecord::*kind, const char* format, va_list args)
{
    const std::string text = formatted(format, args);
    XPRINTF("* %s\n", text.c_str());
    for (Recording* r = open_recording; r; r = r->outer())
        r->keep(kind, text);
}

}  // namespace

void XREFUSE(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    refuse(&RefusalRecord::failures, format, args);
    va_end(args);
}

void XSHORTFALL(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    refuse(&RefusalRecord::shortfalls, format, args);
    va_end(args);
}

Recording::Recording() : outer_(open_recording) { open_recording = this; }

Recording::~Recording() { open_recording = outer_; }

}  // namespace messages
