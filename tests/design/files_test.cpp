#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "design/files.h"
#include "tests/support/message_capture.h"
#include "tests/support/small_designs.h"
#include "tests/support/text_files.h"
#include "tests/support/case_name.h"

using namespace design;
using testing_support::MessageCapture;
using testing_support::contents;
using testing_support::lines_of;
namespace fs = std::filesystem;

namespace {

class SavedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's
        // directory; the removal below clears what an earlier run with the same id may have left.
        directory_ = fs::temp_directory_path() / ("vorin_files_" + std::to_string(::getpid()));
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        set_save_directory(directory_.string());
    }
    void TearDown() override
    {
        set_save_directory("");
        fs::remove_all(directory_);
    }
    // Counts every entry in the directory, so an expected 4 also proves that no temporary file
    // remains.
    std::size_t file_count() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()));
    }
    fs::path directory_;
};

// Reference files, compared byte for byte.
const fs::path kExpected = fs::path(VORIN_FIXTURES) / "saved";

TEST_F(SavedFiles, ContinuousDesignMatchesTheHandWrittenFiles)
{
    testing_support::small_continuous_design();
    MessageCapture messages;
    // The index counts from 0, so 1 is the second record, titled filter2.
    SaveDesign(1);
    for (const char* name : {"filter2.ps", "filter2.es", "filter2.rps", "filter2.res"})
        EXPECT_EQ(contents(directory_ / name), contents(kExpected / name)) << name;
    EXPECT_EQ(file_count(), 4u);
    EXPECT_EQ(messages.text(),
              "Polynomial saved in file filter2.ps\n"
              "Polynomial saved in file filter2.es\n"
              "Roots saved in file filter2.rps\n"
              "Roots saved in file filter2.res\n");
}

TEST_F(SavedFiles, DigitalDesignWritesTheZPlaneFilesWithFactorOne)
{
    testing_support::small_digital_design();
    MessageCapture messages;
    SaveDesign(2);
    // These two are compared with reference files; the other two are checked for existence only.
    for (const char* name : {"digital.pz", "digital.rpz"})
        EXPECT_EQ(contents(directory_ / name), contents(kExpected / name)) << name;
    EXPECT_TRUE(fs::exists(directory_ / "digital.ez"));
    EXPECT_TRUE(fs::exists(directory_ / "digital.rez"));
    EXPECT_EQ(file_count(), 4u);
}

TEST_F(SavedFiles, DesignNotDesignedWritesNothing)
{
    testing_support::small_continuous_design().designed = 0;
    MessageCapture messages;
    SaveDesign(1);
    EXPECT_EQ(file_count(), 0u);
    EXPECT_EQ(messages.text(), "");
}

struct TitleCase {
    const char* title;
    const char* message;
};

