#include "shell/web_link.h"

#include <string>

#include "design/design_file.h"
#include "design/table.h"
#include "shell/design_file_menu.h"
#include "shell/design_file_steps.h"
#include "shell/session.h"

// The page's side (assets/web/library.js).
extern "C" void web_share_design(const char* design_file, int changed);

namespace shell {

void share_design_with_page()
{
    std::string& shared = session().shared;
    bool& shared_changed = session().shared_changed;
    // Only a completed design is one a link can complete again; until the next one the
    // link keeps the last.
    std::string text = shared;
    if (design::current().designed)
        text = design::design_file_text(capture_design_file());
    const bool changed = quit_question() != "Quit?";
    if (text == shared && changed == shared_changed)
        return;
    shared = std::move(text);
    shared_changed = changed;
    web_share_design(shared.c_str(), changed ? 1 : 0);
}

}  // namespace shell
