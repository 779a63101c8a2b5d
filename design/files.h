#pragma once
// The text files of a design, named "%s.%s" from its title and an extension.
#include <cstdint>

#include "design/design.h"
#include "design/text_file.h"
#include "numeric/polynomial.h"

namespace design {

// Nothing when record index of the table is not designed. Refuses, with one "* " line, a title that
// is empty or holds a path separator.
void SaveDesign(int16_t index);

// One polynomial: degree, coefficients in ascending powers, cte, then factor.
bool SavePolynomial(const char* base, const char* extension, const numeric::Polynomial& p, long double factor);
// The first p.degree roots, then p's cte and factor (the factor without a line end).
bool SaveRoots(const char* base, const char* extension, const numeric::RootList& roots,
               const numeric::Polynomial& p, long double factor);

}  // namespace design
