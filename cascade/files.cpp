/*
 * Writes the cascade as text: the number of sections, the normalization (1 unless the design is
 * continuous), then six named coefficients per section. The whole text is gathered in a
 * design::TextFile and passed to save_text once, after the last section.
 */
#include "cascade/files.h"

#include <cmath>
#include <cstdio>

#include "design/files.h"
#include "messages/messages.h"

namespace cascade {

using messages::XPRINTF;

namespace {

bool finite_coefficients(const design::Section& s)
{
    for (long double v : {s.b2, s.b1, s.b0, s.a2, s.a1, s.a0})
        if (!std::isfinite(v))
            return false;
    return true;
}

}  // namespace

void SaveBiquads(design::Design* d)
{
    design::TextFile file;
    file.add("NB %d\n", d->nbiquads);
    file.add("NO %20.15Lg\n", d->anadig == design::kContinuous ? d->normalization : 1.0L);
    for (int i = 1; i <= d->nbiquads; ++i) {
        const design::Section& s = d->biquad[i];
        if (!finite_coefficients(s)) {
            char reason[64];
            std::snprintf(reason, sizeof reason, "section %d has a coefficient that is not a number", i);
            file.refuse(reason);
        }
        const char* names[] = {"b2", "b1", "b0", "a2", "a1", "a0"};
        const long double values[] = {s.b2, s.b1, s.b0, s.a2, s.a1, s.a0};
        // The section number is joined to the name, so section 2 gives b22, b12, b02, a22, a12 and
        // a02.
        for (int k = 0; k < 6; ++k)
            file.add("%s%d %s\n", names[k], i, design::file_number(values[k]).c_str());
    }
    design::save_text(d->title, "biq", file, "Biquads");
}

}  // namespace cascade
