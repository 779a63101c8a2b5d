#include "messages/messages.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace messages {

namespace {

thread_local const MessageSink* thread_sink = nullptr;

// Each thread's program connects its own sink: one that never connected one writes to stdout.
MessageSink& connected()
{
    thread_local MessageSink current = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
    };
    return current;
}

const MessageSink& sink() { return thread_sink ? *thread_sink : connected(); }

}  // namespace

namespace {

// Beyond this a message is shortened in its middle: its end holds the reason and the
// line's end, its start what it is about.
constexpr std::size_t kLongestMessage = 4096;
constexpr std::size_t kKeptStart = 1024;
constexpr std::string_view kCut = "...";

std::string_view shortened(std::string& text)
{
    if (text.size() > kLongestMessage) {
        const std::size_t end = kLongestMessage - kKeptStart - kCut.size();
        text = text.substr(0, kKeptStart) + std::string(kCut) + text.substr(text.size() - end);
    }
    return text;
}

}  // namespace

void XPRINTF(const char* format, ...)
{
    // Formatting extended values is costly; a discarding sink needs none of it.
    if (!sink())
        return;
    char buffer[256];
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        va_end(again);
        sink()(std::string_view(buffer, static_cast<std::size_t>(length)));
        return;
    }
    // A long line (a long path in it) is written whole, not cut before its reason.
    std::string text(length < 0 ? 0 : static_cast<std::size_t>(length), '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    if (length > 0)
        sink()(shortened(text));
}

void set_message_sink(MessageSink sink_to_use) { connected() = std::move(sink_to_use); }

MessageSink message_sink() { return connected(); }

ThreadSink::ThreadSink(MessageSink sink) : sink_(std::move(sink)), outer_(thread_sink) { thread_sink = &sink_; }

ThreadSink::~ThreadSink() { thread_sink = outer_; }

bool messages_wanted() { return static_cast<bool>(sink()); }

}  // namespace messages
