#pragma once
// Every window and control of the program, each held in a global of its own name, and
// the code that creates them all in their fixed order. Creation draws nothing: opening
// windows is a separate step, so tests and the batch designer build the same objects on
// the headless device and set their values.
#include "xview/xview.h"

namespace shell {

using xview::xv_object;

// Main menu, on every frame but the biquad-structure picture and on both canvases.
extern xv_object* menu1;

// Main frame and its frequency-response canvas.
extern xv_object *ffrequency, *cfrequency;

// Messages.
extern xv_object *fmessages, *tty1;

// Approximation window.
extern xv_object* fapproximation;
extern xv_object *stype, *spolynomial, *sinverse, *srational, *tnumber, *torder, *sanadig;
extern xv_object *tsampling, *tamin, *tamax, *ttitle, *bapplyapprox, *bminorder, *mimported;

// The four frequency-limits windows, which share one place on the screen.
extern xv_object *fbplimits, *tbpf1, *tbpf2, *tbpf3, *tbpf4, *bapplyfBP;
extern xv_object *fbrlimits, *tbrf1, *tbrf2, *tbrf3, *tbrf4, *bapplyfbr;
extern xv_object *flplimits, *tlpf1, *tlpf2, *bapplyflp;
extern xv_object *fhplimits, *thpf1, *thpf2, *bapplyfhp;

// Poles and zeros.
extern xv_object *froots, *croots;

// Frequency response parameters.
extern xv_object* fparameters;
extern xv_object *twmin, *twmax, *tgmin, *tgmax, *slog, *sHertz, *tdmin, *tdmax;
extern xv_object *splot, *tsegmf, *scolor, *sfunction, *bapplyparameters;

// Precision control.
extern xv_object *fprecision, *timax, *ttolr, *ttolrmax, *tikmax, *ttolo;

// Irregular filter specifications.
extern xv_object* firregular;
extern xv_object *tpx, *tpy, *tchangefx, *tfxto, *tchangeAx, *tchangefy, *tfyto, *tchangeAy;
extern xv_object *blistf, *bcomplete, *bhelpirr;

// Biquad cascade pairing; "Auto" pairs without the user.
extern xv_object *fbiquad, *cbiquad, *bbiquad, *bhelpbiquad, *bautobiquad;
// The number format the multipliers listing rounds to (empty: exact).
extern xv_object* tmultiplierformat;

// Biquad structure picture.
extern xv_object *fcircuit, *mcircuit;

// Time response.
extern xv_object *ftimeplot, *ctimeplot;

// Creates the menu and every object above, in the order shell/layout.cpp lists them; the
// design selector's maximum follows ndesigns, so the table is prepared first.
void create_layout();

}  // namespace shell
