#include "approx/listing.h"

#include <cmath>

#include "approx/z_root_reading.h"
#include "design/design.h"
#include "messages/messages.h"

namespace approx {

using messages::XPRINTF;

void list_coefficients(const char* name, const long double* a, int16_t degree, long double cte)
{
    // A listing of forty values read by nobody is forty calls for nothing.
    if (!messages::messages_wanted())
        return;
    XPRINTF("Polynomial %s:\n", name);
    for (int i = 0; i <= degree; ++i)
        XPRINTF("a(%d): %Lg\n", i, a[i]);
    XPRINTF("cte: %Lg\n", cte);
}

namespace {

void list_values(const char* name, const long double* re, const long double* im, int16_t count)
{
    XPRINTF("Roots of %s:\n", name);
    for (int i = 1; i <= count; ++i)
        XPRINTF("x(%2d):%Lg %Lgj\n", i, re[i], im[i]);
}

}  // namespace

void list_roots(const char* name, const long double* re, const long double* im, int16_t count)
{
    if (!messages::messages_wanted())
        return;
    list_values(name, re, im, count);
    // Once per conjugate pair, never for real or purely imaginary roots.
    for (int i = 1; i <= count; ++i) {
        if (im[i] > 1e-12L && std::fabs(re[i]) > 1e-12L) {
            const long double w = std::sqrt(re[i] * re[i] + im[i] * im[i]);
            XPRINTF("w,Q(%2d):%Lg %Lg\n", i, w, -w / (2 * re[i]));
        }
    }
}

void list_z_roots(const char* name, const long double* re, const long double* im, int16_t count, int16_t anadig,
                  long double fs)
{
    if (!messages::messages_wanted())
        return;
    list_values(name, re, im, count);
    for (int i = 1; i <= count; ++i) {
        if (!(im[i] > 1e-12L))
            continue;
        const ZRootReading r = read_z_root({re[i], im[i]}, anadig, fs);
        XPRINTF("|z|,angle(%2d):%Lg %Lg rad\n", i, r.modulus, r.angle);
        if (r.q_infinite)
            XPRINTF("s-plane w,Q(%2d):%Lg infinite\n", i, r.w);
        else
            XPRINTF("s-plane w,Q(%2d):%Lg %Lg\n", i, r.w, r.q);
    }
}

}  // namespace approx
