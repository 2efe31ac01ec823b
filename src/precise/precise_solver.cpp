#include "precise/precise_solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "precise/complex_ldlt.h"

namespace tvx::precise {

namespace {

constexpr double kLightSpeed = 299.792458;        // m/us: k = 2 pi f / c, f in MHz
constexpr double kWaveImpedance = 376.730313668;  // ohms, free space
// The charge on a free end's cap, carried by a current that falls to zero this many
// radii beyond the end instead of at it.
constexpr double kEndCapRadii = 0.5;
// The end loading of a folded feed's joined ends, in fold separations.
constexpr double kFoldEndLoading = 0.25;
constexpr double kNodeWave = kWaveImpedance / (4 * std::numbers::pi);  // about 30 ohms

inline Complex times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

double axisDistance(double x1, double z1, double x2, double z2) {
    return std::hypot(x1 - x2, z1 - z2);
}

}  // namespace

void Solver::describe(const WireGeometry& g) {
    half_.clear();
    nodeY_.clear();
    radius_.clear();
    tests_.clear();
    unknowns_ = 0;
    // How far beyond its end each wire's current reaches: a free end's cap, or for the
    // conductors of a folded feed the end wire joining them. In the antenna mode the
    // current runs on into each half of that wire and stops at its middle, where the
    // charge of both conductors gathers: a bent extension that loads the end like a
    // straight one of a quarter of the separation (nec2c's wire model of the fold
    // agrees within a few per cent from 4 to 30 radii of separation with this length).
    tipExtension_.assign(g.wires.size(), -1.0);
    // The antenna mode carries the same current on both conductors of a folded feed, so
    // the later conductor shares the earlier one's unknowns: each is tested and driven on
    // both. Solved as two free currents, the pair also admitted their difference, which
    // on two conductors open at their ends is a line resonant near the element's
    // half-wave frequency: the slightest unlikeness of their surroundings (the other
    // elements lie level with one of them) excited it there, and the feed resistance
    // swung negative. Joined at their ends, the real conductors carry that difference as
    // the shorted line of the transmission-line mode (see finish).
    tiedTo_.assign(g.wires.size(), -1);
    for (const Feed& f : g.feeds) {
        if (f.foldPartner < 0) continue;
        const Wire& a = g.wires[f.wire];
        const Wire& b = g.wires[f.foldPartner];
        const double s = axisDistance(a.start.x, a.start.z, b.start.x, b.start.z);
        tipExtension_[f.wire] = tipExtension_[f.foldPartner] = kFoldEndLoading * s;
        tiedTo_[std::max(f.wire, f.foldPartner)] = std::min(f.wire, f.foldPartner);
    }
    for (std::size_t wi = 0; wi < g.wires.size(); ++wi) {
        const Wire& w = g.wires[wi];
        const double joined = tipExtension_[wi];
        HalfWire h;
        h.x = w.start.x;
        h.z = w.start.z;
        h.firstNode = static_cast<int>(nodeY_.size());
        h.firstSegment = static_cast<int>(tests_.size());
        const int tied = tiedTo_[wi];
        h.firstUnknown = tied >= 0 ? half_[tied].firstUnknown : unknowns_;
        const int count = w.sectionCount;
        // Even: the sections from the centre outwards, the centre section (odd count)
        // giving its outer half. Whole: every section from the start.
        const int first = even_ ? count / 2 : 0;
        double y = even_ ? 0.0 : w.start.y;
        nodeY_.push_back(y);
        for (int s = first; s < count; ++s) {
            const Section& sec = g.sections[w.firstSection + s];
            const bool centre = even_ && count % 2 == 1 && s == first;
            const int n = centre ? sec.segments / 2 : sec.segments;
            const double length = centre ? sec.length / 2 : sec.length;
            const double step = length / n;
            const double start = y;
            const double cap = joined >= 0 ? joined : kEndCapRadii * sec.radius;
            const bool outer = s + 1 == count;
            const bool inner = !even_ && s == 0;
            for (int i = 1; i <= n; ++i) {
                const double next =
                    i == n ? start + length + (outer ? cap : 0.0) : start + step * i;
                const double from = i == 1 && inner ? y - cap : y;
                if (i == 1 && inner) nodeY_.back() = from;
                tests_.push_back(testSegment(from, next, k_));
                radius_.push_back(sec.radius);
                nodeY_.push_back(next);
                y = next;
            }
            h.segments += n;
        }
        // Even: a basis at nodes 0..segments-1 (the tip carries no current). Whole: at
        // the inner nodes 1..segments-1; the feed sits on the centre node.
        h.firstBasis = even_ ? 0 : 1;
        h.centre = even_ ? 0 : h.segments / 2;
        if (tied < 0) unknowns_ += h.segments - h.firstBasis;
        half_.push_back(h);
    }
}

// The block of test wire p against source wire q. A source basis at node n of the half
// wire, taken with its mirror image, has the field -j30 sum_c q(n,c) F_c, where F_c is
// the wave of node c and its mirror and the charges q are 1/sin kh at the outer nodes
// and -(cot kh1 + cot kh2) at its own (the centre basis: -cot kh at node 0, whose
// mirrored wave counts twice). Testing with the basis on the half and doubling gives
// Z(m,n) = j60 sum_c q(n,c) S(m,c), S the test integrals of basis m against F_c.
//
// `rho` is the distance between the axes of the two wires (or of wire p and the image of
// q), and the block is added to the matrix times `weight` (an image's factor).
void Solver::fillBlock(int p, int q, double rho, Complex weight) {
    const HalfWire& tp = half_[p];
    const HalfWire& sq = half_[q];
    const int nodes = sq.segments + 1;
    for (int j = 0; j < tp.segments; ++j) {
        const TestSegment& t = tests_[tp.firstSegment + j];
        // On a wire's own surface (rho is 0 for its own block and for wires in line);
        // another wire's axis is never nearer than that.
        const double r = std::max(rho, radius_[tp.firstSegment + j]);
        for (int c = 0; c < nodes; ++c) {
            Complex up = 0, down = 0;
            if (even_)
                addMirroredWave(t, r, nodeY_[sq.firstNode + c], k_, up, down);
            else
                addWave(t, r, nodeY_[sq.firstNode + c], k_, up, down);
            rise_[j * nodes + c] = up;
            fall_[j * nodes + c] = down;
        }
    }
    const Complex factor = times(Complex(0, even_ ? 2 * kNodeWave : kNodeWave), weight);
    const int n = unknowns_;
    for (int m = tp.firstBasis; m < tp.segments; ++m) {
        for (int b = sq.firstBasis; b < sq.segments; ++b) {
            // S(m, c) = rise of segment m (ending at node m) + fall of segment m+1.
            const auto s = [&](int c) {
                Complex v = fall_[m * nodes + c];
                if (m > 0) v += rise_[(m - 1) * nodes + c];
                return v;
            };
            const TestSegment& inner = tests_[sq.firstSegment + (b == 0 ? 0 : b - 1)];
            const TestSegment& outer = tests_[sq.firstSegment + b];
            Complex sum;
            if (b == 0) {  // the even mode's centre basis
                const double kh = k_ * (outer.yb - outer.ya);
                sum = s(0) * (-std::cos(kh) / outer.sinKh) + s(1) / outer.sinKh;
            } else {
                const double khIn = k_ * (inner.yb - inner.ya);
                const double khOut = k_ * (outer.yb - outer.ya);
                sum = s(b - 1) / inner.sinKh + s(b + 1) / outer.sinKh -
                      s(b) * (std::cos(khIn) / inner.sinKh + std::cos(khOut) / outer.sinKh);
            }
            const Complex z = times(factor, sum);
            const int row = tp.firstUnknown + m - tp.firstBasis;
            const int col = sq.firstUnknown + b - sq.firstBasis;
            // Only the lower triangle is read; a wire's own block is made symmetric. The
            // matrix starts at 0, so every entry is added to (an image's block later).
            // Conductors sharing unknowns add their block and its transpose (p's test
            // against q's basis and q's against p's) at the same entries.
            if (p != q)
                matrix_[std::max(row, col) * n + std::min(row, col)] += row == col ? z + z : z;
            else if (row == col)
                matrix_[row * n + col] += z;
            else
                matrix_[std::max(row, col) * n + std::min(row, col)] += z * 0.5;
        }
    }
}

void Solver::fillMatrix() {
    const int n = unknowns_;
    std::fill(matrix_.begin(), matrix_.begin() + n * n, Complex{});
    const int wires = static_cast<int>(half_.size());
    for (int p = 0; p < wires; ++p)
        for (int q = p; q < wires; ++q)
            fillBlock(p, q, axisDistance(half_[p].x, half_[p].z, half_[q].x, half_[q].z), 1.0);
    if (image_ == Complex{}) return;
    // The image of wire q lies at -z and carries image_ times its current; wire p's
    // reaction with it equals q's with p's image, so the matrix stays symmetric.
    for (int p = 0; p < wires; ++p)
        for (int q = p; q < wires; ++q)
            fillBlock(p, q, axisDistance(half_[p].x, half_[p].z, half_[q].x, -half_[q].z), image_);
}

int Solver::unknownOfCentre(int wire) const {
    const HalfWire& h = half_[wire];
    return h.firstUnknown + h.centre - h.firstBasis;
}

bool Solver::factorise() {
    const auto used = static_cast<std::size_t>(unknowns_) * unknowns_;
    return factoriseLdlt(std::span(matrix_).first(used), std::span(work_).first(used), unknowns_);
}

// The currents for the feeds' voltages in feedVoltage_, on the factorised matrix.
void Solver::excite(const WireGeometry& g) {
    std::vector<Complex>& x = currents_;  // first the unknowns, then spread to the nodes
    std::fill(x.begin(), x.end(), Complex{});
    for (std::size_t i = 0; i < g.feeds.size(); ++i) {
        const Feed& f = g.feeds[i];
        // A folded feed's half voltage on each conductor: the whole on their shared unknown.
        x[unknownOfCentre(f.wire)] += feedVoltage_[i];
    }
    solveLdlt(std::span(matrix_).first(unknowns_ * unknowns_), unknowns_,
              std::span(x).first(unknowns_));
    // Unknowns to node currents, from the last wire back so nothing is overwritten early.
    for (int w = static_cast<int>(half_.size()) - 1; w >= 0; --w) {
        const HalfWire& h = half_[w];
        x[h.firstNode + h.segments] = 0;
        for (int i = h.segments - 1; i >= h.firstBasis; --i)
            x[h.firstNode + i] = x[h.firstUnknown + i - h.firstBasis];
        if (h.firstBasis > 0) x[h.firstNode] = 0;
    }
}

// The transmission-line mode of each folded feed: the two conductors as a line shorted
// at the element's ends, driven by the whole feed voltage around the loop through both
// stubs; its currents are equal and opposite on the conductors.
void Solver::finish(const WireGeometry& g) {
    feedCurrent_.clear();
    for (std::size_t fi = 0; fi < g.feeds.size(); ++fi) {
        const Feed& f = g.feeds[fi];
        const Complex voltage = feedVoltage_[fi];
        const HalfWire& a = half_[f.wire];
        const int centre = a.firstNode + a.centre;
        if (f.foldPartner >= 0) {
            const HalfWire& b = half_[f.foldPartner];
            const double ra = radius_[a.firstSegment + a.segments / 2];
            const double rb = radius_[b.firstSegment + b.segments / 2];
            const double s = axisDistance(a.x, a.z, b.x, b.z);
            const double lineImpedance = kWaveImpedance / (2 * std::numbers::pi) *
                                         std::acosh((s * s - ra * ra - rb * rb) / (2 * ra * rb));
            const Wire& w = g.wires[f.wire];
            const double stub = (w.end.y - w.start.y) / 2;
            // I(y) = V cos k(l - |y|) / (2j Z0 sin kl) along a stub of length l.
            const Complex scale = Complex(voltage.imag(), -voltage.real()) /
                                  (2 * lineImpedance * std::sin(k_ * stub));
            for (int i = 0; i <= a.segments; ++i) {
                const double along = std::abs(nodeY_[a.firstNode + i] - nodeY_[centre]);
                const Complex line = scale * std::cos(k_ * (stub - along));
                currents_[a.firstNode + i] += line;
                currents_[b.firstNode + i] -= line;
            }
        }
        feedCurrent_.push_back(currents_[centre]);
    }
}

const Solution& Solver::solve(const WireGeometry& g) {
    return solve(g, Ground{});
}

const Solution& Solver::solve(const WireGeometry& g, const Ground& ground) {
    solution_ = Solution{};
    if (const auto fault = geometryFault(g); !fault.empty()) {
        solution_.cause = fault;
        return solution_;
    }
    if (const auto fault = groundFault(ground, g); !fault.empty()) {
        solution_.cause = fault;
        return solution_;
    }
    ground_ = ground;
    frequency_ = g.frequency;
    image_ = imageFactor(ground, g.frequency);
    k_ = 2 * std::numbers::pi * g.frequency / kLightSpeed;
    even_ = useSymmetry_ && mirrorSymmetric(g);
    describe(g);
    const int n = unknowns_;
    int widest = 0;
    for (const HalfWire& h : half_)
        widest = std::max(widest, h.segments);
    const std::size_t block = static_cast<std::size_t>(widest) * (widest + 1);
    if (rise_.size() < block) rise_.resize(block);
    if (fall_.size() < block) fall_.resize(block);
    if (matrix_.size() < static_cast<std::size_t>(n) * n) matrix_.resize(std::size_t(n) * n);
    if (work_.size() < matrix_.size()) work_.resize(matrix_.size());
    if (currents_.size() < nodeY_.size()) currents_.resize(nodeY_.size());
    fillMatrix();
    if (!factorise()) {
        solution_.status = Status::singular;
        solution_.cause = "the moment matrix is singular";
        return solution_;
    }
    feedVoltage_.clear();
    for (const Feed& f : g.feeds)
        feedVoltage_.push_back(f.voltage);
    excite(g);
    finish(g);
    summarise();
    return solution_;
}

void Solver::drive(const WireGeometry& g, std::span<const Complex> voltages) {
    feedVoltage_.assign(voltages.begin(), voltages.end());
    excite(g);
    finish(g);
    summarise();
}

void Solver::summarise() {
    solution_.feedImpedance = feedImpedance(0);
    bool finite = std::isfinite(solution_.feedImpedance.real()) &&
                  std::isfinite(solution_.feedImpedance.imag()) && inputPower() > 0;
    if (ground_.kind == GroundKind::freeSpace) {
        const double forward = gainDbi(std::numbers::pi / 2, 0);
        const double back = gainDbi(std::numbers::pi / 2, std::numbers::pi);
        solution_.forwardGain = forward;
        solution_.frontToBack = forward - back;
        finite = finite && std::isfinite(forward) && std::isfinite(back);
    }
    if (!finite) {
        solution_.status = Status::notFinite;
        solution_.cause = "the solution is not finite";
        return;
    }
    solution_.status = Status::solved;
    solution_.cause = {};
}

Complex Solver::feedImpedance(int feed) const {
    return feedVoltage_[feed] / feedCurrent_[feed];
}

double Solver::inputPower() const {
    double p = 0;
    for (std::size_t f = 0; f < feedCurrent_.size(); ++f)
        p += 0.5 * (feedVoltage_[f] * std::conj(feedCurrent_[f])).real();
    return p;
}

// N_y: the currents weighted by the phase of each point towards the direction; each
// wire's even current gives 2 * integral over its half of I(y) cos(k beta y).
Complex Solver::radiationVector(double theta, double phi, Complex* mirror) const {
    const double alpha = std::sin(theta) * std::cos(phi);
    const double beta = std::sin(theta) * std::sin(phi);
    const double gamma = std::cos(theta);
    Complex n;
    if (mirror) *mirror = 0;
    for (const HalfWire& h : half_) {
        Complex wire;
        for (int j = 0; j < h.segments; ++j) {
            const TestSegment& t = tests_[h.firstSegment + j];
            const Complex inner = currents_[h.firstNode + j];
            const Complex outer = currents_[h.firstNode + j + 1];
            for (int i = 0; i < 4; ++i) {
                const Complex current = inner * t.fall4[i] + outer * t.rise4[i];
                const double phase = k_ * beta * t.y4[i];
                wire += even_ ? 2 * std::cos(phase) * current
                              : times(current, Complex(std::cos(phase), std::sin(phase)));
            }
        }
        const double phase = k_ * (alpha * h.x + gamma * h.z);
        n += times(wire, Complex(std::cos(phase), std::sin(phase)));
        if (mirror) {
            const double image = k_ * (alpha * h.x - gamma * h.z);
            *mirror += times(wire, Complex(std::cos(image), std::sin(image)));
        }
    }
    return n;
}

FarField Solver::farField(double theta, double phi) const {
    const double scale =
        std::sqrt(kWaveImpedance * k_ * k_ / (8 * std::numbers::pi * inputPower()));
    if (ground_.kind == GroundKind::freeSpace) {
        const Complex e = Complex(0, -scale) * radiationVector(theta, phi);
        return {e * (std::cos(theta) * std::sin(phi)), e * std::cos(phi)};
    }
    if (theta > std::numbers::pi / 2) return {};
    // The wave reflected at the specular point is the wave of the wires' mirror images,
    // each polarisation weighted by its reflection coefficient at this elevation; a
    // perfect ground's (-1 and +1) make it the field of the reversed images.
    Complex mirror;
    const Complex direct = radiationVector(theta, phi, &mirror);
    const Reflection r = fresnel(ground_, frequency_, std::numbers::pi / 2 - theta);
    const Complex e(0, -scale);
    return {e * (direct - r.vertical * mirror) * (std::cos(theta) * std::sin(phi)),
            e * (direct + r.horizontal * mirror) * std::cos(phi)};
}

double Solver::gainDbi(double theta, double phi) const {
    const FarField f = farField(theta, phi);
    return 10 * std::log10(std::norm(f.theta) + std::norm(f.phi));
}

std::span<const Complex> Solver::nodeCurrents(int wire) const {
    const HalfWire& h = half_[wire];
    return std::span(currents_).subspan(h.firstNode, h.segments + 1);
}

std::span<const double> Solver::nodePositions(int wire) const {
    const HalfWire& h = half_[wire];
    return std::span(nodeY_).subspan(h.firstNode, h.segments + 1);
}

}  // namespace tvx::precise
