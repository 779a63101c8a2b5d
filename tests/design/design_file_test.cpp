// The design file's reader against files that are not whole design files, and the
// writer's text read back.
#include <gtest/gtest.h>

#include <string>

#include "design/design_file.h"

using namespace design;

namespace {

// An irregular order-5 design with its roots and a pairing: every kind of line. Its text
// has 45 lines: the panels to line 34, gain 35, normalization 36, poles 37 to 39, zeros
// 40 and 41, sections 42 and 43, biquads 44, end 45.
DesignFile sample()
{
    DesignFile f;
    f.title = "irr 5";
    f.approximation = kFileIrregular;
    f.nx = 1;
    f.ny = 3;
    f.fx = {0.5L, -1};
    f.fy = {0};
    f.designed = true;
    f.gain = 0.1L / 3;
    f.normalization = 6.283185307179586476925L;
    // Sorted as completion leaves them: the conjugate of root i of n at n + 1 - i.
    f.poles = {{-0.5L, 0.8L}, {-1.25L, 0}, {-0.5L, -0.8L}};
    f.zeros = {{0, 2.5L}, {0, -2.5L}};
    f.sections = {{{1, 3}, {1, 2}}, {{2, 0}, {0, 0}}};
    f.biquads = true;
    return f;
}

TEST(DesignFile, WrittenTextReadsBackAsTheSameFile)
{
    const std::string text = design_file_text(sample());
    DesignFile read;
    std::string reason;
    ASSERT_TRUE(read_design_file(text, read, reason)) << reason << "\n" << text;
    EXPECT_EQ(design_file_text(read), text);
    EXPECT_EQ(read.gain, sample().gain) << "a long double lost digits on the way";
    EXPECT_EQ(read.fx, sample().fx);
    EXPECT_EQ(read.title, "irr 5");
}

TEST(DesignFile, NumbersAreWrittenShortAndExact)
{
    const std::string text = design_file_text(DesignFile{});
    EXPECT_NE(text.find("\nsampling 10\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ngmin -80\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ntol-roots 1e-11\n"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("vorin-design 1\n", 0), 0u);
}

// Replaces the whole line that begins with `key ` by `by` (nothing: the line goes).
std::string with_line(const std::string& text, const std::string& key, const std::string& by)
{
    const std::size_t at = text.find("\n" + key + " ");
    if (at == std::string::npos)
        return text;
    const std::size_t end = text.find('\n', at + 1);
    return text.substr(0, at + 1) + by + (by.empty() ? "" : "\n") + text.substr(end + 1);
}

struct BadFile {
    const char* name;
    std::string (*make)(const std::string& good);
    const char* reason;
};

const BadFile kBadFiles[] = {
    {"Empty", [](const std::string&) { return std::string(); }, "line 1: the file is empty"},
    {"NotOurs", [](const std::string&) { return std::string("b0,b1,b2,a0,a1,a2\n1,0,0,1,0,0\n"); },
     "line 1: not a Vorin design file (it does not begin with \"vorin-design \")"},
    {"NoVersion", [](const std::string& g) { return "vorin-design x" + g.substr(g.find('\n')); },
     "line 1: not a Vorin design file (no version after \"vorin-design \")"},
    {"NewerVersion", [](const std::string& g) { return "vorin-design 2" + g.substr(g.find('\n')); },
     "line 1: version 2 is newer than this Vorin reads (1)"},
    {"CutShort", [](const std::string& g) { return g.substr(0, g.find("\npole ") + 1); },
     "line 36: the file ends without its end line: it is cut short"},
    {"CutInALine", [](const std::string& g) { return g.substr(0, g.find("\npole ") + 8); },
     "line 37: pole takes 2 finite numbers, at most 40 poles"},
    {"UnknownEntry", [](const std::string& g) { return with_line(g, "amin", "amin2 40"); },
     "line 9: unknown entry \"amin2\""},
    {"SecondLine", [](const std::string& g) { return with_line(g, "amin", "amin 40\namin 50"); },
     "line 10: a second amin line"},
    {"MissingEntry", [](const std::string& g) { return with_line(g, "amin", ""); },
     "line 44: no amin line before the end"},
    {"OrderTooHigh", [](const std::string& g) { return with_line(g, "order", "order 41"); },
     "line 5: order takes a whole number from 1 to 40"},
    {"OrderNotWhole", [](const std::string& g) { return with_line(g, "order", "order 5.5"); },
     "line 5: order takes a whole number from 1 to 40"},
    {"UnknownWord", [](const std::string& g) { return with_line(g, "type", "type notch"); },
     "line 3: type takes lowpass, highpass, bandpass or bandreject"},
    {"NotFinite", [](const std::string& g) { return with_line(g, "amax", "amax nan"); },
     "line 8: amax takes a finite number"},
    {"BeyondADouble", [](const std::string& g) { return with_line(g, "sampling", "sampling 1e400"); },
     "line 7: sampling takes a finite number"},
    {"TrailingText", [](const std::string& g) { return with_line(g, "sampling", "sampling 10 Hz"); },
     "line 7: sampling takes a finite number"},
    {"ThreeBorders", [](const std::string& g) { return with_line(g, "bandpass", "bandpass 0.5 0.8 1.25"); },
     "line 12: bandpass takes 4 finite numbers"},
    {"ToggleTwice", [](const std::string& g) { return with_line(g, "plot", "plot grid grid"); },
     "line 31: plot takes none or some of grid, limits, phase and delay, each once"},
    {"SegmentsOutOfRange", [](const std::string& g) { return with_line(g, "segments", "segments 400"); },
     "line 32: segments takes a whole number from 1 to 399"},
    {"WrongParity", [](const std::string& g) { return with_line(g, "nx", "nx 2"); },
     "line 45: nx and ny must be at most the order and of its parity"},
    {"TooFewPeaks", [](const std::string& g) { return with_line(g, "fx", "fx 0.5"); },
     "line 45: fx must hold (order - nx)/2 values and fy (order - ny)/2"},
    {"PeaksWithoutCounts", [](const std::string& g) { return with_line(g, "nx", ""); },
     "line 44: nx, ny, fx and fy come together"},
    {"PeaksOfAnotherFilter",
     [](const std::string& g) { return with_line(g, "approximation", "approximation elliptic"); },
     "line 45: nx, ny, fx and fy belong to an irregular filter"},
    {"SectionNamesNoPole", [](const std::string& g) { return with_line(g, "section", "section 1 4 1 2"); },
     "line 45: a section names a pole or a zero the design does not have"},
    {"RootUsedTwice", [](const std::string& g) { return with_line(g, "section", "section 2 0 1 2"); },
     "line 45: a section names pole 2 again"},
    {"ConjugateApart", [](const std::string& g) { return with_line(g, "section", "section 1 2 1 2"); },
     "line 45: a section holds pole 1 without its conjugate"},
    {"RootsWithoutGain", [](const std::string& g) { return with_line(g, "gain", ""); },
     "line 44: normalization belongs to a completed design: the gain line is missing"},
    {"TextAfterEnd", [](const std::string& g) { return g + "title again\n"; },
     "line 46: text after the end line"},
    {"NulByte", [](const std::string& g) { return with_line(g, "title", std::string("title a\0b", 9)); },
     "line 2: not a text line (it holds a NUL byte)"},
    {"ControlInTitle", [](const std::string& g) { return with_line(g, "title", "title a\tb"); },
     "line 2: title takes a text of at most 59 characters, none a control character"},
    {"Huge", [](const std::string& g) { return g + std::string(70000, '#'); },
     "line 1: the file is too long for a design file"},
};

class BadDesignFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadDesignFile, IsRefusedWithItsLineAndLeavesTheValuesAsTheyWere)
{
    const std::string good = design_file_text(sample());
    DesignFile file;
    file.title = "untouched";
    std::string reason;
    EXPECT_FALSE(read_design_file(GetParam().make(good), file, reason));
    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_EQ(file.title, "untouched");
}

INSTANTIATE_TEST_SUITE_P(Table, BadDesignFile, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(DesignFile, WindowsLineEndsAreRead)
{
    std::string text = design_file_text(sample());
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, "\r");
    DesignFile read;
    std::string reason;
    EXPECT_TRUE(read_design_file(text, read, reason)) << reason;
}

}  // namespace
