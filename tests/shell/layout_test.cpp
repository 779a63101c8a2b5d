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
    {&windows().ffrequency, FRAME, "Vorin", 0, 0, &windows().ffrequency, nullptr},
    {&windows().fmessages, FRAME, "Messages", 330, 240, &windows().fmessages, nullptr},
    {&windows().tty1, TTY, "", 0, 0, &windows().fmessages, nullptr},
    {&windows().fapproximation, FRAME, "Approximation", 7, 24, &windows().fapproximation, nullptr},
    {&panels().stype, PANEL_CHOICE, "Filter type", 0, 0, &windows().fapproximation, OpenFrequency},
    {&panels().spolynomial, PANEL_CHOICE, "Approximation", 0, 15, &windows().fapproximation, ProcessPolynomial},
    {&panels().sinverse, PANEL_CHOICE, "", 104, 30, &windows().fapproximation, ProcessInverse},
    {&panels().srational, PANEL_CHOICE, "", 104, 45, &windows().fapproximation, ProcessRational},
    {&panels().tnumber, PANEL_TEXT, "Design #", 310, 135, &windows().fapproximation, SelectDesign},
    {&panels().torder, PANEL_TEXT, "Order of low-pass prototype", 0, 60, &windows().fapproximation, InvalidateDesign},
    {&panels().sanadig, PANEL_CHOICE, "Time", 0, 75, &windows().fapproximation, InvalidateDesign},
    {&panels().tsampling, PANEL_TEXT, "Sampling frequency (Hz)", 0, 90, &windows().fapproximation, InvalidateDesign},
    {&panels().tamin, PANEL_TEXT, "Min stopband attenuation (dB)", 0, 105, &windows().fapproximation, nullptr},
    {&panels().tamax, PANEL_TEXT, "Max passband attenuation (dB)", 0, 120, &windows().fapproximation, nullptr},
    {&panels().ttitle, PANEL_TEXT, "Title", 80, 135, &windows().fapproximation, AdjustTitle},
    {&panels().bapplyapprox, PANEL_BUTTON, "Design", 0, 135, &windows().fapproximation, nullptr},
    {&panels().bminorder, PANEL_BUTTON, "Min", 330, 60, &windows().fapproximation, ApplyMinimumOrder},
    {&windows().fbplimits, FRAME, "Band-Pass frequency limits", 7, 202, &windows().fbplimits, nullptr},
    {&panels().tbpf4, PANEL_TEXT, "upper stopband border", 0, 45, &windows().fbplimits, nullptr},
    {&panels().bapplyfBP, PANEL_BUTTON, "Apply", 0, 62, &windows().fbplimits, ProcessfBP},
    {&windows().fbrlimits, FRAME, "Band-Reject frequency limits", 7, 202, &windows().fbrlimits, nullptr},
    {&panels().tbrf1, PANEL_TEXT, "lower passband border", 0, 0, &windows().fbrlimits, nullptr},
    {&panels().bapplyfbr, PANEL_BUTTON, "Apply", 0, 60, &windows().fbrlimits, Processfbr},
    {&windows().flplimits, FRAME, "Low-Pass filter frequency limits", 7, 202, &windows().flplimits, nullptr},
    {&panels().tlpf2, PANEL_TEXT, "stopband border", 0, 15, &windows().flplimits, nullptr},
    {&panels().bapplyflp, PANEL_BUTTON, "Apply", 0, 30, &windows().flplimits, ProcessfLP},
    {&windows().fhplimits, FRAME, "High-Pass filter frequency limits", 7, 202, &windows().fhplimits, nullptr},
    {&panels().thpf2, PANEL_TEXT, "passband border", 0, 15, &windows().fhplimits, nullptr},
    {&panels().bapplyfhp, PANEL_BUTTON, "Apply", 0, 30, &windows().fhplimits, ProcessfHP},
    {&windows().froots, FRAME, "Poles and Zeros", 0, 259, &windows().froots, nullptr},
    {&windows().croots, CANVAS, "", 0, 0, &windows().froots, nullptr},
    {&windows().fparameters, FRAME, "Frequency response parameters", 314, 39, &windows().fparameters, nullptr},
    {&panels().twmin, PANEL_TEXT, "Minimum frequency", 0, 0, &windows().fparameters, InvalidateFrequency},
    {&panels().tgmax, PANEL_TEXT, "Maximum gain (dB)", 0, 45, &windows().fparameters, nullptr},
    {&panels().slog, PANEL_CHOICE, "Frequency scale", 0, 90, &windows().fparameters, InvalidateFrequency},
    {&panels().sHertz, PANEL_CHOICE, "Frequency unit ", 0, 105, &windows().fparameters, InvalidateFrequency},
    {&panels().tdmax, PANEL_TEXT, "Maximum delay (s)", 0, 76, &windows().fparameters, nullptr},
    {&panels().splot, PANEL_CHOICE, "Plot", 0, 120, &windows().fparameters, nullptr},
    {&panels().tsegmf, PANEL_TEXT, "Segments in the plots", 0, 135, &windows().fparameters, InvalidateFrequency},
    {&panels().scolor, PANEL_CHOICE, "Color curves", 0, 150, &windows().fparameters, nullptr},
    {&panels().sfunction, PANEL_CHOICE, "Function to plot", 0, 165, &windows().fparameters, InvalidateFrequency},
    {&panels().bapplyparameters, PANEL_BUTTON, "Apply", 0, 180, &windows().fparameters, ApplyParameters},
    {&windows().fprecision, FRAME, "Precision control parameters", 0, 0, &windows().fprecision, nullptr},
    {&panels().tikmax, PANEL_TEXT, "Max. iter. before inversion", 0, 45, &windows().fprecision, nullptr},
    {&panels().ttolo, PANEL_TEXT, "Tol. for optimization", 0, 60, &windows().fprecision, nullptr},
    {&windows().firregular, FRAME, "Irregular filter specifications", 56, 63, &windows().firregular, nullptr},
    {&panels().tpx, PANEL_TEXT, "Atten. zeros at zero    ", 0, 0, &windows().firregular, Npx},
    {&panels().tpy, PANEL_TEXT, "Trans. zeros at infinity", 0, 15, &windows().firregular, Npy},
    {&panels().tchangefx, PANEL_TEXT, "Change fx", 0, 30, &windows().firregular, Ntchangefx},
    {&panels().tfxto, PANEL_TEXT, "to", 112, 30, &windows().firregular, Changefx},
    {&panels().tchangeAx, PANEL_TEXT, "Passband att(dB)", 0, 45, &windows().firregular, ChangeAx},
    {&panels().tchangefy, PANEL_TEXT, "Change fy", 0, 60, &windows().firregular, Ntchangefy},
    {&panels().tfyto, PANEL_TEXT, "to", 112, 60, &windows().firregular, Changefy},
    {&panels().tchangeAy, PANEL_TEXT, "Stopband att(dB)", 0, 75, &windows().firregular, ChangeAy},
    {&panels().blistf, PANEL_BUTTON, "List extremes", 0, 90, &windows().firregular, ListExtremes},
    {&panels().bcomplete, PANEL_BUTTON, "Complete design", 114, 90, &windows().firregular, Complete},
    {&panels().bhelpirr, PANEL_BUTTON, "?", 250, 0, &windows().firregular, HelpIrregular},
    {&windows().fbiquad, FRAME, "Pole-Zero pairing/order", 7, 24, &windows().fbiquad, nullptr},
    {&windows().cbiquad, CANVAS, "", 0, 15, &windows().fbiquad, nullptr},
    {&panels().bbiquad, PANEL_BUTTON, "Design biquads", 0, 0, &windows().fbiquad, nullptr},
    {&panels().bhelpbiquad, PANEL_BUTTON, "?", 125, 0, &windows().fbiquad, nullptr},
    {&windows().fcircuit, FRAME, "Digital biquad structure", 0, 0, &windows().fcircuit, nullptr},
    {&windows().mcircuit, PANEL_MESSAGE, "biquad.bmp", 0, 0, &windows().fcircuit, nullptr},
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
    EXPECT_EQ(created(w.menu1)->value, 1);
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
    EXPECT_EQ(created(p.tnumber)->min_value, 1);
    EXPECT_EQ(created(p.tnumber)->max_value, 4);   // ndesigns: the fifth record is never selected
    EXPECT_EQ(created(p.torder)->max_value, 40);
    EXPECT_DOUBLE_EQ(created(p.tlpf1)->real_value, 1);
    EXPECT_DOUBLE_EQ(created(p.tlpf2)->real_value, 1.2);
    EXPECT_DOUBLE_EQ(created(p.tbpf3)->real_value, 1.25);
    EXPECT_DOUBLE_EQ(created(p.tbrf4)->real_value, 2);
    EXPECT_DOUBLE_EQ(created(p.twmin)->real_value, 0.2);
    EXPECT_DOUBLE_EQ(created(p.tgmin)->real_value, -80);
    EXPECT_EQ(created(p.slog)->value, 2);
    EXPECT_EQ(created(p.sHertz)->value, 2);
    EXPECT_EQ(created(p.splot)->value, 3);
    EXPECT_EQ(created(p.splot)->choose_one, 0);
    EXPECT_EQ(created(p.tsegmf)->int_value, 299);
    EXPECT_EQ(created(p.tsegmf)->max_value, 399);
    EXPECT_EQ(created(p.timax)->int_value, 50);
    EXPECT_DOUBLE_EQ(created(p.ttolr)->real_value, 1e-11);
    EXPECT_DOUBLE_EQ(created(p.ttolrmax)->real_value, 1e-9);
    EXPECT_EQ(created(p.tikmax)->int_value, 1);
    EXPECT_EQ(created(p.tchangefx)->int_value, 1);
    EXPECT_EQ(created(p.tchangefx)->min_value, 1);
    EXPECT_EQ(created(w.flplimits)->min_height, 27);
    EXPECT_EQ(created(w.ffrequency)->width, 639);
    EXPECT_EQ(created(w.ffrequency)->height, 479);
    EXPECT_EQ(created(w.mcircuit)->image_flag, 1);
}

}  // namespace
