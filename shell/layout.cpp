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

namespace shell {

using namespace xview;
using design::kDefaults;
namespace words = approx::words;

xv_object* menu1;
xv_object *ffrequency, *cfrequency;
xv_object *fmessages, *tty1;
xv_object* fapproximation;
xv_object *stype, *spolynomial, *sinverse, *srational, *tnumber, *torder, *sanadig;
xv_object *tsampling, *tamin, *tamax, *ttitle, *bapplyapprox, *bminorder, *mimported;
xv_object *fbplimits, *tbpf1, *tbpf2, *tbpf3, *tbpf4, *bapplyfBP;
xv_object *fbrlimits, *tbrf1, *tbrf2, *tbrf3, *tbrf4, *bapplyfbr;
xv_object *flplimits, *tlpf1, *tlpf2, *bapplyflp;
xv_object *fhplimits, *thpf1, *thpf2, *bapplyfhp;
xv_object *froots, *croots;
xv_object* fparameters;
xv_object *twmin, *twmax, *tgmin, *tgmax, *slog, *sHertz, *tdmin, *tdmax;
xv_object *splot, *tsegmf, *scolor, *sfunction, *bapplyparameters;
xv_object *fprecision, *timax, *ttolr, *ttolrmax, *tikmax, *ttolo;
xv_object* firregular;
xv_object *tpx, *tpy, *tchangefx, *tfxto, *tchangeAx, *tchangefy, *tfyto, *tchangeAy;
xv_object *blistf, *bcomplete, *bhelpirr;
xv_object *fbiquad, *cbiquad, *bbiquad, *bhelpbiquad, *bautobiquad;
xv_object* tmultiplierformat;
xv_object *fcircuit, *mcircuit;
xv_object *ftimeplot, *ctimeplot;

namespace {

// 99 is the toolkit's own minimum height; only the two short limits windows go lower.
xv_object* frame(const char* label, int x, int y, int width, int height, int min_height = 99)
{
    return XV_CREATE(nullptr, FRAME, XV_LABEL, label, XV_X, x, XV_Y, y, XV_WIDTH, width,
                     XV_HEIGHT, height, FRAME_MIN_HEIGHT, min_height, WIN_MENU, menu1, 0);
}

// A field takes its real value as text; seventeen digits read back as the same double.
std::string real_text(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

xv_object* real_field(xv_object* parent, const char* label, int x, int y, double value, xv_proc notify)
{
    return XV_CREATE(parent, PANEL_TEXT, XV_LABEL, label, XV_X, x, XV_Y, y, PANEL_VALUE_TYPE, VALUE_REAL,
                     PANEL_REAL_VALUE, real_text(value).c_str(), PANEL_NOTIFY_PROC, notify, 0);
}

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

void create_menu()
{
    menu1 = XV_CREATE(nullptr, MENU, XV_LABEL, "Menu", MENU_STRINGS, "approximation", "frequency response",
                      "poles and zeros", "list design", "save design", "list all designs",
                      "save all designs", "design biquad cascade", "biquad multipliers",
                      "precision control", "messages", "biquad structure", "quit",
                      "export cascade", "time response", "circuit", "open design file", "save design file",
                      nullptr,
                      MENU_DEFAULT, 1, PANEL_NOTIFY_PROC, ProcessMenu1, 0);
}

void create_main_frame()
{
    ffrequency = frame("Vorin", 0, 0, platform::getmaxx(), platform::getmaxy());
    // Nothing reopens the main frame, and every later design would find it closed: the
    // user quits from the menu or the desktop window instead.
    ffrequency->closable = 0;
    cfrequency = XV_CREATE(ffrequency, CANVAS, WIN_FOREGROUND_COLOR, 15, WIN_BACKGROUND_COLOR, 0,
                           PANEL_NOTIFY_PROC, NotifyFrequency, WIN_EVENT_PROC, EventsFrequency,
                           WIN_MENU, menu1, 0);
}

void create_messages()
{
    fmessages = frame("Messages", 330, 240, 309, 239);
    tty1 = XV_CREATE(fmessages, TTY, 0);
}

void create_approximation()
{
    fapproximation = frame("Approximation", 7, 24, 445, 177);
    stype = XV_CREATE(fapproximation, PANEL_CHOICE, XV_LABEL, "Filter type", PANEL_CHOOSE_ONE, 1,
                      PANEL_CHOICE_STRINGS, "low-pass", "high-pass", "band-pass", "band-reject", nullptr,
                      PANEL_NOTIFY_PROC, OpenFrequency, 0);
    spolynomial = XV_CREATE(fapproximation, PANEL_CHOICE, XV_LABEL, "Approximation", XV_Y, 15,
                            PANEL_CHOOSE_ONE, 1, PANEL_CHOICE_STRINGS, "Butterworth", "Chebyshev", nullptr,
                            PANEL_NOTIFY_PROC, ProcessPolynomial, 0);
    sinverse = XV_CREATE(fapproximation, PANEL_CHOICE, XV_X, 104, XV_Y, 30, PANEL_CHOOSE_ONE, 1,
                         PANEL_CHOICE_STRINGS, "Inverse Chebyshev", nullptr,
                         PANEL_NOTIFY_PROC, ProcessInverse, 0);
    srational = XV_CREATE(fapproximation, PANEL_CHOICE, XV_X, 104, XV_Y, 45, PANEL_CHOOSE_ONE, 1,
                          PANEL_CHOICE_STRINGS, "Elliptic", "Irregular", nullptr,
                          PANEL_NOTIFY_PROC, ProcessRational, 0);
    tnumber = XV_CREATE(fapproximation, PANEL_TEXT, XV_LABEL, "Design #", XV_X, 310, XV_Y, 135,
                        WIN_FOREGROUND_COLOR, 4, PANEL_VALUE_DISPLAY_LENGTH, 5, PANEL_VALUE_TYPE, VALUE_INT,
                        PANEL_INT_VALUE, 1, PANEL_MIN_VALUE, 1, PANEL_MAX_VALUE, int{design::table().ndesigns},
                        PANEL_NOTIFY_PROC, SelectDesign, 0);
    torder = XV_CREATE(fapproximation, PANEL_TEXT, XV_LABEL, words::kOrder, XV_Y, 60,
                       PANEL_VALUE_DISPLAY_LENGTH, 4, PANEL_VALUE_TYPE, VALUE_INT, PANEL_MIN_VALUE, 1,
                       PANEL_MAX_VALUE, words::kMostOrder, PANEL_NOTIFY_PROC, InvalidateDesign, 0);
    sanadig = XV_CREATE(fapproximation, PANEL_CHOICE, XV_LABEL, "Time", XV_Y, 75, PANEL_CHOOSE_ONE, 1,
                        PANEL_CHOICE_STRINGS, "Continuous", "Digital bilinear", "Digital LDI", nullptr,
                        PANEL_NOTIFY_PROC, InvalidateDesign, 0);
    tsampling = XV_CREATE(fapproximation, PANEL_TEXT, XV_LABEL, words::kSampling, XV_Y, 90,
                          PANEL_VALUE_DISPLAY_LENGTH, 10, PANEL_VALUE_TYPE, VALUE_REAL,
                          PANEL_NOTIFY_PROC, InvalidateDesign, 0);
    tamin = XV_CREATE(fapproximation, PANEL_TEXT, XV_LABEL, words::kAmin, XV_Y, 105,
                      PANEL_VALUE_TYPE, VALUE_REAL, 0);
    tamax = XV_CREATE(fapproximation, PANEL_TEXT, XV_LABEL, words::kAmax, XV_Y, 120,
                      PANEL_VALUE_TYPE, VALUE_REAL, 0);
    ttitle = XV_CREATE(fapproximation, PANEL_TEXT, XV_LABEL, words::kTitle, XV_X, 80, XV_Y, 135,
                       PANEL_NOTIFY_PROC, AdjustTitle, 0);
    bapplyapprox = button(fapproximation, "Design", 0, 135, ApplyApprox);
    // Beside the order field it fills; created last so the controls before it keep their places.
    bminorder = button(fapproximation, "Min", 330, 60, ApplyMinimumOrder);
    // Beside the approximation choices, for a design none of them made.
    mimported = XV_CREATE(fapproximation, PANEL_MESSAGE, XV_X, 262, XV_Y, 45, XV_LABEL, "", 0);
}

void create_limits()
{
    fbplimits = frame("Band-Pass frequency limits", 7, 202, 319, 101);
    tbpf1 = real_field(fbplimits, words::kLowerStopbandBorder, 0, 0, kDefaults.bandpass[0], nothing);
    tbpf2 = real_field(fbplimits, words::kLowerPassbandBorder, 0, 15, kDefaults.bandpass[1], nothing);
    tbpf3 = real_field(fbplimits, words::kUpperPassbandBorder, 0, 30, kDefaults.bandpass[2], nothing);
    tbpf4 = real_field(fbplimits, words::kUpperStopbandBorder, 0, 45, kDefaults.bandpass[3], nothing);
    bapplyfBP = button(fbplimits, "Apply", 0, 62, ProcessfBP);

    fbrlimits = frame("Band-Reject frequency limits", 7, 202, 319, 100);
    tbrf1 = real_field(fbrlimits, words::kLowerPassbandBorder, 0, 0, kDefaults.bandreject[0], nothing);
    tbrf2 = real_field(fbrlimits, words::kLowerStopbandBorder, 0, 15, kDefaults.bandreject[1], nothing);
    tbrf3 = real_field(fbrlimits, words::kUpperStopbandBorder, 0, 30, kDefaults.bandreject[2], nothing);
    tbrf4 = real_field(fbrlimits, words::kUpperPassbandBorder, 0, 45, kDefaults.bandreject[3], nothing);
    bapplyfbr = button(fbrlimits, "Apply", 0, 60, Processfbr);

    flplimits = frame("Low-Pass filter frequency limits", 7, 202, 319, 69, 27);
    tlpf1 = real_field(flplimits, words::kPassbandBorder, 0, 0, kDefaults.lowpass[0], nothing);
    tlpf2 = real_field(flplimits, words::kStopbandBorder, 0, 15, kDefaults.lowpass[1], nothing);
    bapplyflp = button(flplimits, "Apply", 0, 30, ProcessfLP);

    fhplimits = frame("High-Pass filter frequency limits", 7, 202, 319, 70, 27);
    thpf1 = real_field(fhplimits, words::kStopbandBorder, 0, 0, kDefaults.highpass[0], nothing);
    thpf2 = real_field(fhplimits, words::kPassbandBorder, 0, 15, kDefaults.highpass[1], nothing);
    bapplyfhp = button(fhplimits, "Apply", 0, 30, ProcessfHP);
}

void create_roots()
{
    froots = frame("Poles and Zeros", 0, 259, 354, 239);
    // Narrower, the square plot and its readout could not both fit beside the labels.
    froots->min_width = 200;
    croots = XV_CREATE(froots, CANVAS, WIN_FOREGROUND_COLOR, 15, WIN_BACKGROUND_COLOR, 0,
                       PANEL_NOTIFY_PROC, NotifyRoots, WIN_EVENT_PROC, EventsRoots, WIN_MENU, menu1, 0);
}

xv_object* parameter_field(const char* label, int y, double value, xv_proc notify)
{
    return XV_CREATE(fparameters, PANEL_TEXT, XV_LABEL, label, XV_Y, y, PANEL_VALUE_DISPLAY_LENGTH, 20,
                     PANEL_VALUE_TYPE, VALUE_REAL, PANEL_REAL_VALUE, real_text(value).c_str(), PANEL_NOTIFY_PROC,
                     notify, 0);
}

xv_object* parameter_choice(const char* label, int y, const char* first, const char* second, int value,
                            xv_proc notify)
{
    return XV_CREATE(fparameters, PANEL_CHOICE, XV_LABEL, label, XV_Y, y, PANEL_CHOOSE_ONE, 1,
                     PANEL_CHOICE_STRINGS, first, second, nullptr, PANEL_CHOICE_VALUE, value,
                     PANEL_NOTIFY_PROC, notify, 0);
}

void create_parameters()
{
    fparameters = frame("Frequency response parameters", 314, 39, 319, 219);
    twmin = parameter_field("Minimum frequency", 0, kDefaults.wmin, InvalidateFrequency);
    twmax = parameter_field("Maximum frequency", 15, kDefaults.wmax, InvalidateFrequency);
    tgmin = parameter_field("Minimum gain (dB)", 30, kDefaults.gmin, nothing);
    tgmax = parameter_field("Maximum gain (dB)", 45, kDefaults.gmax, nothing);
    slog = parameter_choice("Frequency scale", 90, "linear", "logarithmic", kDefaults.scale,
                            InvalidateFrequency);
    sHertz = parameter_choice("Frequency unit ", 105, "Hz", "rd/s", kDefaults.unit, InvalidateFrequency);
    tdmin = parameter_field("Minimum delay (s)", 60, kDefaults.dmin, nothing);
    tdmax = parameter_field("Maximum delay (s)", 76, kDefaults.dmax, nothing);
    splot = XV_CREATE(fparameters, PANEL_CHOICE, XV_LABEL, "Plot", XV_Y, 120, PANEL_CHOICE_STRINGS, "grid",
                      "limits", "phase", "delay", nullptr, PANEL_CHOICE_VALUE, int{kDefaults.plot}, 0);
    tsegmf = XV_CREATE(fparameters, PANEL_TEXT, XV_LABEL, "Segments in the plots", XV_Y, 135,
                       PANEL_VALUE_DISPLAY_LENGTH, 6, PANEL_VALUE_TYPE, VALUE_INT,
                       PANEL_INT_VALUE, int{kDefaults.segments}, PANEL_MIN_VALUE, 1, PANEL_MAX_VALUE, 399,
                       PANEL_NOTIFY_PROC, InvalidateFrequency, 0);
    scolor = parameter_choice("Color curves", 150, "by type", "by design", kDefaults.colour, nothing);
    sfunction = parameter_choice("Function to plot", 165, "1/H(jw)", "1/K(jw)", kDefaults.function,
                                 InvalidateFrequency);
    bapplyparameters = button(fparameters, "Apply", 0, 180, ApplyParameters);
}

void create_precision()
{
    const numeric::Precision precision;
    fprecision = frame("Precision control parameters", 0, 0, 319, 100);
    timax = int_field(fprecision, words::kTimax, 0, 5, precision.timax, words::kLeastIterations, nothing);
    ttolr = real_field(fprecision, words::kTtolr, 0, 15, precision.ttolr, nothing);
    ttolrmax = real_field(fprecision, words::kTtolrmax, 0, 30, precision.ttolrmax, nothing);
    tikmax = int_field(fprecision, words::kTikmax, 45, 5, precision.tikmax, words::kLeastIterations, nothing);
    ttolo = real_field(fprecision, words::kTtolo, 0, 60, precision.ttolo, nothing);
}

void create_irregular()
{
    firregular = frame("Irregular filter specifications", 56, 63, 278, 129);
    tpx = int_field(firregular, words::kRootsX, 0, 5, 0, 0, Npx);
    tpy = int_field(firregular, words::kRootsY, 15, 5, 0, 0, Npy);
    tchangefx = int_field(firregular, words::kChangeFx, 30, 4, 1, 1, Ntchangefx);
    tfxto = real_field(firregular, words::kPeakTo, 112, 30, 0, Changefx);
    tchangeAx = real_field(firregular, "Passband att(dB)", 0, 45, 0, ChangeAx);
    tchangefy = int_field(firregular, words::kChangeFy, 60, 4, 1, 1, Ntchangefy);
    tfyto = real_field(firregular, words::kPeakTo, 112, 60, 0, Changefy);
    tchangeAy = real_field(firregular, "Stopband att(dB)", 0, 75, 0, ChangeAy);
    blistf = button(firregular, "List extremes", 0, 90, ListExtremes);
    bcomplete = button(firregular, "Complete design", 114, 90, Complete);
    bhelpirr = button(firregular, "?", 250, 0, HelpIrregular);
}

void create_biquad()
{
    fbiquad = frame("Pole-Zero pairing/order", 7, 24, 445, 177);
    cbiquad = XV_CREATE(fbiquad, CANVAS, XV_Y, 15, PANEL_NOTIFY_PROC, NotifyBiquads,
                        WIN_EVENT_PROC, EventsBiquads, 0);
    bbiquad = button(fbiquad, "Design biquads", 0, 0, DesignBiquads);
    bhelpbiquad = button(fbiquad, "?", 125, 0, HelpBiquad);
    bautobiquad = button(fbiquad, "Auto", 150, 0, AutoPairBiquads);
    // Created last, so the controls before it keep their places.
    tmultiplierformat = XV_CREATE(fbiquad, PANEL_TEXT, XV_LABEL, "Multipliers in", XV_X, 200, XV_Y, 0,
                                  PANEL_VALUE_DISPLAY_LENGTH, 8, PANEL_NOTIFY_PROC, ChangeMultiplierFormat, 0);
}

void create_circuit()
{
    fcircuit = XV_CREATE(nullptr, FRAME, XV_LABEL, "Digital biquad structure", XV_WIDTH, 496, XV_HEIGHT, 168,
                         FRAME_SHOW_RESIZE_CORNER, 0, 0);
    mcircuit = XV_CREATE(fcircuit, PANEL_MESSAGE, PANEL_MESSAGE_IMAGE, 1, XV_LABEL, "biquad.bmp", 0);
}

}  // namespace

// Beside the pole-zero window, so that both can be read at once.
void create_time_response()
{
    ftimeplot = frame("Time response", 240, 0, 399, 259);
    ctimeplot = XV_CREATE(ftimeplot, CANVAS, WIN_FOREGROUND_COLOR, 15, WIN_BACKGROUND_COLOR, 0, PANEL_NOTIFY_PROC, NotifyTime,
                      WIN_EVENT_PROC, EventsTime, WIN_MENU, menu1, 0);
}

void create_layout()
{
    create_menu();
    create_main_frame();
    create_messages();
    create_approximation();
    create_limits();
    create_roots();
    create_parameters();
    create_precision();
    create_irregular();
    create_biquad();
    create_circuit();
    create_time_response();
}

}  // namespace shell
