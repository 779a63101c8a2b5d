// Built without contracting a product and a sum into one fused operation, so that every
// product and every sum is rounded to float32 on its own, as C's expressions are.
#include "cascade/simulate_kernels.h"

namespace cascade {

namespace {

// y = b0 x + b1 x1 + b2 x2 + a1 y1 + a2 y2, summed from the left.
void direct_form_1(const FloatStage& s, std::vector<float>& samples)
{
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : samples) {
        const float x0 = v;
        float acc = s.b0 * x0;
        acc = acc + s.b1 * x1;
        acc = acc + s.b2 * x2;
        acc = acc + s.a1 * y1;
        acc = acc + s.a2 * y2;
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = acc;
        v = acc;
    }
}

void transposed_direct_form_2(const FloatStage& s, std::vector<float>& samples)
{
    float d1 = 0, d2 = 0;
    for (float& v : samples) {
        const float x = v;
        const float y = s.b0 * x + d1;
        d1 = s.b1 * x + d2;
        d1 = d1 + s.a1 * y;
        d2 = s.b2 * x;
        d2 = d2 + s.a2 * y;
        v = y;
    }
}

}  // namespace

void run_cmsis_float(const TargetCascade& c, std::vector<float>& samples)
{
    for (const FloatStage& s : c.floats) {
        if (c.target.arithmetic == Arithmetic::df2t_f32)
            transposed_direct_form_2(s, samples);
        else
            direct_form_1(s, samples);
    }
}

}  // namespace cascade
