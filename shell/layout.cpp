#include "shell/layout.h"

#include <cstdio>
#include <string>

#include "approx/field_words.h"
#include "design/defaults.h"
#include "design/table.h"
#include "numeric/precision.h"
#include "platform/graphics.h"
#include "shell/callbacks.h"
#include "shell/foreign.h"
#include "xview/figure.h"

namespace shell {

using namespace xview;
using design::kDefaults;
namespace words = approx::words;

namespace {

// 99 is the toolkit's own minimum height; only the two short limits windows go lower.
xv_object* frame(const char* label, int x, int y, int width, int height, int min_height = 99)
{
    return XV_CREATE(nullptr, FRAME, XV_LABEL, label, XV_X, x, XV_Y, y, XV_WIDTH, width,
                     XV_HEIGHT, height, FRAME_MIN_HEIGHT, min_height, WIN_MENU, windows().menu1, 0);
}

// A field takes its real value as text; seventeen digits read back as the same double.
std::string real_text(double value)
{
    // The longest finite result has a sign, 17 digits, a point and an exponent such as e-308,
    // which is 24 characters and a terminator, so 32 is enough. The text can look longer than the
    // default it came from: 0.1 becomes 0.10000000000000001.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The string from real_text is a temporary that lives until the whole creation expression ends.
// Its pointer is therefore good during the XV_CREATE call and must not be kept in a variable for
// later use.
xv_object* real_field(xv_object* parent, const char* label, int x, int y, double value, xv_proc notify)
{
    return XV_CREATE(parent, PANEL_TEXT, XV_LABEL, label, XV_X, x, XV_Y, y, PANEL_VALUE_TYPE, VALUE_REAL,
                     PANEL_REAL_VALUE, real_text(value).c_str(), PANEL_NOTIFY_PROC, notify, 0);
}

// No XV_X is passed, so these fields suit the start of a row. The short display length leaves
// space for a second control on the same row, as the irregular window does with its "to" fields.
xv_object* int_field(xv_object* parent, const char* label, int y, int length, int value, int minimum,
                     xv_proc notify)
{
    return XV_CREATE(parent, PANEL_TEXT, XV_LABEL, label, XV_Y, y, PANEL_VALUE_DISPLAY_LENGTH, length,
                     PANEL_VALUE_TYPE, VALUE_INT, PANEL_INT_VALUE, value, PANEL_MIN_VALUE, minimum,
                     PANEL_NOTIFY_PROC, notify, 0);
}

xv_object* button(xv_object* parent, const char* label, int x, int y, xv_proc notify)
{
    return XV_CREATE(parent, PANEL_BUTTON, XV_LABEL, label, XV_X, x, XV_Y, y, PANEL_NOTIFY_PROC, notify, 0);
}

void create_menu(Windows& w)
{
    w.menu1 = XV_CREATE(nullptr, MENU, XV_LABEL, "Menu", MENU_STRINGS, "approximation", "frequency response",
                        "poles and zeros", "list design", "save design", "list all designs",
                        "save all designs", "design biquad cascade", "biquad multipliers",
                        "precision control", "messages", "biquad structure", "quit",
                        "export cascade", "time response", "circuit", "open design file", "save design file",
                        nullptr,
                        MENU_DEFAULT, 1, PANEL_NOTIFY_PROC, ProcessMenu1, 0);
}

void create_main_frame(Windows& w)
{
    w.ffrequency = frame("Vorin", 0, 0, platform::getmaxx(), platform::getmaxy());
    // Nothing reopens the main frame, and every later design would find it closed: the
    // user quits from the menu or the desktop window instead.
    w.ffrequency->closable = 0;
    w.cfrequency = XV_CREATE(w.ffrequency, CANVAS, WIN_FOREGROUND_COLOR, 15, WIN_BACKGROUND_COLOR, 0,
                             PANEL_NOTIFY_PROC, NotifyFrequency, WIN_EVENT_PROC, EventsFrequency,
                             WIN_MENU, w.menu1, 0);
}

void create_messages(Windows& w)
{
    w.fmessages = frame("Messages", 330, 240, 309, 239);
    w.tty1 = XV_CREATE(w.fmessages, TTY, 0);
}

void create_approximation(Windows& w, Panels& p)
{
    w.fapproximation = frame("Approximation", 7, 24, 445, 177);
    p.stype = XV_CREATE(w.fapproximation, PANEL_CHOICE, XV_LABEL, "Filter type", PANEL_CHOOSE_ONE, 1,
                        PANEL_CHOICE_STRINGS, "low-pass", "high-pass", "band-pass", "band-reject", nullptr,
                        PANEL_NOTIFY_PROC, OpenFrequency, 0);
    p.spolynomial = XV_CREATE(w.fapproximation, PANEL_CHOICE, XV_LABEL, "Approximation", XV_Y, 15,
                              PANEL_CHOOSE_ONE, 1, PANEL_CHOICE_STRINGS, "Butterworth", "Chebyshev", nullptr,
                              PANEL_NOTIFY_PROC, ProcessPolynomial, 0);
    p.sinverse = XV_CREATE(w.fapproximation, PANEL_CHOICE, XV_X, 104, XV_Y, 30, PANEL_CHOOSE_ONE, 1,
                           PANEL_CHOICE_STRINGS, "Inverse Chebyshev", nullptr,
                           PANEL_NOTIFY_PROC, ProcessInverse, 0);
    p.srational = XV_CREATE(w.fapproximation, PANEL_CHOICE, XV_X, 104, XV_Y, 45, PANEL_CHOOSE_ONE, 1,
                            PANEL_CHOICE_STRINGS, "Elliptic", "Irregular", nullptr,
                            PANEL_NOTIFY_PROC, ProcessRational, 0);
    p.tnumber = XV_CREATE(w.fapproximation, PANEL_TEXT, XV_LABEL, "Design #", XV_X, 310, XV_Y, 135,
                          WIN_FOREGROUND_COLOR, 4, PANEL_VALUE_DISPLAY_LENGTH, 5, PANEL_VALUE_TYPE, VALUE_INT,
                          PANEL_INT_VALUE, 1, PANEL_MIN_VALUE, 1, PANEL_MAX_VALUE, int{design::table().ndesigns},
                          PANEL_NOTIFY_PROC, SelectDesign, 0);
    p.torder = XV_CREATE(w.fapproximation, PANEL_TEXT, XV_LABEL, words::kOrder, XV_Y, 60,
                         PANEL_VALUE_DISPLAY_LENGTH, 4, PANEL_VALUE_TYPE, VALUE_INT, PANEL_MIN_VALUE, 1,
                         PANEL_MAX_VALUE, words::kMostOrder, PANEL_NOTIFY_PROC, InvalidateDesign, 0);
    p.sanadig = XV_CREATE(w.fapproximation, PANEL_CHOICE, XV_LABEL, "Time", XV_Y, 75, PANEL_CHOOSE_ONE, 1,
                          PANEL_CHOICE_STRINGS, "Continuous", "Digital bilinear", "Digital LDI", nullptr,
                          PANEL_NOTIFY_PROC, InvalidateDesign, 0);
    p.tsampling = XV_CREATE(w.fapproximation, PANEL_TEXT, XV_LABEL, words::kSampling, XV_Y, 90,
                            PANEL_VALUE_DISPLAY_LENGTH, 10, PANEL_VALUE_TYPE, VALUE_REAL,
                            PANEL_NOTIFY_PROC, InvalidateDesign, 0);
    p.tamin = XV_CREATE(w.fapproximation, PANEL_TEXT, XV_LABEL, words::kAmin, XV_Y, 105,
                        PANEL_VALUE_TYPE, VALUE_REAL, 0);
    p.tamax = XV_CREATE(w.fapproximation, PANEL_TEXT, XV_LABEL, words::kAmax, XV_Y, 120,
                        PANEL_VALUE_TYPE, VALUE_REAL, 0);
    p.ttitle = XV_CREATE(w.fapproximation, PANEL_TEXT, XV_LABEL, words::kTitle, XV_X, 80, XV_Y, 135,
                         PANEL_NOTIFY_PROC, AdjustTitle, 0);
    p.bapplyapprox = button(w.fapproximation, "Design", 0, 135, ApplyApprox);
    // Beside the order field it fills; created last so the controls before it keep their places.
    p.bminorder = button(w.fapproximation, "Min", 330, 60, ApplyMinimumOrder);
    // Beside the approximation choices, for a design none of them made.
    p.mimported = XV_CREATE(w.fapproximation, PANEL_MESSAGE, XV_X, 262, XV_Y, 45, XV_LABEL, "", 0);
}

void create_limits(Windows& w, Panels& p)
{
    w.fbplimits = frame("Band-Pass frequency limits", 7, 202, 319, 101);
    p.tbpf1 = real_field(w.fbplimits, words::kLowerStopbandBorder, 0, 0, kDefaults.bandpass[0], nothing);
    p.tbpf2 = real_field(w.fbplimits, words::kLowerPassbandBorder, 0, 15, kDefaults.bandpass[1], nothing);
    p.tbpf3 = real_field(w.fbplimits, words::kUpperPassbandBorder, 0, 30, kDefaults.bandpass[2], nothing);
    p.tbpf4 = real_field(w.fbplimits, words::kUpperStopbandBorder, 0, 45, kDefaults.bandpass[3], nothing);
    p.bapplyfBP = button(w.fbplimits, "Apply", 0, 62, ProcessfBP);

    w.fbrlimits = frame("Band-Reject frequency limits", 7, 202, 319, 100);
    p.tbrf1 = real_field(w.fbrlimits, words::kLowerPassbandBorder, 0, 0, kDefaults.bandreject[0], nothing);
    p.tbrf2 = real_field(w.fbrlimits, words::kLowerStopbandBorder, 0, 15, kDefaults.bandreject[1], nothing);
    p.tbrf3 = real_field(w.fbrlimits, words::kUpperStopbandBorder, 0, 30, kDefaults.bandreject[2], nothing);
    p.tbrf4 = real_field(w.fbrlimits, words::kUpperPassbandBorder, 0, 45, kDefaults.bandreject[3], nothing);
    p.bapplyfbr = button(w.fbrlimits, "Apply", 0, 60, Processfbr);

    w.flplimits = frame("Low-Pass filter frequency limits", 7, 202, 319, 69, 27);
    p.tlpf1 = real_field(w.flplimits, words::kPassbandBorder, 0, 0, kDefaults.lowpass[0], nothing);
    p.tlpf2 = real_field(w.flplimits, words::kStopbandBorder, 0, 15, kDefaults.lowpass[1], nothing);
    p.bapplyflp = button(w.flplimits, "Apply", 0, 30, ProcessfLP);

    w.fhplimits = frame("High-Pass filter frequency limits", 7, 202, 319, 70, 27);
    p.thpf1 = real_field(w.fhplimits, words::kStopbandBorder, 0, 0, kDefaults.highpass[0], nothing);
    p.thpf2 = real_field(w.fhplimits, words::kPassbandBorder, 0, 15, kDefaults.highpass[1], nothing);
    p.bapplyfhp = button(w.fhplimits, "Apply", 0, 30, ProcessfHP);
}

void create_roots(Windows& w)
{
    w.froots = frame("Poles and Zeros", 0, 259, 354, 239);
    // Narrower, the square plot and its readout could not both fit beside the labels.
    w.froots->min_width = 200;
    w.croots = XV_CREATE(w.froots, CANVAS, WIN_FOREGROUND_COLOR, 15, WIN_BACKGROUND_COLOR, 0,
                         PANEL_NOTIFY_PROC, NotifyRoots, WIN_EVENT_PROC, EventsRoots, WIN_MENU, w.menu1, 0);
}

xv_object* parameter_field(const char* label, int y, double value, xv_proc notify)
{
    return XV_CREATE(windows().fparameters, PANEL_TEXT, XV_LABEL, label, XV_Y, y, PANEL_VALUE_DISPLAY_LENGTH, 20,
                     PANEL_VALUE_TYPE, VALUE_REAL, PANEL_REAL_VALUE, real_text(value).c_str(), PANEL_NOTIFY_PROC,
                     notify, 0);
}

xv_object* parameter_choice(const char* label, int y, const char* first, const char* second, int value,
                            xv_proc notify)
{
    return XV_CREATE(windows().fparameters, PANEL_CHOICE, XV_LABEL, label, XV_Y, y, PANEL_CHOOSE_ONE, 1,
                     PANEL_CHOICE_STRINGS, first, second, nullptr, PANEL_CHOICE_VALUE, value,
                     PANEL_NOTIFY_PROC, notify, 0);
}

void create_parameters(Windows& w, Panels& p)
{
    w.fparameters = frame("Frequency response parameters", 314, 39, 319, 219);
    p.twmin = parameter_field("Minimum frequency", 0, kDefaults.wmin, InvalidateFrequency);
    p.twmax = parameter_field("Maximum frequency", 15, kDefaults.wmax, InvalidateFrequency);
    p.tgmin = parameter_field("Minimum gain (dB)", 30, kDefaults.gmin, nothing);
    p.tgmax = parameter_field("Maximum gain (dB)", 45, kDefaults.gmax, nothing);
    p.slog = parameter_choice("Frequency scale", 90, "linear", "logarithmic", kDefaults.scale,
                              InvalidateFrequency);
    p.sHertz = parameter_choice("Frequency unit ", 105, "Hz", "rd/s", kDefaults.unit, InvalidateFrequency);
    p.tdmin = parameter_field("Minimum delay (s)", 60, kDefaults.dmin, nothing);
    p.tdmax = parameter_field("Maximum delay (s)", 76, kDefaults.dmax, nothing);
    p.splot = XV_CREATE(w.fparameters, PANEL_CHOICE, XV_LABEL, "Plot", XV_Y, 120, PANEL_CHOICE_STRINGS, "grid",
                        "limits", "phase", "delay", nullptr, PANEL_CHOICE_VALUE, int{kDefaults.plot}, 0);
    p.tsegmf = XV_CREATE(w.fparameters, PANEL_TEXT, XV_LABEL, "Segments in the plots", XV_Y, 135,
                         PANEL_VALUE_DISPLAY_LENGTH, 6, PANEL_VALUE_TYPE, VALUE_INT,
                         PANEL_INT_VALUE, int{kDefaults.segments}, PANEL_MIN_VALUE, 1, PANEL_MAX_VALUE, 399,
                         PANEL_NOTIFY_PROC, InvalidateFrequency, 0);
    p.scolor = parameter_choice("Color curves", 150, "by type", "by design", kDefaults.colour, nothing);
    p.sfunction = parameter_choice("Function to plot", 165, "1/H(jw)", "1/K(jw)", kDefaults.function,
                                   InvalidateFrequency);
    p.bapplyparameters = button(w.fparameters, "Apply", 0, 180, ApplyParameters);
}

void create_precision(Windows& w, Panels& p)
{
    const numeric::Precision precision;
    w.fprecision = frame("Precision control parameters", 0, 0, 319, 100);
    p.timax = int_field(w.fprecision, words::kTimax, 0, 5, precision.timax, words::kLeastIterations, nothing);
    p.ttolr = real_field(w.fprecision, words::kTtolr, 0, 15, precision.ttolr, nothing);
    p.ttolrmax = real_field(w.fprecision, words::kTtolrmax, 0, 30, precision.ttolrmax, nothing);
    p.tikmax = int_field(w.fprecision, words::kTikmax, 45, 5, precision.tikmax, words::kLeastIterations, nothing);
    p.ttolo = real_field(w.fprecision, words::kTtolo, 0, 60, precision.ttolo, nothing);
}

void create_irregular(Windows& w, Panels& p)
{
    w.firregular = frame("Irregular filter specifications", 56, 63, 278, 129);
    p.tpx = int_field(w.firregular, words::kRootsX, 0, 5, 0, 0, Npx);
    p.tpy = int_field(w.firregular, words::kRootsY, 15, 5, 0, 0, Npy);
    p.tchangefx = int_field(w.firregular, words::kChangeFx, 30, 4, 1, 1, Ntchangefx);
    p.tfxto = real_field(w.firregular, words::kPeakTo, 112, 30, 0, Changefx);
    p.tchangeAx = real_field(w.firregular, "Passband att(dB)", 0, 45, 0, ChangeAx);
    p.tchangefy = int_field(w.firregular, words::kChangeFy, 60, 4, 1, 1, Ntchangefy);
    p.tfyto = real_field(w.firregular, words::kPeakTo, 112, 60, 0, Changefy);
    p.tchangeAy = real_field(w.firregular, "Stopband att(dB)", 0, 75, 0, ChangeAy);
    p.blistf = button(w.firregular, "List extremes", 0, 90, ListExtremes);
    p.bcomplete = button(w.firregular, "Complete design", 114, 90, Complete);
    p.bhelpirr = button(w.firregular, "?", 250, 0, HelpIrregular);
}

void create_biquad(Windows& w, Panels& p)
{
    w.fbiquad = frame("Pole-Zero pairing/order", 7, 24, 445, 177);
    w.cbiquad = XV_CREATE(w.fbiquad, CANVAS, XV_Y, 15, PANEL_NOTIFY_PROC, NotifyBiquads,
                          WIN_EVENT_PROC, EventsBiquads, 0);
    p.bbiquad = button(w.fbiquad, "Design biquads", 0, 0, DesignBiquads);
    p.bhelpbiquad = button(w.fbiquad, "?", 125, 0, HelpBiquad);
    p.bautobiquad = button(w.fbiquad, "Auto", 150, 0, AutoPairBiquads);
    // Created last, so the controls before it keep their places.
    p.tmultiplierformat = XV_CREATE(w.fbiquad, PANEL_TEXT, XV_LABEL, "Multipliers in", XV_X, 200, XV_Y, 0,
                                    PANEL_VALUE_DISPLAY_LENGTH, 8, PANEL_NOTIFY_PROC, ChangeMultiplierFormat, 0);
}

void create_circuit(Windows& w)
{
    w.fcircuit = XV_CREATE(nullptr, FRAME, XV_LABEL, "Digital biquad structure", XV_WIDTH, 496, XV_HEIGHT, 168,
                           FRAME_SHOW_RESIZE_CORNER, 0, 0);
    w.mcircuit = XV_CREATE(w.fcircuit, PANEL_MESSAGE, PANEL_MESSAGE_IMAGE, 1, XV_LABEL, "biquad.bmp", 0);
}

}  // namespace

// Beside the pole-zero window, so that both can be read at once.
void create_time_response(Windows& w)
{
    w.ftimeplot = frame("Time response", 240, 0, 399, 259);
    w.ctimeplot = XV_CREATE(w.ftimeplot, CANVAS, WIN_FOREGROUND_COLOR, 15, WIN_BACKGROUND_COLOR, 0, PANEL_NOTIFY_PROC,
                            NotifyTime, WIN_EVENT_PROC, EventsTime, WIN_MENU, w.menu1, 0);
}

void create_layout()
{
    Windows& w = windows();
    Panels& p = panels();
    create_menu(w);
    create_main_frame(w);
    create_messages(w);
    create_approximation(w, p);
    create_limits(w, p);
    create_roots(w);
    create_parameters(w, p);
    create_precision(w, p);
    create_irregular(w, p);
    create_biquad(w, p);
    create_circuit(w);
    create_time_response(w);
}

namespace {

void release_object(xv_object* o)
{
    if (o->type == FRAME && o->save_area)
        freefiguremem(o->save_area);
    if ((o->type == PANEL_MESSAGE || o->type == PANEL_BUTTON) && o->image)
        freefiguremem(o->image);
    if (o->type == TTY)
        delete[] o->buffer;
    delete o;
}

}  // namespace

void release_layout(Session& session)
{
    Windows& w = session.windows;
    for (xv_object* frame : {w.ffrequency, w.fmessages, w.fapproximation, w.fbplimits, w.fbrlimits, w.flplimits,
                             w.fhplimits, w.froots, w.fparameters, w.fprecision, w.firregular, w.fbiquad, w.fcircuit,
                             w.ftimeplot})
        for (xv_object* o = frame; o;) {
            xv_object* next = o->next;
            release_object(o);
            o = next;
        }
    delete w.menu1;
    session.windows = {};
    session.panels = {};
}

}  // namespace shell
