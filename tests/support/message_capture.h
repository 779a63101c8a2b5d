#pragma once
// Collects every message written while it lives, and restores the discarding sink after.
#include <string>

#include "messages/messages.h"

namespace testing_support {

class MessageCapture {
public:
    MessageCapture()
    {
        messages::set_message_sink([this](std::string_view text) { text_.append(text); });
    }
    ~MessageCapture() { messages::set_message_sink(nullptr); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    std::string text_;
};

}  // namespace testing_support
