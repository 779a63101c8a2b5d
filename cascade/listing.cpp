/*
 * Prints the cascade in two passes over the sections, first roots and gains, then coefficients. A
 * section stores the numbers of its roots, not their values, so these are looked up in the
 * design's pole and zero lists.
 */
#include "cascade/listing.h"
#include "messages/messages.h"

namespace cascade {

using messages::XPRINTF;

void ListBiquads(design::Design* d)
{
    XPRINTF("Realization in cascade of biquads:\n");
    for (int i = 1; i <= d->nbiquads; ++i) {
        const design::Section& s = d->biquad[i];
        XPRINTF("Section %d:\n", i);
        // Number 0 marks an empty slot, so a section with a single pole prints one pole line.
        for (int l = 0; l < 2; ++l)
            if (s.pole[l] != 0)
                XPRINTF("  Pole: %Lg %Lgj\n", d->poles.re[s.pole[l]], d->poles.im[s.pole[l]]);
        for (int l = 0; l < 2; ++l)
            if (s.zero[l] != 0)
                XPRINTF("  Zero: %Lg %Lgj\n", d->tzeros.re[s.zero[l]], d->tzeros.im[s.zero[l]]);
        XPRINTF("  Gain: %Lg\n", s.gain);
    }
    XPRINTF("Biquad coefficients:\n");
    for (int i = 1; i <= d->nbiquads; ++i) {
        const design::Section& s = d->biquad[i];
        XPRINTF("Section %d:\nb2%d %20.15Lf\nb1%d %20.15Lf\nb0%d %20.15Lf\n"
                "a2%d %20.15Lf\na1%d %20.15Lf\na0%d %20.15Lf\n",
                i, i, s.b2, i, s.b1, i, s.b0, i, s.a2, i, s.a1, i, s.a0);
    }
}

}  // namespace cascade
