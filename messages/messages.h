#pragma once
// The one way every computation reports to the user: XPRINTF formats a message and hands
// it to the sink connected now (the Messages window, stdout, a test's capture). The
// ground floor of the program: it knows no other part of it.
#include <functional>
#include <string_view>

namespace messages {

// Formats into a 256-character buffer and hands the text to the message sink. A longer
// text is formatted whole; beyond 4096 bytes it loses its middle (marked "..."), never
// its end, so a line still ends where it did.
void XPRINTF(const char* format, ...) __attribute__((format(printf, 1, 2)));

using MessageSink = std::function<void(std::string_view text)>;
// The sink that receives every message of this thread (stdout until one is connected);
// an empty sink discards them.
void set_message_sink(MessageSink sink);
// The sink now connected, so that one who replaces it for a while can put it back.
MessageSink message_sink();
// False while messages are discarded: text built only to be printed need not be built.
bool messages_wanted();

// While it lives, the messages of this thread go to its sink instead of the connected
// one: a design run on a thread of its own keeps its messages to itself.
class ThreadSink {
public:
    explicit ThreadSink(MessageSink sink);
    ~ThreadSink();
    ThreadSink(const ThreadSink&) = delete;
    ThreadSink& operator=(const ThreadSink&) = delete;

private:
    MessageSink sink_;
    const MessageSink* outer_;
};

}  // namespace messages
