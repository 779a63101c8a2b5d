#include "messages/refusals.h"

#include <cstdarg>
#include <cstdio>

#include "messages/messages.h"

namespace messages {

namespace {

thread_local Recording* open_recording = nullptr;

// The text without its line end, as a reason reads in a list; formatted whole, since a
// long path must not lose the reason after it.
std::string formatted(const char* format, va_list args)
{
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    std::string text(length < 0 ? 0 : static_cast<std::size_t>(length), '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::string print_refusal(const char* format, va_list args)
{
    std::string text = formatted(format, args);
    XPRINTF("* %s\n", text.c_str());
    return text;
}

}  // namespace

void XREFUSE(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = print_refusal(format, args);
    va_end(args);
    for (Recording* r = open_recording; r; r = r->outer())
        r->keep(text);
}

void XSHORTFALL(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    if (messages_wanted())
        print_refusal(format, args);
    va_end(args);
    for (Recording* r = open_recording; r; r = r->outer())
        r->count_shortfall();
}

Recording::Recording() : outer_(open_recording) { open_recording = this; }

Tentative::Tentative() : discard_(MessageSink()), outer_(open_recording) { open_recording = nullptr; }

Tentative::~Tentative() { open_recording = outer_; }

Recording::~Recording() { open_recording = outer_; }

}  // namespace messages
