// Factorisation and solution of a complex symmetric matrix (not Hermitian: the moment
// matrix of a reciprocal antenna is symmetric in the plain sense) as L D L^T, without
// pivoting: the Galerkin matrix of thin wires has a dominant diagonal.
#pragma once

#include <complex>
#include <span>

namespace tvx::precise {

// Factorises the n x n row-major matrix in place: its lower triangle is read, and L
// (unit diagonal, below it) and D (on it) are written there. `work` (n x n) receives
// D L^T by rows, so that every sum runs along two contiguous rows. False when a pivot
// falls below 1e-12 of the largest diagonal entry or is not finite: the matrix is
// singular as far as the solution can tell.
bool factoriseLdlt(std::span<std::complex<double>> a, std::span<std::complex<double>> work, int n);

// Solves with the factors in place of the right-hand side.
void solveLdlt(std::span<const std::complex<double>> a, int n, std::span<std::complex<double>> x);

}  // namespace tvx::precise
