#pragma once
// The state of the shell: every window and control of the layout, the notice, and what
// the menu, the design files and the batch designer remember between two events. A
// running program owns one (shell::Application); the panel callbacks and the carried-over
// routines work on the one session() returns.
#include <cstdint>
#include <string>

#include "approx/panel.h"
#include "design/design.h"
#include "xview/xview.h"

namespace shell {

using xview::xv_object;

// The frames, their canvases and the main menu, each under its own name.
struct Windows {
    // Main menu, on every frame but the biquad-structure picture and on both canvases.
    xv_object* menu1 = nullptr;
    // Main frame and its frequency-response canvas.
    xv_object *ffrequency = nullptr, *cfrequency = nullptr;
    // Messages.
    xv_object *fmessages = nullptr, *tty1 = nullptr;
    xv_object* fapproximation = nullptr;
    // The four frequency-limits windows, which share one place on the screen.
    xv_object *fbplimits = nullptr, *fbrlimits = nullptr, *flplimits = nullptr, *fhplimits = nullptr;
    // Poles and zeros.
    xv_object *froots = nullptr, *croots = nullptr;
    xv_object* fparameters = nullptr;
    xv_object* fprecision = nullptr;
    xv_object* firregular = nullptr;
    // Biquad cascade pairing and its table.
    xv_object *fbiquad = nullptr, *cbiquad = nullptr;
    // Biquad structure picture.
    xv_object *fcircuit = nullptr, *mcircuit = nullptr;
    // Time response.
    xv_object *ftimeplot = nullptr, *ctimeplot = nullptr;
};

// The controls of the panels: choices, text fields, buttons and notes.
struct Panels {
    // Approximation window.
    xv_object *stype = nullptr, *spolynomial = nullptr, *sinverse = nullptr, *srational = nullptr;
    xv_object *tnumber = nullptr, *torder = nullptr, *sanadig = nullptr, *tsampling = nullptr;
    xv_object *tamin = nullptr, *tamax = nullptr, *ttitle = nullptr;
    xv_object *bapplyapprox = nullptr, *bminorder = nullptr, *mimported = nullptr;
    // The four frequency-limits windows.
    xv_object *tbpf1 = nullptr, *tbpf2 = nullptr, *tbpf3 = nullptr, *tbpf4 = nullptr, *bapplyfBP = nullptr;
    xv_object *tbrf1 = nullptr, *tbrf2 = nullptr, *tbrf3 = nullptr, *tbrf4 = nullptr, *bapplyfbr = nullptr;
    xv_object *tlpf1 = nullptr, *tlpf2 = nullptr, *bapplyflp = nullptr;
    xv_object *thpf1 = nullptr, *thpf2 = nullptr, *bapplyfhp = nullptr;
    // Frequency response parameters.
    xv_object *twmin = nullptr, *twmax = nullptr, *tgmin = nullptr, *tgmax = nullptr;
    xv_object *slog = nullptr, *sHertz = nullptr, *tdmin = nullptr, *tdmax = nullptr;
    xv_object *splot = nullptr, *tsegmf = nullptr, *scolor = nullptr, *sfunction = nullptr;
    xv_object* bapplyparameters = nullptr;
    // Precision control.
    xv_object *timax = nullptr, *ttolr = nullptr, *ttolrmax = nullptr, *tikmax = nullptr, *ttolo = nullptr;
    // Irregular filter specifications.
    xv_object *tpx = nullptr, *tpy = nullptr, *tchangefx = nullptr, *tfxto = nullptr, *tchangeAx = nullptr;
    xv_object *tchangefy = nullptr, *tfyto = nullptr, *tchangeAy = nullptr;
    xv_object *blistf = nullptr, *bcomplete = nullptr, *bhelpirr = nullptr;
    // Biquad cascade pairing; "Auto" pairs without the user.
    xv_object *bbiquad = nullptr, *bhelpbiquad = nullptr, *bautobiquad = nullptr;
    // The number format the multipliers listing rounds to (empty: exact).
    xv_object* tmultiplierformat = nullptr;
};

// The modal yes/no box. Its frame and buttons exist only while it is shown.
struct Notice {
    xv_object *fnotice = nullptr, *btyes = nullptr, *btno = nullptr;
    int16_t notice_answer = 0;   // 1 yes, 0 no
};

struct Session {
    Windows windows;
    Panels panels;
    Notice notice;
    // The user has confirmed "Quit?".
    bool confirmed = false;
    // What each record was when it was last saved in or opened from a design file; empty
    // for one never saved.
    std::string saved_as[design::kTableSize];
    // What the multiplier format field held last, for a refusal to put back.
    std::string multiplier_format;
    // The batch designer's watch on the irregular-filter window: the hooks it stands in
    // front of, and whether "Design" opened the window.
    approx::IrregularPanelHooks shell_hooks;
    bool opened = false;
    // The design file last handed to the web page, and whether "Quit?" then named changed designs.
    std::string shared;
    bool shared_changed = false;
};

// The session of the program running on this thread; outside any SessionScope, one the
// thread keeps for itself (the one a test program starts up).
Session& session();

// Shorthands for the session's windows and controls, as the call sites name them.
inline Windows& windows() { return session().windows; }
inline Panels& panels() { return session().panels; }

// Gives the calls made during its life the caller's session, and gives the previous one
// back at its end.
class SessionScope {
public:
    explicit SessionScope(Session& session);
    ~SessionScope();
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

private:
    Session* outer_;
};

}  // namespace shell