// Titles that cannot serve as a file name. A refusal prints one line and creates nothing.
class RefusedTitle : public SavedFiles, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(RefusedTitle, IsNotUsedAsAPath)
{
    Design& d = testing_support::small_continuous_design();
    std::snprintf(d.title, sizeof d.title, "%s", GetParam().title);
    MessageCapture messages;
    SaveDesign(1);
    EXPECT_EQ(messages.text(), GetParam().message);
    EXPECT_EQ(file_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Titles, RefusedTitle,
                         ::testing::Values(TitleCase{"", "* The design has no title to name its files\n"},
                                           TitleCase{"../up", "* Title ../up is not a file name: it holds a path separator\n"},
                                           TitleCase{"/tmp/x", "* Title /tmp/x is not a file name: it holds a path separator\n"},
                                           TitleCase{"..", "* Title .. is not a file name: it is only dots\n"},
                                           TitleCase{".", "* Title . is not a file name: it is only dots\n"},
                                           TitleCase{"a\rb", "* Title a\\x0db is not a file name: it holds a control character\n"}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Title", p.title);
                         });

// The files of one save go together: the first that cannot be written stops the set.
TEST_F(SavedFiles, MissingDirectoryIsOneLineAndTheProgramGoesOn)
{
    testing_support::small_continuous_design();
    // The save must report the missing directory, not create it, and stop at filter2.ps, the first
    // of the set: one line, not four.
    set_save_directory((directory_ / "absent").string());
    MessageCapture messages;
    SaveDesign(1);
    EXPECT_EQ(messages.text(), "* Cannot write file filter2.ps: No such file or directory\n");
}

TEST_F(SavedFiles, FailedWriteLeavesTheOldFileWhole)
{
    Design& d = testing_support::small_continuous_design();
    SaveDesign(1);
    const std::string before = contents(directory_ / "filter2.es");
    // This value needs the wider exponent range of an extended long double; as a double it would
    // be infinite.
    d.Es.a[1] = 1e600L;   // far wider than any line of the format
    MessageCapture messages;
    EXPECT_FALSE(SavePolynomial("filter2", "es", d.Es, 1));
    EXPECT_EQ(messages.text(), "* Cannot write file filter2.es: a value is too large for the file format\n");
    // The old contents survive because the failure is found before the file is replaced.
    EXPECT_EQ(contents(directory_ / "filter2.es"), before);
    EXPECT_EQ(file_count(), 4u);   // no temporary left behind
}

// One file of the set cannot be replaced: the others keep the older design, so the set
// never mixes two designs, and the "saved" lines are not printed.
TEST_F(SavedFiles, ReadOnlyFileKeepsTheWholeOlderSet)
{
    Design& d = testing_support::small_continuous_design();
    SaveDesign(1);
    const std::string ps = contents(directory_ / "filter2.ps");
    // filter2.rps is third in the set, so the two files before it would already be new if each
    // were replaced as soon as it was written.
    fs::permissions(directory_ / "filter2.rps", fs::perms(0444));
    // The normalization goes into filter2.ps, so a replaced file would differ from the text kept
    // above.
    d.normalization = 1;
    MessageCapture messages;
    SaveDesign(1);
    EXPECT_EQ(messages.text(), "* Cannot write file filter2.rps: it is read-only\n");
    EXPECT_EQ(contents(directory_ / "filter2.ps"), ps);
    EXPECT_EQ(fs::status(directory_ / "filter2.rps").permissions(), fs::perms(0444));
    EXPECT_EQ(file_count(), 4u);
}

// A file set aside as read-write for the group keeps that when saved over.
TEST_F(SavedFiles, SavedOverFileKeepsItsPermissions)
{
    testing_support::small_continuous_design();
    SaveDesign(1);
    // 0660 differs from what a new file gets under the common masks, so a file simply created
    // afresh would show.
    fs::permissions(directory_ / "filter2.es", fs::perms(0660));
    SaveDesign(1);
    EXPECT_EQ(fs::status(directory_ / "filter2.es").permissions(), fs::perms(0660));
}

TEST_F(SavedFiles, SavingAgainOverwrites)
{
    Design& d = testing_support::small_continuous_design();
    SaveDesign(1);
    d.normalization = 1;
    SaveDesign(1);
    const std::string text = contents(directory_ / "filter2.ps");
    // The file ends with the normalization factor, right-aligned in 20 columns; with the newline
    // that makes 21 characters.
    EXPECT_EQ(text.substr(text.size() - 21), "                   1\n");
    EXPECT_EQ(file_count(), 4u);
}

TEST_F(SavedFiles, NewFilesFollowTheUserMask)
{
    testing_support::small_continuous_design();
    // The mask belongs to the whole process, so it is put back right after the save. With 022,
    // group and others lose write permission: 0666 becomes 0644.
    const mode_t old = umask(022);
    SaveDesign(1);
    umask(old);
    const fs::perms p = fs::status(directory_ / "filter2.ps").permissions();
    EXPECT_EQ(p & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                      fs::perms::others_read);
}

struct NumberCase {
    long double value;
    const char* text;
};

class FileNumber : public ::testing::TestWithParam<NumberCase> {};

// Fixed point while it keeps 15 significant digits, exponent form in the same width
// below that.
TEST_P(FileNumber, KeepsFifteenSignificantDigits)
{
    EXPECT_EQ(file_number(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FileNumber,
    ::testing::Values(NumberCase{0.5L, "   0.500000000000000"}, NumberCase{-0.25L, "  -0.250000000000000"},
                      NumberCase{0.1L, "   0.100000000000000"}, NumberCase{1234.5L, "1234.500000000000000"},
                      NumberCase{0, "   0.000000000000000"}, NumberCase{-0.0L, "  -0.000000000000000"},
                      NumberCase{0.05L, "5.00000000000000e-02"}, NumberCase{4.06e-39L, "4.06000000000000e-39"},
                      NumberCase{-9.1e-16L, "-9.10000000000000e-16"},
                      NumberCase{0.0999999999999999999L, "   0.100000000000000"}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             // 0.1 and the long double just below it differ only in their last digits.
                             std::ostringstream digits;
                             digits.precision(21);
                             digits << p.value;
                             return testing_support::case_name(digits.str());
                         });

long double read_back(const std::string& line) { return std::strtold(line.c_str(), nullptr); }

TEST_F(SavedFiles, TinyConstantsAndRootsComeBackToFifteenDigits)
{
    Design& d = testing_support::small_continuous_design();
    // With 15 fixed decimals this constant would be written as zero and the imaginary part below
    // would keep a single digit.
    d.Ps.cte = 4.0612345678901234e-39L;
    d.poles.im[1] = 9.1234567890123456e-16L;
    SaveDesign(1);
    const std::vector<std::string> ps = lines_of(contents(directory_ / "filter2.ps"));
    ASSERT_EQ(ps.size(), 4u);
    // The ratio makes the tolerance relative. Rounding to 15 significant digits is off by at most
    // 5e-15 of the value, reached when the leading digits are near 1.
    EXPECT_NEAR(read_back(ps[2]) / d.Ps.cte, 1, 5e-15L);
    EXPECT_EQ(ps[2].size(), 20u);
    const std::vector<std::string> res = lines_of(contents(directory_ / "filter2.res"));
    ASSERT_GE(res.size(), 2u);
    // The real part fills columns 0 to 19 and a separator follows, so the imaginary part starts at
    // 21.
    EXPECT_NEAR(read_back(res[1].substr(21)) / d.poles.im[1], 1, 5e-15L);
    EXPECT_EQ(res[1].substr(0, 20), "  -1.000000000000000");
}

}  // namespace
