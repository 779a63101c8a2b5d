#include "design/design.h"

#include <cstdio>

#include "design/defaults.h"
#include "messages/messages.h"

namespace design {

using messages::XPRINTF;

Design filter[kTableSize];
int16_t inuse = 0;
int16_t ndesigns = 0;
int16_t frequency_valid = 0;

namespace {

// The curve buffers are obtained once and belong to their record for the whole run.
long double curve_storage[kTableSize][3][kCurvePoints];

void set_unit(numeric::Polynomial& p)
{
    p = numeric::Polynomial{};
    p.cte = 1;
    p.a[0] = 1;
}

}  // namespace

void PrepareDesignTable()
{
    for (int i = 0; i < kTableSize; ++i) {
        Design& d = filter[i];
        d = Design{};
        std::snprintf(d.title, sizeof d.title, "%s%d", kDefaults.title_stem, i + 1);
        d.type = kDefaults.type;
        d.polynomial = kDefaults.polynomial;
        d.order = kDefaults.order;
        d.anadig = kDefaults.domain;
        d.sampling = kDefaults.sampling;
        for (numeric::Polynomial* p : {&d.Es, &d.Ps, &d.Fs, &d.Ez, &d.Pz, &d.Fz})
            set_unit(*p);
        d.normalization = 1;
        d.gain = curve_storage[i][0];
        d.phase = curve_storage[i][1];
        d.delay = curve_storage[i][2];
        d.Amax = kDefaults.amax;
        d.Amin = kDefaults.amin;
    }
    inuse = 0;
    ndesigns = kTableSize - 1;
    frequency_valid = 0;
}

void InvalidateDesign()
{
    filter[inuse].designed = 0;
    filter[inuse].biquadsdesigned = 0;
    frequency_valid = 0;
    XPRINTF("Design cleared\n");
}

const char* approximation_name(const Design& d)
{
    if (d.polynomial == kButterworth)
        return "Butterworth";
    if (d.polynomial == kChebyshev)
        return "Chebyshev";
    if (d.inverse == kInverseChebyshev)
        return "inverse Chebyshev";
    if (d.rational == kElliptic)
        return "elliptic";
    if (d.rational == kIrregular)
        return "irregular";
    return "imported";
}

}  // namespace design
