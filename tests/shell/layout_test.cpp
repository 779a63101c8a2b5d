#include <gtest/gtest.h>

#include <cstring>

#include "shell/callbacks.h"
#include "shell/layout.h"
#include "started_program.h"

namespace {

using namespace shell;
using namespace xview;

struct LayoutRow {
    testing_support::SessionObject object;
    int16_t type;
    const char* label;
    int x, y;
    testing_support::SessionObject frame;   // the owner; a frame owns itself
    // With nullptr the test skips the callback comparison, so such a row says nothing about what
    // notify_proc holds.
    xv_proc notify;            // nullptr: the toolkit's nothing
};

const LayoutRow kRows[] = {
    {&Windows::ffrequency, FRAME, "Vorin", 0, 0, &Windows::ffrequency, nullptr},
    {&Windows::fmessages, FRAME, "Messages", 330, 240, &Windows::fmessages, nullptr},
    {&Windows::tty1, TTY, "", 0, 0, &Windows::fmessages, nullptr},
    {&Windows::fapproximation, FRAME, "Approximation", 7, 24, &Windows::fapproximation, nullptr},
    {&Panels::stype, PANEL_CHOICE, "Filter type", 0, 0, &Windows::fapproximation, OpenFrequency},
    {&Panels::spolynomial, PANEL_CHOICE, "Approximation", 0, 15, &Windows::fapproximation, ProcessPolynomial},
    {&Panels::sinverse, PANEL_CHOICE, "", 104, 30, &Windows::fapproximation, ProcessInverse},
    {&Panels::srational, PANEL_CHOICE, "", 104, 45, &Windows::fapproximation, ProcessRational},
    {&Panels::tnumber, PANEL_TEXT, "Design #", 310, 135, &Windows::fapproximation, SelectDesign},
    {&Panels::torder, PANEL_TEXT, "Order of low-pass prototype", 0, 60, &Windows::fapproximation, InvalidateDesign},
    {&Panels::sanadig, PANEL_CHOICE, "Time", 0, 75, &Windows::fapproximation, InvalidateDesign},
    {&Panels::tsampling, PANEL_TEXT, "Sampling frequency (Hz)", 0, 90, &Windows::fapproximation, InvalidateDesign},
    {&Panels::tamin, PANEL_TEXT, "Min stopband attenuation (dB)", 0, 105, &Windows::fapproximation, nullptr},
    {&Panels::tamax, PANEL_TEXT, "Max passband attenuation (dB)", 0, 120, &Windows::fapproximation, nullptr},
    {&Panels::ttitle, PANEL_TEXT, "Title", 80, 135, &Windows::fapproximation, AdjustTitle},
    {&Panels::bapplyapprox, PANEL_BUTTON, "Design", 0, 135, &Windows::fapproximation, nullptr},
    {&Panels::bminorder, PANEL_BUTTON, "Min", 330, 60, &Windows::fapproximation, ApplyMinimumOrder},
    {&Windows::fbplimits, FRAME, "Band-Pass frequency limits", 7, 202, &Windows::fbplimits, nullptr},
    {&Panels::tbpf4, PANEL_TEXT, "upper stopband border", 0, 45, &Windows::fbplimits, nullptr},
    {&Panels::bapplyfBP, PANEL_BUTTON, "Apply", 0, 62, &Windows::fbplimits, ProcessfBP},
    {&Windows::fbrlimits, FRAME, "Band-Reject frequency limits", 7, 202, &Windows::fbrlimits, nullptr},
    {&Panels::tbrf1, PANEL_TEXT, "lower passband border", 0, 0, &Windows::fbrlimits, nullptr},
    {&Panels::bapplyfbr, PANEL_BUTTON, "Apply", 0, 60, &Windows::fbrlimits, Processfbr},
    {&Windows::flplimits, FRAME, "Low-Pass filter frequency limits", 7, 202, &Windows::flplimits, nullptr},
    {&Panels::tlpf2, PANEL_TEXT, "stopband border", 0, 15, &Windows::flplimits, nullptr},
    {&Panels::bapplyflp, PANEL_BUTTON, "Apply", 0, 30, &Windows::flplimits, ProcessfLP},
    {&Windows::fhplimits, FRAME, "High-Pass filter frequency limits", 7, 202, &Windows::fhplimits, nullptr},
    {&Panels::thpf2, PANEL_TEXT, "passband border", 0, 15, &Windows::fhplimits, nullptr},
    {&Panels::bapplyfhp, PANEL_BUTTON, "Apply", 0, 30, &Windows::fhplimits, ProcessfHP},
    {&Windows::froots, FRAME, "Poles and Zeros", 0, 259, &Windows::froots, nullptr},
    {&Windows::croots, CANVAS, "", 0, 0, &Windows::froots, nullptr},
    {&Windows::fparameters, FRAME, "Frequency response parameters", 314, 39, &Windows::fparameters, nullptr},
    {&Panels::twmin, PANEL_TEXT, "Minimum frequency", 0, 0, &Windows::fparameters, InvalidateFrequency},
    {&Panels::tgmax, PANEL_TEXT, "Maximum gain (dB)", 0, 45, &Windows::fparameters, nullptr},
    {&Panels::slog, PANEL_CHOICE, "Frequency scale", 0, 90, &Windows::fparameters, InvalidateFrequency},
    {&Panels::sHertz, PANEL_CHOICE, "Frequency unit ", 0, 105, &Windows::fparameters, InvalidateFrequency},
    {&Panels::tdmax, PANEL_TEXT, "Maximum delay (s)", 0, 76, &Windows::fparameters, nullptr},
    {&Panels::splot, PANEL_CHOICE, "Plot", 0, 120, &Windows::fparameters, nullptr},
    {&Panels::tsegmf, PANEL_TEXT, "Segments in the plots", 0, 135, &Windows::fparameters, InvalidateFrequency},
    {&Panels::scolor, PANEL_CHOICE, "Color curves", 0, 150, &Windows::fparameters, nullptr},
    {&Panels::sfunction, PANEL_CHOICE, "Function to plot", 0, 165, &Windows::fparameters, InvalidateFrequency},
    {&Panels::bapplyparameters, PANEL_BUTTON, "Apply", 0, 180, &Windows::fparameters, ApplyParameters},
    {&Windows::fprecision, FRAME, "Precision control parameters", 0, 0, &Windows::fprecision, nullptr},
    {&Panels::tikmax, PANEL_TEXT, "Max. iter. before inversion", 0, 45, &Windows::fprecision, nullptr},
    {&Panels::ttolo, PANEL_TEXT, "Tol. for optimization", 0, 60, &Windows::fprecision, nullptr},
    {&Windows::firregular, FRAME, "Irregular filter specifications", 56, 63, &Windows::firregular, nullptr},
    {&Panels::tpx, PANEL_TEXT, "Atten. zeros at zero    ", 0, 0, &Windows::firregular, Npx},
    {&Panels::tpy, PANEL_TEXT, "Trans. zeros at infinity", 0, 15, &Windows::firregular, Npy},
    {&Panels::tchangefx, PANEL_TEXT, "Change fx", 0, 30, &Windows::firregular, Ntchangefx},
    {&Panels::tfxto, PANEL_TEXT, "to", 112, 30, &Windows::firregular, Changefx},
    {&Panels::tchangeAx, PANEL_TEXT, "Passband att(dB)", 0, 45, &Windows::firregular, ChangeAx},
    {&Panels::tchangefy, PANEL_TEXT, "Change fy", 0, 60, &Windows::firregular, Ntchangefy},
    {&Panels::tfyto, PANEL_TEXT, "to", 112, 60, &Windows::firregular, Changefy},
    {&Panels::tchangeAy, PANEL_TEXT, "Stopband att(dB)", 0, 75, &Windows::firregular, ChangeAy},
    {&Panels::blistf, PANEL_BUTTON, "List extremes", 0, 90, &Windows::firregular, ListExtremes},
    {&Panels::bcomplete, PANEL_BUTTON, "Complete design", 114, 90, &Windows::firregular, Complete},
    {&Panels::bhelpirr, PANEL_BUTTON, "?", 250, 0, &Windows::firregular, HelpIrregular},
    {&Windows::fbiquad, FRAME, "Pole-Zero pairing/order", 7, 24, &Windows::fbiquad, nullptr},
    {&Windows::cbiquad, CANVAS, "", 0, 15, &Windows::fbiquad, nullptr},
    {&Panels::bbiquad, PANEL_BUTTON, "Design biquads", 0, 0, &Windows::fbiquad, nullptr},
    {&Panels::bhelpbiquad, PANEL_BUTTON, "?", 125, 0, &Windows::fbiquad, nullptr},
    {&Windows::fcircuit, FRAME, "Digital biquad structure", 0, 0, &Windows::fcircuit, nullptr},
    {&Windows::mcircuit, PANEL_MESSAGE, "biquad.bmp", 0, 0, &Windows::fcircuit, nullptr},
};

class Layout : public testing_support::StartedProgram {};

TEST_F(Layout, EveryObjectHasItsKindLabelPlaceOwnerAndNotify)
{
    for (const LayoutRow& row : kRows) {
        ASSERT_NE(*row.object, nullptr) << row.label;
        const xv_object* o = *row.object;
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
    const xv_object* expected[] = {panels().stype,     panels().spolynomial, panels().sinverse, panels().srational,
                                   panels().tnumber,   panels().torder,      panels().sanadig,  panels().tsampling,
                                   panels().tamin,     panels().tamax,       panels().ttitle,   panels().bapplyapprox,
                                   panels().bminorder, panels().mimported};
    const xv_object* item = windows().fapproximation->next;
    for (const xv_object* want : expected) {
        ASSERT_EQ(item, want) << want->label;
        item = item->next;
    }
    EXPECT_EQ(item, nullptr);
}

// The items added after "quit" come after it so that every older item keeps its number.
TEST_F(Layout, MenuHasItsCommandsAndSitsOnEveryFrameButThePicture)
{
    const shell::Windows& w = shell::windows();
    ASSERT_EQ(w.menu1->count, 18);
    EXPECT_STREQ(w.menu1->strings[0], "approximation");
    EXPECT_STREQ(w.menu1->strings[12], "quit");
    EXPECT_STREQ(w.menu1->strings[13], "export cascade");
    EXPECT_STREQ(w.menu1->strings[14], "time response");
    EXPECT_STREQ(w.menu1->strings[15], "circuit");
    EXPECT_STREQ(w.menu1->strings[16], "open design file");
    EXPECT_STREQ(w.menu1->strings[17], "save design file");
    EXPECT_EQ(w.menu1->value, 1);
    EXPECT_EQ(w.menu1->notify_proc, ProcessMenu1);
    for (xv_object* f : {w.ffrequency, w.fmessages, w.fapproximation, w.fbplimits, w.fbrlimits, w.flplimits,
                         w.fhplimits, w.froots, w.fparameters, w.fprecision, w.firregular, w.fbiquad, w.ftimeplot})
        EXPECT_EQ(f->menu, w.menu1) << f->label;
    EXPECT_EQ(w.cfrequency->menu, w.menu1);
    EXPECT_EQ(w.croots->menu, w.menu1);
    EXPECT_EQ(w.ctimeplot->menu, w.menu1);
    EXPECT_EQ(w.fcircuit->menu, nullptr);
    EXPECT_EQ(w.fcircuit->resizable, 0);
}

TEST_F(Layout, DefaultsOfTheFieldsAndChoices)
{
    const shell::Panels& p = shell::panels();
    const shell::Windows& w = shell::windows();
    EXPECT_EQ(p.tnumber->min_value, 1);
    EXPECT_EQ(p.tnumber->max_value, 4);   // ndesigns: the fifth record is never selected
    EXPECT_EQ(p.torder->max_value, 40);
    EXPECT_DOUBLE_EQ(p.tlpf1->real_value, 1);
    EXPECT_DOUBLE_EQ(p.tlpf2->real_value, 1.2);
    EXPECT_DOUBLE_EQ(p.tbpf3->real_value, 1.25);
    EXPECT_DOUBLE_EQ(p.tbrf4->real_value, 2);
    EXPECT_DOUBLE_EQ(p.twmin->real_value, 0.2);
    EXPECT_DOUBLE_EQ(p.tgmin->real_value, -80);
    EXPECT_EQ(p.slog->value, 2);
    EXPECT_EQ(p.sHertz->value, 2);
    EXPECT_EQ(p.splot->value, 3);
    EXPECT_EQ(p.splot->choose_one, 0);
    EXPECT_EQ(p.tsegmf->int_value, 299);
    EXPECT_EQ(p.tsegmf->max_value, 399);
    EXPECT_EQ(p.timax->int_value, 50);
    EXPECT_DOUBLE_EQ(p.ttolr->real_value, 1e-11);
    EXPECT_DOUBLE_EQ(p.ttolrmax->real_value, 1e-9);
    EXPECT_EQ(p.tikmax->int_value, 1);
    EXPECT_EQ(p.tchangefx->int_value, 1);
    EXPECT_EQ(p.tchangefx->min_value, 1);
    EXPECT_EQ(w.flplimits->min_height, 27);
    EXPECT_EQ(w.ffrequency->width, 639);
    EXPECT_EQ(w.ffrequency->height, 479);
    EXPECT_EQ(w.mcircuit->image_flag, 1);
}

}  // namespace
