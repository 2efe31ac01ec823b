// Spacing, stacking gain and phasing harness for two or four identical beams, free of
// any screen. Frequencies in MHz, lengths in metres, angles in degrees, impedances in
// ohms. The beams are horizontal: the E-plane holds the elements, the H-plane is the
// vertical plane through the boom.
#pragma once

#include "model/units.h"

namespace tvx {

enum class StackArrangement {
    Vertical,    // two beams, booms one above the other: spaced across the H-plane
    SideBySide,  // two beams, elements in line: spaced across the E-plane
    TwoByTwo,    // four beams: both spacings
};

double wavelengthMetres(double frequency);

// The rule of thumb D = lambda / (2 sin(B/2)): at D the array factor of two in-phase
// sources has its first null at the single beam's half-power angle B/2.
double ruleOfThumbSpacing(double wavelength, double beamwidth);

struct StackSpacings {
    double vertical = 0;    // from the H-plane beamwidth; 0 when not stacked that way
    double sideBySide = 0;  // from the E-plane beamwidth; 0 when not stacked that way
};

StackSpacings stackSpacings(StackArrangement arrangement, double frequency, double eBeamwidth,
                            double hBeamwidth);

int beamCount(StackArrangement arrangement);

// How far each line must reach from a beam's feed point to the one junction in the
// middle of the stack: half the spacing for two beams, half the diagonal for four.
double junctionReach(const StackSpacings& spacings);

struct PhasingHarness {
    int quarterWaves = 0;                // the odd multiple of an electrical quarter wave
    double length = 0;                   // physical length of each line
    double impedanceAtJunction = 0;      // one beam seen through its line: Z0^2 / Zbeam
    double junctionImpedance = 0;        // all lines in parallel
    double cableForMatchedJunction = 0;  // the Z0 whose junction equals Zbeam
};

// Equal lines of the cable, each the shortest odd number of quarter waves that reaches
// `reach`, each a quarter-wave transformer.
PhasingHarness phasingHarness(double frequency, double velocityFactor, double cableImpedance,
                              double beamImpedance, int beams, double reach);

}  // namespace tvx
