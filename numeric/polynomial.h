#pragma once
// Polynomials, root lists and the reverse-Polish register stack the approximation code
// is written on (x on top, then y, z, t).
#include <cstdint>

namespace numeric {

// A stored polynomial (in a design record) has degree at most 40.
constexpr int kMaxDegree = 40;
// The working registers and the working root list have room for the products the
// optimisation forms, of degree 2n - 1 for a prototype of order n up to 40.
constexpr int kRegisterDegree = 2 * kMaxDegree - 1;

template <int MaxDegree>
struct PolynomialOf {
    static constexpr int capacity = MaxDegree;
    int16_t degree = 0;
    long double cte = 0;
    long double a[MaxDegree + 1] = {};
};

// Roots numbered from 1; entry 0 holds nothing. The count is the degree of the
// polynomial the roots belong to.
template <int MaxDegree>
struct RootListOf {
    static constexpr int capacity = MaxDegree;
    long double re[MaxDegree + 1] = {};
    long double im[MaxDegree + 1] = {};
};

using Polynomial = PolynomialOf<kMaxDegree>;
using RootList = RootListOf<kMaxDegree>;
using Register = PolynomialOf<kRegisterDegree>;
using WorkRootList = RootListOf<kRegisterDegree>;

extern Register x, y, z, t;
extern WorkRootList zt;

void Somar();
void Negar();
void Subtrair();
void Multiplicar();
void Enter();
void MultC(long double k);
void MultS();
void Derivar();
void Produto(const Polynomial& p);
void BuildPolynomial(int16_t n, long double k);

void Inverter(Polynomial& p);
void Limpar(Polynomial& p);
void Normalizar(Polynomial& p);

}  // namespace numeric
