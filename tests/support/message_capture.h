#pragma once
// Collects every message written while it lives, and restores the sink it found after, so
// that captures may nest.
#include <string>

#include "messages/messages.h"

namespace testing_support {

class MessageCapture {
public:
    MessageCapture() : previous_(messages::message_sink())
    {
        messages::set_message_sink([this](std::string_view text) { text_.append(text); });
    }
    ~MessageCapture() { messages::set_message_sink(previous_); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    messages::MessageSink previous_;
    std::string text_;
};

// The "* " lines of a text other than those of the mask report: what went wrong in the
// computation, for tests whose stopband borders are not their subject.
inline std::string computation_problems(const std::string& text)
{
    std::string problems;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        if (line.rfind("* ", 0) == 0 && line.rfind("* Mask not met", 0) != 0 &&
            line.rfind("* Mask not checked", 0) != 0)
            problems += line;
        start = end;
    }
    return problems;
}

}  // namespace testing_support
