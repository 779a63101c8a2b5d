// The two root finders on well-conditioned polynomials of degree 20 and 40: conjugate
// pairs round the unit circle with uneven radii.
#include <benchmark/benchmark.h>

#include <cmath>

#include "design/design.h"
#include "messages/messages.h"
#include "numeric/pi.h"
#include "numeric/polynomial.h"
#include "numeric/workspace.h"
#include "numeric/random.h"
#include "numeric/roots.h"

namespace {

numeric::Register ring_polynomial(int degree)
{
    const int pairs = degree / 2;
    for (int k = 0; k < pairs; ++k) {
        const long double r = 1 + 0.15L * std::sin(3.0L * k), angle = (k + 0.5L) * numeric::kPi / pairs;
        numeric::workspace().zt.re[2 * k + 1] = numeric::workspace().zt.re[2 * k + 2] = r * std::cos(angle);
        numeric::workspace().zt.im[2 * k + 1] = r * std::sin(angle);
        numeric::workspace().zt.im[2 * k + 2] = -r * std::sin(angle);
    }
    numeric::BuildPolynomial(static_cast<int16_t>(degree), 1);
    return numeric::workspace().x;
}

template <bool (*Finder)()>
void run(benchmark::State& state)
{
    messages::set_message_sink(nullptr);
    const numeric::Register p = ring_polynomial(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        numeric::seed_random(1);
        numeric::workspace().x = p;
        benchmark::DoNotOptimize(Finder());
    }
}

// Fixes the argument, since run takes only finders without parameters.
bool birge_vieta() { return numeric::RootsBiv(0); }

void BM_RootsLib(benchmark::State& state) { run<numeric::RootsLib>(state); }
void BM_RootsBiv(benchmark::State& state) { run<birge_vieta>(state); }

BENCHMARK(BM_RootsLib)->Arg(20)->Arg(40);
BENCHMARK(BM_RootsBiv)->Arg(20)->Arg(40);

}  // namespace
