#include "design/listing.h"

#include "approx/listing.h"
#include "messages/messages.h"

namespace design {

using messages::XPRINTF;

void set_cascade_output(CascadeOutput output) { table().connections.cascade = output; }

CascadeOutput cascade_output() { return table().connections.cascade; }

void list_design(Design& d, int number)
{
    if (!d.designed)
        return;
    XPRINTF("\nDesign #%d - %s:\n", number, d.title);
    const bool digital = d.anadig > kContinuous;
    const char* p_name = digital ? "P(z)" : "P(s)";
    const char* e_name = digital ? "E(z)" : "E(s)";
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    approx::ListPolynomial(p_name, P);
    approx::ListPolynomial(e_name, E);
    if (digital) {
        approx::ListZRoots(p_name, d.tzeros, P, d.anadig, d.sampling);
        approx::ListZRoots(e_name, d.poles, E, d.anadig, d.sampling);
    } else {
        approx::ListRoots(p_name, d.tzeros, P);
        approx::ListRoots(e_name, d.poles, E);
    }
    const CascadeOutput cascade = cascade_output();
    if (d.biquadsdesigned == 1 && cascade.list)
        cascade.list(&d);
    if (!digital)
        XPRINTF("Normalization factor: %Lg\n", d.normalization);
}

void ListDesign(int16_t index) { list_design(table().filter[index], index + 1); }

}  // namespace design
