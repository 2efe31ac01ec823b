// The reaction integrals of the piecewise-sinusoidal Galerkin method between parallel
// wires. A basis function's field along a parallel line is, in closed form, the sum of
// three spherical waves exp(-jkR)/R from its nodes; what remains to integrate is that
// wave against the two sinusoidal test pieces of one segment.
#pragma once

#include <complex>

namespace tvx::precise {

using Complex = std::complex<double>;

// One segment of a test wire, from ya to yb (ya < yb), with its sinusoidal pieces:
// rise(y) = sin k(y - ya) / sin kh, fall(y) = sin k(yb - y) / sin kh. The Gauss points
// and their weighted piece values are computed once per segment and analysis.
struct TestSegment {
    double ya = 0, yb = 0;
    double sinKh = 0;
    double y2[2]{}, rise2[2]{}, fall2[2]{};  // 2-point rule, weights folded in
    double y4[4]{}, rise4[4]{}, fall4[4]{};  // 4-point rule
};

TestSegment testSegment(double ya, double yb, double k);

// The integrals over the segment of rise(y) and fall(y) times
// G(y - s) + G(y + s), G(u) = exp(-jk sqrt(rho^2 + u^2)) / sqrt(rho^2 + u^2): the wave
// of a node at s >= 0 and of its mirror image at -s, seen at distance rho from their
// axis. Added to `rise` and `fall`.
void addWave(const TestSegment& t, double rho, double s, double k, Complex& rise,
             Complex& fall);  // the wave of the node at s alone

void addMirroredWave(const TestSegment& t, double rho, double s, double k, Complex& rise,
                     Complex& fall);

}  // namespace tvx::precise
