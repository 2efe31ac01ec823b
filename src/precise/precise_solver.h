// The precise engine's solution of a wire geometry: a Galerkin method of moments with
// piecewise-sinusoidal basis and test functions and the thin-wire (reduced) kernel, on
// the even current mode when every wire is centred on y = 0 with mirror-image sections
// (a Yagi: half the unknowns), else on whole wires; for a folded feed the
// transmission-line decomposition around the antenna mode, solved with both conductors
// carrying one current.
//
// A Solver is the reusable workspace: its buffers grow to the largest geometry solved and
// are kept, so solving again allocates nothing. The same geometry gives the same bits.
#pragma once

#include <complex>
#include <span>
#include <string_view>
#include <vector>

#include "precise/ground.h"
#include "precise/segment_integrals.h"
#include "precise/wire_geometry.h"

namespace tvx::precise {

enum class Status {
    solved,
    badGeometry,  // geometryFault named the cause
    singular,     // the moment matrix cannot be factorised
    notFinite,    // a result came out non-finite
};

struct Solution {
    Status status = Status::badGeometry;
    std::string_view cause;  // empty when solved
    Complex feedImpedance;   // ohms, of the first feed
    double forwardGain = 0;  // dBi towards +x (theta 90, phi 0)
    double frontToBack = 0;  // dB, +x against -x
};

// The far field in one direction, scaled so that |theta|^2 + |phi|^2 is the gain (a
// power ratio against the isotropic radiator fed with the same power).
struct FarField {
    Complex theta;
    Complex phi;
};

class Solver {
  public:
    // With `useSymmetry`, a geometry whose wires are all centred on y = 0 with mirror-image
    // sections is solved on its even current mode (half the unknowns); any other on its
    // whole wires.
    explicit Solver(bool useSymmetry = true) : useSymmetry_(useSymmetry) {}

    const Solution& solve(const WireGeometry& geometry);
    // Over a ground (the plane z = 0, every wire above it): the images of the wires join
    // the moment solution (see ground.h) and the far field adds the reflected wave. The
    // solution's forward gain and front-to-back ratio are then 0: towards the horizon the
    // field over ground vanishes, so those figures are taken at the take-off angle (see
    // ground_analysis.h).
    const Solution& solve(const WireGeometry& geometry, const Ground& ground);
    // Drives the feeds of the geometry just solved with these voltages (one per feed,
    // any phases) on the factorised matrix: the currents, far field and feed impedances
    // follow. The geometry must be the one solved.
    void drive(const WireGeometry& geometry, std::span<const Complex> voltages);
    const Solution& solution() const { return solution_; }

    // Valid after a solved geometry. Angles in radians: theta from +z, phi from +x. Over
    // a ground, 0 below the horizon.
    FarField farField(double theta, double phi) const;
    double gainDbi(double theta, double phi) const;
    Complex feedImpedance(int feed) const;
    Complex feedCurrent(int feed) const { return feedCurrent_[feed]; }
    // Currents (A for the feeds' voltages) at the nodes of wire w: solved on the even
    // mode, from its centre to its tip (the other half mirrors them), else from its start
    // to its end. The currents at free ends are 0.
    std::span<const Complex> nodeCurrents(int wire) const;
    // The node positions (y, m) matching nodeCurrents.
    std::span<const double> nodePositions(int wire) const;

  private:
    struct HalfWire {
        double x = 0, z = 0;
        int firstNode = 0;  // into nodeY_, currents_
        int segments = 0;   // on the half; nodes 0..segments
        int firstUnknown = 0;
        int firstSegment = 0;  // into tests_, radius_
        int firstBasis = 0;    // the first node with a basis function
        int centre = 0;        // the centre node, where a feed sits
    };

    void describe(const WireGeometry& g);
    void fillBlock(int p, int q, double rho, Complex weight);
    void fillMatrix();
    int unknownOfCentre(int wire) const;
    bool factorise();
    void excite(const WireGeometry& g);
    void finish(const WireGeometry& g);
    void summarise();
    double inputPower() const;
    // The radiation vector of the wires, and with `mirror` that of their mirror images
    // in z = 0 carrying the same currents.
    Complex radiationVector(double theta, double phi, Complex* mirror = nullptr) const;

    bool useSymmetry_ = true;
    bool even_ = true;
    double k_ = 0;
    std::vector<HalfWire> half_;
    std::vector<double> nodeY_;
    std::vector<double> tipExtension_;  // per wire, m; below 0 for a free end
    std::vector<int> tiedTo_;           // per wire: the conductor whose unknowns it shares
    std::vector<double> radius_;        // per half segment
    std::vector<TestSegment> tests_;    // per half segment
    std::vector<Complex> charge_;       // per node: -cot/sin weights, see fillBlock
    std::vector<Complex> rise_, fall_;  // block work: segment x node
    std::vector<Complex> matrix_;
    std::vector<Complex> work_;      // the factorisation's D L^T
    std::vector<Complex> currents_;  // per node
    std::vector<Complex> feedCurrent_;
    std::vector<Complex> feedVoltage_;
    int unknowns_ = 0;
    Ground ground_;
    Complex image_;  // the image currents' factor; 0 in free space
    double frequency_ = 0;
    Solution solution_;
};

}  // namespace tvx::precise
