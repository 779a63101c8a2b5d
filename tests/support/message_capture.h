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

}  // namespace testing_support
