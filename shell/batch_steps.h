#pragma once
// The steps of one batch design, each the work of one window.
#include "shell/batch_export.h"
#include "plots/time_response.h"
#include "shell/batch_options.h"

namespace shell {

// Fills the Approximation, limits, frequency-response parameter and precision windows;
// false when the title was refused.
bool set_panels(const BatchOptions& options);

// The panels from the options, then "Design" (or "Min") and the irregular-filter window.
// False when the title or a value for the irregular-filter window was refused, or when
// --save would find the title unusable as a file name only after the other outputs.
bool design_filter(const BatchOptions& options);
// Through the main menu's "design biquad cascade" and the pairing window: a design
// file's pairing is kept and its cascade designed again when it was, otherwise "Auto"
// when the options ask for a cascade. False when a cascade was asked for and not designed.
bool design_cascade(const BatchOptions& options);

// Called before "Design": notes whether it opens the irregular-filter window.
void watch_irregular_editor();
// The irregular-filter window after "Design": root counts at zero, then the peak
// values or their attenuations, then "Complete design". Does nothing unless "Design"
// opened that window; false when a value was refused (the design goes on without it).
bool edit_irregular(const BatchOptions& options);

// The exports; false, after one "* " line, when the file was not written.
// True when there is a completed design to write into path; else one "* " line says so.
bool designed_for(const char* path);
// The response table, with the quantised cascade's columns when --quantize asks.
bool write_response(const char* path, const BatchOptions& options, const CascadeExport& exported);
bool write_frequency_picture(const char* path);
bool write_roots_picture(const char* path);
// The impulse or step response as "t,value" (seconds) or "n,value" (samples) lines after
// that header; the window "time response" as drawn for the current design.
bool write_time_response(const char* path, plots::TimeKind kind, const BatchOptions& options);
bool write_time_picture(const char* path);

}  // namespace shell
