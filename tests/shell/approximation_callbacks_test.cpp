#include <gtest/gtest.h>

#include "design/table.h"
#include "shell/callbacks.h"
#include "shell/layout.h"
#include "started_program.h"
#include "tests/support/message_capture.h"

namespace {

using namespace shell;

class ApproximationCallbacks : public testing_support::StartedProgram {
protected:
    void designed()
    {
        design::current().designed = 1;
        design::current().biquadsdesigned = 1;
        design::table().frequency_valid = 1;
    }
    testing_support::MessageCapture messages;
};

// The control is held as the address of its global pointer, so it is looked up when the row runs.
// The three expectations are the values left after the callback.
struct ExclusiveCase {
    xview::xv_object* const* chosen;
    xview::xv_proc notify;
    int value;
    int expect_polynomial, expect_inverse, expect_rational;
};

TEST_F(ApproximationCallbacks, EachApproximationChoiceClearsTheOtherTwoAndTheDesign)
{
    const ExclusiveCase cases[] = {
        {&panels().sinverse, ProcessInverse, 1, 0, 1, 0},
        {&panels().srational, ProcessRational, 2, 0, 0, 2},
        {&panels().spolynomial, ProcessPolynomial, 2, 2, 0, 0},
    };
    for (const ExclusiveCase& c : cases) {
        designed();
        panels().spolynomial->value = 1;
        panels().sinverse->value = 1;
        panels().srational->value = 1;
        (*c.chosen)->value = static_cast<int16_t>(c.value);
        messages.clear();
        c.notify(*c.chosen);
        EXPECT_EQ(panels().spolynomial->value, c.expect_polynomial);
        EXPECT_EQ(panels().sinverse->value, c.expect_inverse);
        EXPECT_EQ(panels().srational->value, c.expect_rational);
        EXPECT_EQ(messages.text(), "Design cleared\n");
        EXPECT_EQ(design::table().filter[0].designed, 0);
        EXPECT_EQ(design::table().filter[0].biquadsdesigned, 0);
        EXPECT_EQ(design::table().frequency_valid, 0);
    }
}

// The design was made as a low-pass: choosing low-pass again is no change.
TEST_F(ApproximationCallbacks, FilterTypeSwitchesTheLimitsWindowAndClearsTheDesign)
{
    xview::xv_object* const limits[] = {windows().flplimits, windows().fhplimits, windows().fbplimits,
                                        windows().fbrlimits};
    for (int type = 1; type <= 4; ++type) {
        designed();
        panels().stype->value = static_cast<int16_t>(type);
        messages.clear();
        OpenFrequency(panels().stype);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(limits[k]->is_open, k == type - 1 ? 1 : 0) << type << " " << limits[k]->label;
        EXPECT_EQ(messages.text(), type == 1 ? "" : "Design cleared\n") << type;
        EXPECT_EQ(design::table().filter[0].designed, type == 1 ? 1 : 0) << type;
    }
}

TEST_F(ApproximationCallbacks, MenuOpensTheSameLimitsWindowAndKeepsTheDesign)
{
    panels().stype->value = 3;
    designed();
    OpenFrequency(nullptr);
    EXPECT_TRUE(windows().fbplimits->is_open);
    EXPECT_FALSE(windows().flplimits->is_open);
    EXPECT_EQ(messages.text(), "");
    EXPECT_EQ(design::table().filter[0].designed, 1);
}

// Each control cleared the design when it was told of a value other than the design's,
// and only then: Enter on an unchanged field or a click on the selected choice keeps it.
TEST_F(ApproximationCallbacks, OrderTimeAndSamplingClearTheDesignOnlyWhenChanged)
{
    struct Change {
        xview::xv_object* control;
        void (*set)(bool changed);
    };
    const Change changes[] = {
        {panels().torder, [](bool changed) { panels().torder->int_value = changed ? 6 : 5; }},
        {panels().sanadig, [](bool changed) { panels().sanadig->value = changed ? 2 : 1; }},
        {panels().tsampling, [](bool changed) { panels().tsampling->real_value = changed ? 8 : 10; }},
    };
    for (const Change& c : changes) {
        for (bool changed : {false, true}) {
            designed();
            c.set(changed);
            messages.clear();
            c.control->notify_proc(c.control);
            EXPECT_EQ(messages.text(), changed ? "Design cleared\n" : "") << c.control->label;
            EXPECT_EQ(design::table().filter[0].designed, changed ? 0 : 1) << c.control->label;
            c.set(false);
        }
    }
}

// The limits window follows the design's type; the band edges in it are not touched.
TEST_F(ApproximationCallbacks, SelectingADesignLoadsItsSpecificationAndLimitsWindow)
{
    const shell::Panels& p = shell::panels();
    const shell::Windows& w = shell::windows();
    design::Design& second = design::table().filter[1];
    second.type = 3;
    second.polynomial = 0;
    second.rational = 1;
    second.order = 7;
    second.anadig = 2;
    second.sampling = 44100;
    second.Amax = 0.5L;
    second.Amin = 60;
    p.tlpf1->real_value = 1.5;
    p.tnumber->int_value = 2;
    SelectDesign(p.tnumber);
    EXPECT_EQ(design::table().inuse, 1);
    EXPECT_EQ(p.stype->value, 3);
    EXPECT_EQ(p.spolynomial->value, 0);
    EXPECT_EQ(p.srational->value, 1);
    EXPECT_EQ(p.torder->int_value, 7);
    EXPECT_EQ(p.sanadig->value, 2);
    EXPECT_DOUBLE_EQ(p.tsampling->real_value, 44100);
    EXPECT_DOUBLE_EQ(p.tamax->real_value, 0.5);
    EXPECT_DOUBLE_EQ(p.tamin->real_value, 60);
    EXPECT_STREQ(p.ttitle->text_value, "filter2");
    EXPECT_FALSE(w.flplimits->is_open);
    EXPECT_TRUE(w.fbplimits->is_open);
    EXPECT_DOUBLE_EQ(p.tlpf1->real_value, 1.5);
    EXPECT_EQ(xview::toolkit().active_w, w.fapproximation);
    EXPECT_EQ(xview::toolkit().xv_end, 0);
    p.tlpf1->real_value = 1;
}

TEST_F(ApproximationCallbacks, SelectingADesignWhenItsWindowIsTheOnlyOneKeepsTheProgramGoing)
{
    const shell::Windows& w = shell::windows();
    for (xview::xv_object* f : {w.ffrequency, w.flplimits, w.fmessages})
        xview::close_window(f);
    ASSERT_EQ(w.fapproximation->below, w.fapproximation);
    SelectDesign(panels().tnumber);
    EXPECT_TRUE(w.fapproximation->is_open);
    EXPECT_EQ(xview::toolkit().xv_end, 0);
}

TEST_F(ApproximationCallbacks, TitleKeepsItsFirstEightCharacters)
{
    const shell::Panels& p = shell::panels();
    std::snprintf(p.ttitle->text_value, sizeof p.ttitle->text_value, "%s", "lowpass123");
    AdjustTitle(p.ttitle);
    EXPECT_STREQ(p.ttitle->text_value, "lowpass1");
    EXPECT_STREQ(design::table().filter[0].title, "lowpass1");
    std::snprintf(p.ttitle->text_value, sizeof p.ttitle->text_value, "%s", "lp");
    AdjustTitle(p.ttitle);
    EXPECT_STREQ(design::table().filter[0].title, "lp");
}

// A refusal puts the earlier title back in the text field too, so one expected title serves for
// both the field and the design.
struct TitleCase {
    const char* typed;
    const char* title;     // what the design is titled afterwards
    const char* message;   // the refusal, or "" when taken
};

// The limit is eight bytes, and a character that would cross it is dropped whole: seven letters
// and a two-byte e-acute make nine, so seven remain. The cut comes before the check, which is why
// nine dots and an x are refused as eight dots. The literal before "12" is split because a hex
// escape would swallow the digits.
const TitleCase kTitles[] = {
    {"abcdefg\xC3\xA9", "abcdefg", ""},             // an e-acute would be cut in two: it goes whole
    {"filtr\xC3\xA9" "12", "filtr\xC3\xA9" "1", ""},   // one that fits stays
    {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC", ""},   // three euro signs: two fit
    {"a.b", "a.b", ""},
    {"a\tb", "old", "* Title a\\x09b is not a file name: it holds a control character\n"},
    {"lp\n", "old", "* Title lp\\x0a is not a file name: it holds a control character\n"},
    {"..", "old", "* Title .. is not a file name: it is only dots\n"},
    {".........x", "old", "* Title ........ is not a file name: it is only dots\n"},
};

TEST_F(ApproximationCallbacks, TitleIsCutWholeAndRefusedWhenNoFileName)
{
    const shell::Panels& p = shell::panels();
    for (const TitleCase& c : kTitles) {
        std::snprintf(design::table().filter[0].title, sizeof design::table().filter[0].title, "%s", "old");
        std::snprintf(p.ttitle->text_value, sizeof p.ttitle->text_value, "%s", c.typed);
        testing_support::MessageCapture messages;
        AdjustTitle(p.ttitle);
        EXPECT_STREQ(design::table().filter[0].title, c.title) << c.typed;
        EXPECT_STREQ(p.ttitle->text_value, c.title) << c.typed;
        EXPECT_EQ(messages.text(), c.message) << c.typed;
    }
}

TEST_F(ApproximationCallbacks, FrequencyParametersInvalidateOnlyTheCurves)
{
    const shell::Panels& p = shell::panels();
    designed();
    for (xview::xv_object* control : {p.twmin, p.twmax, p.slog, p.sHertz, p.tsegmf, p.sfunction}) {
        design::table().frequency_valid = 1;
        control->notify_proc(control);
        EXPECT_EQ(design::table().frequency_valid, 0) << control->label;
    }
    EXPECT_EQ(design::table().filter[0].designed, 1);
    EXPECT_EQ(messages.text(), "");
}

}  // namespace
