// The window's "circuit": the ladder in the Messages window and its two files saved
// with the design's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "circuit/circuit_command.h"
#include "design/table.h"
#include "design/text_file.h"
#include "tests/circuit/circuit_designs.h"

namespace {

using circuit_designs::Family;

class CircuitCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/vorin-command-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
        design::set_save_directory(dir_.string());
    }
    void TearDown() override
    {
        design::set_save_directory(std::string());
        std::filesystem::remove_all(dir_);
    }
    std::size_t files() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
    }
    circuit_designs::Designer designer_;
    std::filesystem::path dir_;
};

TEST_F(CircuitCommand, ListsTheLadderAndSavesItWithTheDesign)
{
    const design::Design& d = designer_.make({design::kLowPass, Family::chebyshev, 3, 0.5, 20});
    testing_support::MessageCapture messages;
    circuit::CircuitCommand(design::table().inuse);
    const std::string& text = messages.text();
    EXPECT_NE(text.find("LC ladder, source 50 ohm, load 50 ohm:\n  Rs   in n2  50 ohm\n  C1   n2 0  "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  L2   n2 out  "), std::string::npos) << text;
    const std::string title = d.title;
    for (const char* extension : {"ckt", "cir", "ps", "es", "rps", "res"})
        EXPECT_TRUE(std::filesystem::exists(dir_ / (title + "." + extension))) << extension;
    EXPECT_NE(text.find("SPICE netlist saved in file " + title + ".cir"), std::string::npos) << text;
}

TEST_F(CircuitCommand, ADesignWithoutALadderSavesNothing)
{
    designer_.make({design::kLowPass, Family::elliptic, 4, 0.5, 40});
    testing_support::MessageCapture messages;
    circuit::CircuitCommand(design::table().inuse);
    EXPECT_EQ(messages.text().rfind("* No LC ladder between resistors", 0), 0u) << messages.text();
    EXPECT_EQ(files(), 0u);
}

}  // namespace
