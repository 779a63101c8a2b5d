#include "design/files.h"

#include "design/listing.h"
#include "design/table.h"

namespace design {

bool SavePolynomial(const char* base, const char* extension, const numeric::Polynomial& p, long double factor)
{
    TextFile file;
    file.add("%d\n", p.degree);
    for (int i = 0; i <= p.degree; ++i)
        file.add("%s\n", file_number(p.a[i]).c_str());
    file.add("%s\n%20.15Lg\n", file_number(p.cte).c_str(), factor);
    return save_text(base, extension, file, "Polynomial");
}

bool SaveRoots(const char* base, const char* extension, const numeric::RootList& roots, const numeric::Polynomial& p,
               long double factor)
{
    TextFile file;
    file.add("%d\n", p.degree);
    // Roots count from 1, unlike the coefficients, which count from 0.
    for (int i = 1; i <= p.degree; ++i)
        file.add("%s %s\n", file_number(roots.re[i]).c_str(), file_number(roots.im[i]).c_str());
    file.add("%s\n%20.15Lg", file_number(p.cte).c_str(), factor);
    return save_text(base, extension, file, "Roots");
}

void SaveDesign(int16_t index)
{
    Design& d = table().filter[index];
    if (!d.designed || !usable_base_name(d.title))
        return;
    const char* base = d.title;
    SaveSet files;
    if (d.anadig > kContinuous) {
        SavePolynomial(base, "pz", d.Pz, 1);
        SavePolynomial(base, "ez", d.Ez, 1);
        SaveRoots(base, "rpz", d.tzeros, d.Pz, 1);
        SaveRoots(base, "rez", d.poles, d.Ez, 1);
    } else {
        SavePolynomial(base, "ps", d.Ps, d.normalization);
        SavePolynomial(base, "es", d.Es, d.normalization);
        SaveRoots(base, "rps", d.tzeros, d.Ps, d.normalization);
        SaveRoots(base, "res", d.poles, d.Es, d.normalization);
    }
    const CascadeOutput cascade = cascade_output();
    if (d.biquadsdesigned == 1 && cascade.save)
        cascade.save(&d);
}

}  // namespace design
