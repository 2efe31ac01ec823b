// Solution of a complex symmetric system held as its packed upper triangle, by the
// square-root method: Z = U^T U with U upper triangular, no conjugation, no pivoting.
// Everything happens in place: the matrix becomes U, the right-hand side the solution.
#pragma once

#include <array>

#include "analysis/pack_variant.h"
#include "model/results.h"

namespace tvx {

// The principal square root of a + jb: half the full angle of the number, so that the
// root squares back to it for pivots in every quadrant.
struct ComplexRoot {
    double re = 0;
    double im = 0;
};
ComplexRoot pivotRoot(double a, double b);

void factoriseSymmetric(std::array<float, kPackedSlots>& re, std::array<float, kPackedSlots>& im,
                        int n, PackVariant variant = PackVariant::automatic);

// After factoriseSymmetric: b (slots 1..n) becomes the solution of Z x = b.
void solveFactorised(const std::array<float, kPackedSlots>& re,
                     const std::array<float, kPackedSlots>& im, int n, ElementArray& bRe,
                     ElementArray& bIm);

}  // namespace tvx
