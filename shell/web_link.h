#pragma once
// The design the web page's address holds: the current design's file, handed to the page
// whenever it has changed.
namespace shell {

// At an idle wait: gives the page the design file of the current design when that has
// changed since it was last given (and whether "Quit?" would name changed designs).
void share_design_with_page();

}  // namespace shell
