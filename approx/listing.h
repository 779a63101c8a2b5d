#pragma once
// The polynomial and root listings of the message window, for a stored polynomial or a
// working register alike: the synthesis lists its registers as it goes.
#include <cstdint>

namespace approx {

void list_coefficients(const char* name, const long double* a, int16_t degree, long double cte);
void list_roots(const char* name, const long double* re, const long double* im, int16_t count);
// The same for z-plane roots of a digital design (anadig 2 bilinear, 3 LDI; fs in Hz): the
// upper member of each complex pair gets its modulus and angle and the w and Q of the
// s-plane root it comes from.
void list_z_roots(const char* name, const long double* re, const long double* im, int16_t count, int16_t anadig,
                  long double fs);

// "Polynomial %s:", one "a(%d)" line per coefficient, then "cte".
template <class P>
void ListPolynomial(const char* name, const P& p)
{
    list_coefficients(name, p.a, p.degree, p.cte);
}

// As many roots as the degree of p, each with its "w,Q" line when it is the upper member
// of a complex pair off the imaginary axis.
template <class L, class P>
void ListRoots(const char* name, const L& roots, const P& p)
{
    list_roots(name, roots.re, roots.im, p.degree);
}

template <class L, class P>
void ListZRoots(const char* name, const L& roots, const P& p, int16_t anadig, long double fs)
{
    list_z_roots(name, roots.re, roots.im, p.degree, anadig, fs);
}

}  // namespace approx
