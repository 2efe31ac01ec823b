// A beam where it is put up: at a height over a ground, alone or in a stack, fed with
// equal power in phase. The figures are those of lobe_figures.h and each feed's
// impedance, mutual coupling included.
//
// Equal power, in phase: equal voltages on beams of different feed impedances (a stack
// over ground, where each beam sees the ground from its own height) would drive them
// with different powers. The feeds' currents are set in phase instead, each with the
// amplitude that makes its beam take the same power at its own (active) impedance; the
// voltages follow from the feeds' impedance matrix, found from one solution per feed on
// the same factorised moment matrix. In free space a symmetric stack's feeds are alike
// and this is simply equal voltages.
//
// A SiteAnalysis is a reusable workspace: analysing again allocates nothing once its
// buffers have grown to the largest stack analysed.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "precise/ground.h"
#include "precise/lobe_figures.h"
#include "precise/precise_solver.h"
#include "precise/stack_geometry.h"
#include "precise/wire_geometry.h"

namespace tvx::precise {

struct SiteFigures {
    Status status = Status::badGeometry;
    std::string_view cause;  // empty when solved
    LobeFigures lobe;        // over ground at the take-off angle, else forward
    int feeds = 0;
    std::array<Complex, 4> feedImpedance{};  // ohms, lowest beam first
};

class SiteAnalysis {
  public:
    // `beam` as buildDesignGeometry gives it. `height` is the (lowest) boom's height over
    // the ground in metres, unused in free space. A height at or below lowestBoomHeight,
    // a ground's fault or a stacking distance that makes elements touch is refused with
    // its cause.
    const SiteFigures& analyse(const WireGeometry& beam, const Ground& ground, double height,
                               const StackLayout& layout);

    const Solver& solver() const { return solver_; }
    const WireGeometry& geometry() const { return stack_; }

  private:
    bool driveEqualPower(std::string_view& cause);

    Solver solver_;
    WireGeometry stack_;
    SiteFigures figures_;
    std::vector<Complex> voltages_;
};

struct StackSpacing {
    Status status = Status::badGeometry;
    std::string_view cause;
    double vertical = 0, horizontal = 0;          // m, the best found (0 where the kind has none)
    double ruleVertical = 0, ruleHorizontal = 0;  // m, from the single beam's beamwidths
    double gain = 0;                              // dBi, the stack's at the best spacing
};

// The spacing that maximises the stack's forward gain in free space, searched from 0.4 to
// 1.8 times the rule of thumb lambda / (2 sin(B / 2)), B the single beam's -3 dB
// beamwidth in the stacking plane (the elevation plane for booms one above the other,
// the plane of the elements for beams side by side). Two by two takes the best spacing
// of each pair.
StackSpacing bestStackSpacing(SiteAnalysis& analysis, const WireGeometry& beam, StackKind kind);

}  // namespace tvx::precise
