#pragma once
// Polynomials, root lists and the reverse-Polish register stack the approximation code
// is written on (x on top, then y, z, t).
#include <cstdint>

namespace numeric {

constexpr int kMaxDegree = 40;

struct Polynomial {
    int16_t degree = 0;
    long double cte = 0;
    long double a[kMaxDegree + 1] = {};
};

// Roots numbered from 1; entry 0 holds nothing. The count is the degree of the
// polynomial the roots belong to.
struct RootList {
    long double re[kMaxDegree + 1] = {};
    long double im[kMaxDegree + 1] = {};
};

extern Polynomial x, y, z, t;
extern RootList zt;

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
