#pragma once
// The notify procedures of the control panels, the main menu and the notice. Each takes
// the object that triggered it; only OpenFrequency and AdjustTitle look at it.
#include "xview/xview.h"

namespace shell {

using xview::xv_object;

// Approximation window.
void InvalidateDesign(xv_object* object);
void ProcessPolynomial(xv_object* object);
void ProcessInverse(xv_object* object);
void ProcessRational(xv_object* object);
// With nullptr (the main menu) the limits window changes but the design stays valid.
void OpenFrequency(xv_object* object);
void SelectDesign(xv_object* object);
void AdjustTitle(xv_object* object);
// "Min": puts the least order that meets the mask into the order field and designs it.
void ApplyMinimumOrder(xv_object* object);
// AdjustTitle's work; false, after a "* " line, when the title was refused and the
// design keeps its own.
bool take_title(xv_object* field);

// Frequency-limits and frequency-response parameter windows.
void InvalidateFrequency(xv_object* object);
void ApplyParameters(xv_object* object);
void ProcessfLP(xv_object* object);
void ProcessfHP(xv_object* object);
void ProcessfBP(xv_object* object);
void Processfbr(xv_object* object);

// Irregular filter specifications.
void Npx(xv_object* object);
void Npy(xv_object* object);
void Ntchangefx(xv_object* object);
void Ntchangefy(xv_object* object);
void Changefx(xv_object* object);
void Changefy(xv_object* object);
void ChangeAx(xv_object* object);
void ChangeAy(xv_object* object);
void ListExtremes(xv_object* object);
void Complete(xv_object* object);
void HelpIrregular(xv_object* object);

// Pole-Zero pairing/order window: the format the multipliers listing rounds to, its
// "Fixed point:" report then following the listing.
void ChangeMultiplierFormat(xv_object* object);

// Main menu.
void ProcessMenu1(xv_object* menu);

}  // namespace shell
