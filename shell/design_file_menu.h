#pragma once
// "open design file" and "save design file": TITLE.vorin of the title field, for the
// current design; and what "Quit?" says of designs changed since they were saved.
#include <cstdint>
#include <string>

namespace shell {

// Refused with one "* " line, and nothing changed, for a file that cannot be read or is
// not a design file this program reads; otherwise the design it describes is completed.
void open_design_file();
void save_design_file();

// A file the host was handed (the web page's "Open design..." or a drop): a design file,
// or coefficients to import. Its name without the ending becomes the title, so "save
// design file" writes it back under its own name.
void open_handed_file(const char* path);

// The design in slot index now counts as saved as it stands.
void note_design_saved(int16_t index);
// A design table prepared afresh has nothing saved.
void forget_saved_designs();
// "Quit?", with the designs changed since they were last saved in a design file.
std::string quit_question();

}  // namespace shell
