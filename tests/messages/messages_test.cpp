#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "messages/messages.h"
#include "messages/refusals.h"
#include "tests/support/message_capture.h"

namespace {

using messages::XPRINTF;
using testing_support::MessageCapture;

// A long path must not cost the message its reason and its line end: the next message
// would be glued to it.
TEST(Messages, LongLinesKeepTheirEnd)
{
    MessageCapture messages;
    for (std::size_t length : {250, 255, 256, 1000, 4000}) {
        const std::string path(length, 'd');
        XPRINTF("* Cannot write file %s: %s\n", path.c_str(), "No such file or directory");
        EXPECT_EQ(messages.text(), "* Cannot write file " + path + ": No such file or directory\n") << length;
        messages.clear();
    }
    const std::string huge(20000, 'd');
    XPRINTF("* Cannot write file %s: %s\n", huge.c_str(), "No such file or directory");
    const std::string& text = messages.text();
    EXPECT_EQ(text.size(), 4096u);
    EXPECT_EQ(text.rfind("* Cannot write file ddd", 0), 0u);
    EXPECT_NE(text.find("ddd...ddd"), std::string::npos);
    EXPECT_TRUE(text.ends_with("dd: No such file or directory\n")) << text.substr(text.size() - 40);
    messages.clear();
    XPRINTF("%Lg and %d\n", 1.5L, 7);
    EXPECT_EQ(messages.text(), "1.5 and 7\n");
}

// A refusal is printed and kept whole, however long the path it names.
TEST(Messages, RefusalsKeepLongLinesWhole)
{
    MessageCapture messages;
    const messages::Recording recording;
    const std::string path(1000, 'd');
    messages::XREFUSE("Cannot write file %s: %s\n", path.c_str(), "No such file or directory");
    EXPECT_EQ(messages.text(), "* Cannot write file " + path + ": No such file or directory\n");
    ASSERT_EQ(recording.record().failures.size(), 1u);
    EXPECT_EQ(recording.record().failures[0], "Cannot write file " + path + ": No such file or directory");
}

// A step whose caller has another way when it fails refuses nothing of the run's.
TEST(Messages, TentativeRefusalsAreNeitherPrintedNorKept)
{
    MessageCapture messages;
    const messages::Recording recording;
    {
        const messages::Tentative tentative;
        messages::XREFUSE("Roots not found\n");
        XPRINTF("trying\n");
    }
    messages::XSHORTFALL("Mask not met\n");
    EXPECT_EQ(messages.text(), "* Mask not met\n");
    EXPECT_TRUE(recording.record().failures.empty());
    EXPECT_EQ(recording.record().shortfalls, 1);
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

// Two programs on two threads each connect their own sink; neither hears the other.
TEST(Messages, EachThreadConnectsItsOwnSink)
{
    MessageCapture here;
    std::string there;
    std::thread other([&there] {
        messages::set_message_sink([&there](std::string_view text) { there.append(text); });
        XPRINTF("there\n");
        messages::set_message_sink(nullptr);
    });
    other.join();
    XPRINTF("here\n");
    EXPECT_EQ(here.text(), "here\n");
    EXPECT_EQ(there, "there\n");
}

}  // namespace
