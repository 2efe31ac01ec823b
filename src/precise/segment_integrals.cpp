#include "precise/segment_integrals.h"

#include <cmath>

namespace tvx::precise {

namespace {

constexpr double kGauss2 = 0.57735026918962576451;
constexpr double kGauss4x[4] = {-0.86113631159405257522, -0.33998104358485626480,
                                0.33998104358485626480, 0.86113631159405257522};
constexpr double kGauss4w[4] = {0.34785484513745385737, 0.65214515486254614263,
                                0.65214515486254614263, 0.34785484513745385737};

Complex wave(double rho, double u, double k) {
    const double r = std::sqrt(rho * rho + u * u);
    const double phase = k * r;
    const double inverse = 1 / r;
    return {std::cos(phase) * inverse, -std::sin(phase) * inverse};
}

// Far from the source point the wave is smooth over the segment: a Gauss rule of the
// test segment's points and weights (its 2- or 4-point rule) suffices.
template <int N>
void addSmooth(const double (&y)[N], const double (&riseWeight)[N], const double (&fallWeight)[N],
               double rho, double s, double k, Complex& rise, Complex& fall) {
    for (int i = 0; i < N; ++i) {
        const Complex g = wave(rho, y[i] - s, k);
        rise += riseWeight[i] * g;
        fall += fallWeight[i] * g;
    }
}

// A piece written about the source point, A cos ku + B sin ku with u = y - s.
struct Piece {
    double a = 0, b = 0;
};

// Near the source point 1/R peaks over a width rho, far narrower than the segment. The
// parts A/R and kBu/R of the integrand integrate in closed form (asinh and R); what is
// left is smooth and takes a Gauss rule, split at the source point when it lies inside.
Complex nearIntegral(Piece p, double rho, double ua, double ub, double k) {
    const double ra = std::sqrt(rho * rho + ua * ua);
    const double rb = std::sqrt(rho * rho + ub * ub);
    Complex sum = p.a * (std::asinh(ub / rho) - std::asinh(ua / rho)) + k * p.b * (rb - ra);
    const auto remainder = [&](double lo, double hi) {
        const double half = (hi - lo) / 2;
        const double mid = (hi + lo) / 2;
        Complex part = 0;
        for (int i = 0; i < 4; ++i) {
            const double u = mid + half * kGauss4x[i];
            const double r = std::sqrt(rho * rho + u * u);
            const double value = p.a * std::cos(k * u) + p.b * std::sin(k * u);
            const Complex e(std::cos(k * r), -std::sin(k * r));
            part += kGauss4w[i] * ((value * e - p.a - k * p.b * u) / r);
        }
        return part * half;
    };
    if (ua < 0 && ub > 0)
        sum += remainder(ua, 0) + remainder(0, ub);
    else
        sum += remainder(ua, ub);
    return sum;
}

void addNear(const TestSegment& t, double rho, double s, double k, Complex& rise, Complex& fall) {
    const double ua = t.ya - s;
    const double ub = t.yb - s;
    const Piece up{-std::sin(k * ua) / t.sinKh, std::cos(k * ua) / t.sinKh};
    const Piece down{std::sin(k * ub) / t.sinKh, -std::cos(k * ub) / t.sinKh};
    rise += nearIntegral(up, rho, ua, ub, k);
    fall += nearIntegral(down, rho, ua, ub, k);
}

}  // namespace

void addWave(const TestSegment& t, double rho, double s, double k, Complex& rise, Complex& fall) {
    const double h = t.yb - t.ya;
    const double gap = s < t.ya ? t.ya - s : (s > t.yb ? s - t.yb : 0.0);
    const double d2 = rho * rho + gap * gap;
    if (d2 >= 4 * h * h)
        addSmooth(t.y2, t.rise2, t.fall2, rho, s, k, rise, fall);
    else if (d2 >= h * h)
        addSmooth(t.y4, t.rise4, t.fall4, rho, s, k, rise, fall);
    else
        addNear(t, rho, s, k, rise, fall);
}

TestSegment testSegment(double ya, double yb, double k) {
    TestSegment t;
    t.ya = ya;
    t.yb = yb;
    const double h = yb - ya;
    t.sinKh = std::sin(k * h);
    const double mid = (ya + yb) / 2;
    for (int i = 0; i < 2; ++i) {
        const double y = mid + (i == 0 ? -kGauss2 : kGauss2) * h / 2;
        t.y2[i] = y;
        t.rise2[i] = h / 2 * std::sin(k * (y - ya)) / t.sinKh;
        t.fall2[i] = h / 2 * std::sin(k * (yb - y)) / t.sinKh;
    }
    for (int i = 0; i < 4; ++i) {
        const double y = mid + kGauss4x[i] * h / 2;
        t.y4[i] = y;
        t.rise4[i] = kGauss4w[i] * h / 2 * std::sin(k * (y - ya)) / t.sinKh;
        t.fall4[i] = kGauss4w[i] * h / 2 * std::sin(k * (yb - y)) / t.sinKh;
    }
    return t;
}

void addMirroredWave(const TestSegment& t, double rho, double s, double k, Complex& rise,
                     Complex& fall) {
    addWave(t, rho, s, k, rise, fall);
    addWave(t, rho, -s, k, rise, fall);
}

}  // namespace tvx::precise
