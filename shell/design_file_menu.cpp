#include "shell/design_file_menu.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "design/coefficient_import.h"
#include "design/design_file.h"
#include "design/table.h"
#include "design/text_file.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "shell/batch_steps.h"
#include "shell/callbacks.h"
#include "shell/design_file_steps.h"
#include "shell/layout.h"
#include "shell/notice.h"

namespace shell {

using messages::XPRINTF;
using messages::XREFUSE;

namespace {

// Everything of a record a design file keeps, as text: two records that give the same
// text would save the same file.
std::string fingerprint(const design::Design& d)
{
    std::string text;
    char line[160];
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        text += line;
    };
    add("%s|%d %d %d %d %d %d|%La %La %La|", d.title, d.type, d.polynomial, d.inverse, d.rational, d.order,
        d.anadig, d.sampling, d.Amax, d.Amin);
    add("%d %d %d|", d.n, d.nx, d.ny);
    for (int i = 1; i <= 20; ++i)
        add("%La %La ", d.fx[i], d.fy[i]);
    add("|%d %d|", d.designed, d.biquadsdesigned);
    if (!d.designed)
        return text;
    for (int i = 1; i <= d.npoles; ++i)
        add("%La %La ", d.poles.re[i], d.poles.im[i]);
    for (int i = 1; i <= d.nzeros; ++i)
        add("%La %La ", d.tzeros.re[i], d.tzeros.im[i]);
    for (int k = 1; k <= d.nbiquads && k <= design::kMaxSections; ++k) {
        const design::Section& s = d.biquad[k];
        add("%d %d %d %d ", s.pole[0], s.pole[1], s.zero[0], s.zero[1]);
    }
    return text;
}

// A design never saved counts as changed once it has been completed.
bool changed(int index)
{
    const design::Design& d = design::table().filter[index];
    const std::string& saved_as = session().saved_as[index];
    return saved_as.empty() ? d.designed != 0 : fingerprint(d) != saved_as;
}

// The panels take the file's values as if typed (the title stays the one the file was
// found by), the design starts afresh, and "Design" completes it.
void open_into_current(const design::DesignFile& file, const char* name)
{
    const Windows& w = windows();
    BatchOptions o;
    options_from_design_file(file, o);
    o.title = panels().ttitle->text_value;
    design::Design& d = design::current();
    d.designed = 0;
    d.biquadsdesigned = 0;
    design::table().frequency_valid = 0;
    XPRINTF("Opening %s\n", name);
    design_filter(o);
    design_cascade(o);
    check_against_file(file, name);
    for (xv_object* window : {w.fparameters, w.fprecision, w.fbiquad})
        xview::redraw_in_place(window);
    const int16_t ending = xview::toolkit().xv_end;
    xview::close_window(w.fapproximation);
    xview::open_window(w.fapproximation);
    xview::toolkit().xv_end = ending;
    OpenFrequency(nullptr);
    note_design_saved(design::table().inuse);
}

}  // namespace

void open_design_file()
{
    const char* title = panels().ttitle->text_value;
    if (!design::usable_base_name(title))
        return;
    const std::string name = std::string(title) + ".vorin";
    design::DesignFile file;
    std::string reason;
    if (!design::load_design_file(name.c_str(), file, reason)) {
        XREFUSE("%s\n", reason.c_str());
        return;
    }
    open_into_current(file, name.c_str());
}

void open_handed_file(const char* path)
{
    const Panels& p = panels();
    if (session().notice.fnotice) {
        XREFUSE("%s was not opened: the notice waits for an answer\n", path);
        return;
    }
    std::string stem = path;
    for (const char* ending : {".vorin", ".sos.csv", ".ps", ".es", ".pz", ".ez"})
        if (stem.size() > std::strlen(ending) && stem.ends_with(ending)) {
            stem.resize(stem.size() - std::strlen(ending));
            break;
        }
    // Coefficients bring no windows of their own: the panels stay as they are.
    design::DesignFile file = capture_design_file();
    std::string reason;
    const bool loaded = design::names_coefficients(path) ? design::import_coefficients(path, file, reason)
                                                         : design::load_design_file(path, file, reason);
    if (!loaded) {
        XREFUSE("%s\n", reason.c_str());
        return;
    }
    std::snprintf(p.ttitle->text_value, sizeof p.ttitle->text_value, "%s", stem.c_str());
    if (take_title(p.ttitle))
        open_into_current(file, path);
}

void save_design_file()
{
    const design::DesignFile f = capture_design_file();
    design::TextFile file;
    file.add_bytes(design::design_file_text(f));
    if (design::save_text(panels().ttitle->text_value, "vorin", file, "Design"))
        note_design_saved(design::table().inuse);
}

void note_design_saved(int16_t index) { session().saved_as[index] = fingerprint(design::table().filter[index]); }

void forget_saved_designs()
{
    for (std::string& saved : session().saved_as)
        saved.clear();
}

std::string quit_question()
{
    std::string numbers;
    int count = 0;
    for (int k = 0; k <= design::table().ndesigns; ++k)
        if (changed(k)) {
            numbers += (count ? ", " : "") + std::to_string(k + 1);
            ++count;
        }
    if (count == 0)
        return "Quit?";
    if (count == 1)
        return "Quit? Design " + numbers + " was changed since it was last saved";
    return "Quit? Designs " + numbers + " were changed since they were last saved";
}

}  // namespace shell
