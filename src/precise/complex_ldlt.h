// Factorisation and solution of a complex symmetric matrix (not Hermitian: the moment
// matrix of a reciprocal antenna is symmetric in the plain sense) as L D L^T, in place,
// without pivoting: the Galerkin matrix of thin wires has a dominant diagonal.
#pragma once

#include <complex>
#include <span>

namespace tvx::precise {

// Factorises the n x n row-major matrix in place (lower triangle read and written).
// False when a pivot falls below 1e-12 of the largest diagonal entry or is not finite:
// the matrix is singular as far as the solution can tell.
bool factoriseLdlt(std::span<std::complex<double>> a, int n);

// Solves with the factors in place of the right-hand side.
void solveLdlt(std::span<const std::complex<double>> a, int n, std::span<std::complex<double>> x);

}  // namespace tvx::precise
