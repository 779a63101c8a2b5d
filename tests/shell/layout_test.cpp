#include <gtest/gtest.h>

#include <cstring>

#include "shell/callbacks.h"
#include "shell/layout.h"
#include "started_program.h"

namespace {

using namespace shell;
using namespace xview;

struct LayoutRow {
    xv_object* const* object;
    int16_t type;
    const char* label;
    int x, y;
    xv_object* const* frame;   // the owner; a frame owns itself
    xv_proc notify;            // nullptr: the toolkit's nothing
};

const LayoutRow kRows[] = {
    {&ffrequency, FRAME, "Vorin", 0, 0, &ffrequency, nullptr},
    {&fmessages, FRAME, "Messages", 330, 240, &fmessages, nullptr},
    {&tty1, TTY, "", 0, 0, &fmessages, nullptr},
    {&fapproximation, FRAME, "Approximation", 7, 24, &fapproximation, nullptr},
    {&stype, PANEL_CHOICE, "Filter type", 0, 0, &fapproximation, OpenFrequency},
    {&spolynomial, PANEL_CHOICE, "Approximation", 0, 15, &fapproximation, ProcessPolynomial},
    {&sinverse, PANEL_CHOICE, "", 104, 30, &fapproximation, ProcessInverse},
    {&srational, PANEL_CHOICE, "", 104, 45, &fapproximation, ProcessRational},
    {&tnumber, PANEL_TEXT, "Design #", 310, 135, &fapproximation, SelectDesign},
    {&torder, PANEL_TEXT, "Order of low-pass prototype", 0, 60, &fapproximation, InvalidateDesign},
    {&sanadig, PANEL_CHOICE, "Time", 0, 75, &fapproximation, InvalidateDesign},
    {&tsampling, PANEL_TEXT, "Sampling frequency (Hz)", 0, 90, &fapproximation, InvalidateDesign},
    {&tamin, PANEL_TEXT, "Min stopband attenuation (dB)", 0, 105, &fapproximation, nullptr},
    {&tamax, PANEL_TEXT, "Max passband attenuation (dB)", 0, 120, &fapproximation, nullptr},
    {&ttitle, PANEL_TEXT, "Title", 80, 135, &fapproximation, AdjustTitle},
    {&bapplyapprox, PANEL_BUTTON, "Design", 0, 135, &fapproximation, nullptr},
    {&bminorder, PANEL_BUTTON, "Min", 330, 60, &fapproximation, ApplyMinimumOrder},
    {&fbplimits, FRAME, "Band-Pass frequency limits", 7, 202, &fbplimits, nullptr},
    {&tbpf4, PANEL_TEXT, "upper stopband border", 0, 45, &fbplimits, nullptr},
    {&bapplyfBP, PANEL_BUTTON, "Apply", 0, 62, &fbplimits, ProcessfBP},
    {&fbrlimits, FRAME, "Band-Reject frequency limits", 7, 202, &fbrlimits, nullptr},
    {&tbrf1, PANEL_TEXT, "lower passband border", 0, 0, &fbrlimits, nullptr},
    {&bapplyfbr, PANEL_BUTTON, "Apply", 0, 60, &fbrlimits, Processfbr},
    {&flplimits, FRAME, "Low-Pass filter frequency limits", 7, 202, &flplimits, nullptr},
    {&tlpf2, PANEL_TEXT, "stopband border", 0, 15, &flplimits, nullptr},
    {&bapplyflp, PANEL_BUTTON, "Apply", 0, 30, &flplimits, ProcessfLP},
    {&fhplimits, FRAME, "High-Pass filter frequency limits", 7, 202, &fhplimits, nullptr},
    {&thpf2, PANEL_TEXT, "passband border", 0, 15, &fhplimits, nullptr},
    {&bapplyfhp, PANEL_BUTTON, "Apply", 0, 30, &fhplimits, ProcessfHP},
    {&froots, FRAME, "Poles and Zeros", 0, 259, &froots, nullptr},
    {&croots, CANVAS, "", 0, 0, &froots, nullptr},
    {&fparameters, FRAME, "Frequency response parameters", 314, 39, &fparameters, nullptr},
    {&twmin, PANEL_TEXT, "Minimum frequency", 0, 0, &fparameters, InvalidateFrequency},
    {&tgmax, PANEL_TEXT, "Maximum gain (dB)", 0, 45, &fparameters, nullptr},
    {&slog, PANEL_CHOICE, "Frequency scale", 0, 90, &fparameters, InvalidateFrequency},
    {&sHertz, PANEL_CHOICE, "Frequency unit ", 0, 105, &fparameters, InvalidateFrequency},
    {&tdmax, PANEL_TEXT, "Maximum delay (s)", 0, 76, &fparameters, nullptr},
    {&splot, PANEL_CHOICE, "Plot", 0, 120, &fparameters, nullptr},
    {&tsegmf, PANEL_TEXT, "Segments in the plots", 0, 135, &fparameters, InvalidateFrequency},
    {&scolor, PANEL_CHOICE, "Color curves", 0, 150, &fparameters, nullptr},
    {&sfunction, PANEL_CHOICE, "Function to plot", 0, 165, &fparameters, InvalidateFrequency},
    {&bapplyparameters, PANEL_BUTTON, "Apply", 0, 180, &fparameters, ApplyParameters},
    {&fprecision, FRAME, "Precision control parameters", 0, 0, &fprecision, nullptr},
    {&tikmax, PANEL_TEXT, "Max. iter. before inversion", 0, 45, &fprecision, nullptr},
    {&ttolo, PANEL_TEXT, "Tol. for optimization", 0, 60, &fprecision, nullptr},
    {&firregular, FRAME, "Irregular filter specifications", 56, 63, &firregular, nullptr},
    {&tpx, PANEL_TEXT, "Atten. zeros at zero    ", 0, 0, &firregular, Npx},
    {&tpy, PANEL_TEXT, "Trans. zeros at infinity", 0, 15, &firregular, Npy},
    {&tchangefx, PANEL_TEXT, "Change fx", 0, 30, &firregular, Ntchangefx},
    {&tfxto, PANEL_TEXT, "to", 112, 30, &firregular, Changefx},
    {&tchangeAx, PANEL_TEXT, "Passband att(dB)", 0, 45, &firregular, ChangeAx},
    {&tchangefy, PANEL_TEXT, "Change fy", 0, 60, &firregular, Ntchangefy},
    {&tfyto, PANEL_TEXT, "to", 112, 60, &firregular, Changefy},
    {&tchangeAy, PANEL_TEXT, "Stopband att(dB)", 0, 75, &firregular, ChangeAy},
    {&blistf, PANEL_BUTTON, "List extremes", 0, 90, &firregular, ListExtremes},
    {&bcomplete, PANEL_BUTTON, "Complete design", 114, 90, &firregular, Complete},
    {&bhelpirr, PANEL_BUTTON, "?", 250, 0, &firregular, HelpIrregular},
    {&fbiquad, FRAME, "Pole-Zero pairing/order", 7, 24, &fbiquad, nullptr},
    {&cbiquad, CANVAS, "", 0, 15, &fbiquad, nullptr},
    {&bbiquad, PANEL_BUTTON, "Design biquads", 0, 0, &fbiquad, nullptr},
    {&bhelpbiquad, PANEL_BUTTON, "?", 125, 0, &fbiquad, nullptr},
    {&fcircuit, FRAME, "Digital biquad structure", 0, 0, &fcircuit, nullptr},
    {&mcircuit, PANEL_MESSAGE, "biquad.bmp", 0, 0, &fcircuit, nullptr},
};

class Layout : public testing_support::StartedProgram {};

// An object as start-up created it.
const xv_object* created(const xv_object* o) { return &testing_support::start_up_objects().at(o); }

TEST_F(Layout, EveryObjectHasItsKindLabelPlaceOwnerAndNotify)
{
    for (const LayoutRow& row : kRows) {
        ASSERT_NE(*row.object, nullptr) << row.label;
        const xv_object* o = created(*row.object);
        EXPECT_EQ(o->type, row.type) << row.label;
        EXPECT_STREQ(o->label, row.label);
        EXPECT_EQ(o->x, row.x) << row.label;
        EXPECT_EQ(o->y, row.y) << row.label;
        EXPECT_EQ(o->owner, *row.frame) << row.label;
        if (row.notify) {
            EXPECT_EQ(o->notify_proc, row.notify) << row.label;
        }
    }
}

// Items are hit-tested in creation order, so a frame's list must follow its table.
TEST_F(Layout, ItemsFollowTheirTablesInOrder)
{
    const xv_object* expected[] = {stype, spolynomial, sinverse, srational, tnumber, torder,
                                   sanadig, tsampling, tamin, tamax, ttitle, bapplyapprox, bminorder, mimported};
    const xv_object* item = fapproximation->next;
    for (const xv_object* want : expected) {
        ASSERT_EQ(item, want) << want->label;
        item = item->next;
    }
    EXPECT_EQ(item, nullptr);
}

// The items added after "quit" come after it so that every older item keeps its number.
TEST_F(Layout, MenuHasItsCommandsAndSitsOnEveryFrameButThePicture)
{
    ASSERT_EQ(menu1->count, 18);
    EXPECT_STREQ(menu1->strings[0], "approximation");
    EXPECT_STREQ(menu1->strings[12], "quit");
    EXPECT_STREQ(menu1->strings[13], "export cascade");
    EXPECT_STREQ(menu1->strings[14], "time response");
    EXPECT_STREQ(menu1->strings[15], "circuit");
    EXPECT_STREQ(menu1->strings[16], "open design file");
    EXPECT_STREQ(menu1->strings[17], "save design file");
    EXPECT_EQ(created(menu1)->value, 1);
    EXPECT_EQ(menu1->notify_proc, ProcessMenu1);
    for (xv_object* f : {ffrequency, fmessages, fapproximation, fbplimits, fbrlimits, flplimits, fhplimits,
                         froots, fparameters, fprecision, firregular, fbiquad, ftimeplot})
        EXPECT_EQ(f->menu, menu1) << f->label;
    EXPECT_EQ(cfrequency->menu, menu1);
    EXPECT_EQ(croots->menu, menu1);
    EXPECT_EQ(ctimeplot->menu, menu1);
    EXPECT_EQ(fcircuit->menu, nullptr);
    EXPECT_EQ(fcircuit->resizable, 0);
}

TEST_F(Layout, DefaultsOfTheFieldsAndChoices)
{
    EXPECT_EQ(created(tnumber)->min_value, 1);
    EXPECT_EQ(created(tnumber)->max_value, 4);   // ndesigns: the fifth record is never selected
    EXPECT_EQ(created(torder)->max_value, 40);
    EXPECT_DOUBLE_EQ(created(tlpf1)->real_value, 1);
    EXPECT_DOUBLE_EQ(created(tlpf2)->real_value, 1.2);
    EXPECT_DOUBLE_EQ(created(tbpf3)->real_value, 1.25);
    EXPECT_DOUBLE_EQ(created(tbrf4)->real_value, 2);
    EXPECT_DOUBLE_EQ(created(twmin)->real_value, 0.2);
    EXPECT_DOUBLE_EQ(created(tgmin)->real_value, -80);
    EXPECT_EQ(created(slog)->value, 2);
    EXPECT_EQ(created(sHertz)->value, 2);
    EXPECT_EQ(created(splot)->value, 3);
    EXPECT_EQ(created(splot)->choose_one, 0);
    EXPECT_EQ(created(tsegmf)->int_value, 299);
    EXPECT_EQ(created(tsegmf)->max_value, 399);
    EXPECT_EQ(created(timax)->int_value, 50);
    EXPECT_DOUBLE_EQ(created(ttolr)->real_value, 1e-11);
    EXPECT_DOUBLE_EQ(created(ttolrmax)->real_value, 1e-9);
    EXPECT_EQ(created(tikmax)->int_value, 1);
    EXPECT_EQ(created(tchangefx)->int_value, 1);
    EXPECT_EQ(created(tchangefx)->min_value, 1);
    EXPECT_EQ(created(flplimits)->min_height, 27);
    EXPECT_EQ(created(ffrequency)->width, 639);
    EXPECT_EQ(created(ffrequency)->height, 479);
    EXPECT_EQ(created(mcircuit)->image_flag, 1);
}

}  // namespace
