#include "cascade/export_command.h"

#include "cascade/export.h"
#include "cascade/export_files.h"
#include "cascade/scaling.h"

namespace cascade {

void ExportCascade(design::Design* d)
{
    ExportedCascade c;
    if (!export_cascade(*d, c))
        return;
    if (c.digital)
        report_scaling(Scaling::linf, apply_scaling(c, Scaling::linf));
    const char* rounding = "exact, 17 significant digits";
    // The three files are replaced together or not at all.
    design::SaveSet together;
    design::save_text(d->title, "sos.csv", sos_csv(*d, c, rounding), "Cascade for scipy");
    design::save_text(script_name(d->title).c_str(), "m", matlab_script(*d, c, rounding), "Cascade for MATLAB/Octave");
    design::TextFile header;
    if (c.digital && c_header(*d, c, CFormat::df2t_f32, header))
        design::save_text(d->title, "h", header, "Cascade for CMSIS-DSP");
}

}  // namespace cascade
