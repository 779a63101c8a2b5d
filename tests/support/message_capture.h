#pragma once
// Collects every message written while it lives, and restores the sink it found after, so
// that captures may nest.
#include <string>

#include "design/design.h"

namespace testing_support {

class MessageCapture {
public:
    MessageCapture() : previous_(design::message_sink())
    {
        design::set_message_sink([this](std::string_view text) { text_.append(text); });
    }
    ~MessageCapture() { design::set_message_sink(previous_); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    design::MessageSink previous_;
    std::string text_;
};

}  // namespace testing_support
