#pragma once
// The text files of a design, named "%s.%s" from its title and an extension. Each file
// is written under a temporary name and renamed over the old one, so a failed write
// never leaves a truncated file; a failure is one "* " line naming the file and the
// reason, and the program goes on.
#include <cstdint>
#include <string>

#include "design/design.h"
#include "numeric/polynomial.h"

namespace design {

// Nothing when filter[index] is not designed. Refuses, with one "* " line, a title that
// is empty or holds a path separator.
void SaveDesign(int16_t index);

// One polynomial: degree, coefficients in ascending powers, cte, then factor.
bool SavePolynomial(const char* base, const char* extension, const numeric::Polynomial& p, long double factor);
// The first p.degree roots, then p's cte and factor (the factor without a line end).
bool SaveRoots(const char* base, const char* extension, const numeric::RootList& roots,
               const numeric::Polynomial& p, long double factor);

// True for a title that names a plain file in the save directory; otherwise writes
// the refusal.
bool usable_base_name(const char* base);

// Where files go: the current directory by default (empty), or the given directory.
void set_save_directory(std::string directory);

}  // namespace design
