// The ground under a horizontal beam: none (free space), a perfect conductor, or real
// soil or water given by its conductivity and relative permittivity. The ground is the
// plane z = 0; the wires lie above it.
//
// Real ground enters twice. The far field adds to the direct wave the wave reflected at
// the specular point, weighted by the Fresnel coefficient of each polarisation at that
// direction's elevation. The impedance takes the image of every wire weighted by the
// reflection coefficient at normal incidence: the image method is exact for a perfect
// ground and, over real ground, close where the waves that reach the ground from the
// beam's own near field come down steeply. Against NEC-2's Sommerfeld-Norton ground a
// 3-element beam agrees within 1 % in R and X and 0.05 dB in gain from a quarter
// wavelength up; lower over lossy soil the ground's loss is underrated (at 0.1
// wavelength over average ground the gain comes out 1.8 dB high, R 9 % low).
#pragma once

#include <complex>
#include <string_view>

#include "precise/wire_geometry.h"

namespace tvx::precise {

using Complex = std::complex<double>;

enum class GroundKind { freeSpace, perfect, real };

struct Ground {
    GroundKind kind = GroundKind::freeSpace;
    double conductivity = 0;  // S/m, real ground only
    double permittivity = 1;  // relative, real ground only
};

struct GroundPreset {
    std::string_view name;
    Ground ground;
};

// perfect, very-good, average, poor, sea, fresh.
inline constexpr GroundPreset kGroundPresets[] = {
    {"perfect", {GroundKind::perfect, 0, 1}},   {"very-good", {GroundKind::real, 0.0303, 20}},
    {"average", {GroundKind::real, 0.005, 13}}, {"poor", {GroundKind::real, 0.001, 5}},
    {"sea", {GroundKind::real, 5, 81}},         {"fresh", {GroundKind::real, 0.001, 80}},
};

// Why this ground cannot be used (a negative or non-finite conductivity, a relative
// permittivity below 1), or an empty view.
std::string_view groundFault(const Ground& ground);

// The ground's fault, or over a ground a wire that does not lie above it by more than
// the larger of 0.001 wavelength and twice its thickest radius.
std::string_view groundFault(const Ground& ground, const WireGeometry& geometry);

// The lowest height over ground the solver takes for wires of this radius, m.
double lowestHeight(double radius, double mhz);

// The complex relative permittivity eps - j sigma / (omega eps0) at `mhz`.
Complex complexPermittivity(const Ground& ground, double mhz);

// The Fresnel reflection coefficients of the electric field at a plane ground for a wave
// arriving at `elevation` radians above the horizon: `horizontal` for the field parallel
// to the ground (-1 for a perfect ground), `vertical` for the field in the plane of
// incidence (+1 for a perfect ground, -1 at grazing over any real ground).
struct Reflection {
    Complex horizontal;
    Complex vertical;
};

Reflection fresnel(const Ground& ground, double mhz, double elevation);

// The factor of the image of a horizontal current: -1 over a perfect ground, the
// horizontal reflection coefficient at normal incidence over real ground, 0 in free space.
Complex imageFactor(const Ground& ground, double mhz);

}  // namespace tvx::precise
