#include "messages/messages.h"

#include <cstdarg>
#include <cstdio>

namespace messages {

namespace {

thread_local const MessageSink* thread_sink = nullptr;

MessageSink& connected()
{
    static MessageSink current = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
    };
    return current;
}

const MessageSink& sink() { return thread_sink ? *thread_sink : connected(); }

}  // namespace

void XPRINTF(const char* format, ...)
{
    // Formatting extended values is costly; a discarding sink needs none of it.
    if (!sink())
        return;
    char buffer[256];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0)
        return;
    std::size_t size = static_cast<std::size_t>(length) < sizeof buffer ? length : sizeof buffer - 1;
    sink()(std::string_view(buffer, size));
}

void set_message_sink(MessageSink sink_to_use) { connected() = std::move(sink_to_use); }

MessageSink message_sink() { return connected(); }

ThreadSink::ThreadSink(MessageSink sink) : sink_(std::move(sink)), outer_(thread_sink) { thread_sink = &sink_; }

ThreadSink::~ThreadSink() { thread_sink = outer_; }

}  // namespace messages
