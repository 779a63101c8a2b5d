/*
 * Checks that XPRINTF cuts 1000 characters down to 255, formats an extended real, and sends its
 * text to whichever sink is set at the time, dropping it when there is none.
 */
#include <gtest/gtest.h>

#include <string>

#include "messages/messages.h"
#include "tests/support/message_capture.h"

namespace {

using messages::XPRINTF;
using testing_support::MessageCapture;

TEST(Messages, LongTextIsCutToTheBuffer)
{
    MessageCapture messages;
    std::string long_text(1000, 'a');
    XPRINTF("%s", long_text.c_str());
    EXPECT_EQ(messages.text().size(), 255u);
    messages.clear();
    XPRINTF("%Lg and %d\n", 1.5L, 7);
    EXPECT_EQ(messages.text(), "1.5 and 7\n");
}

TEST(Messages, AnEmptySinkDiscardsAndTheOldOneCanBePutBack)
{
    MessageCapture capture;
    // Read after the capture is made, so this is the sink that feeds capture.text().
    const messages::MessageSink connected = messages::message_sink();
    messages::set_message_sink(nullptr);
    XPRINTF("lost\n");
    messages::set_message_sink(connected);
    XPRINTF("kept\n");
    EXPECT_EQ(capture.text(), "kept\n");
}

}  // namespace
