/*
 * Solves one folded Yagi over a frequency window with Solver, runs nec2c on the same wires at the
 * same frequencies, and prints both feed impedances side by side. Only the first analysis is
 * asserted. Environment variables override the design (FOLD), the number of steps (STEPS), the
 * window (WIN) and the segments per wavelength (SEG).
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "nec_run.h"
#include "precise/nec_cards.h"
#include "precise/precise_engine.h"
#include "yagi_recipes.h"

namespace tvx::precise {
TEST(Scratch, Sweep) {
    const char* env = std::getenv("FOLD");
    double mhz = 144.2, dia = 0.002, fold = 0.01;
    int el = 7;
    // FOLD reads as "MHz,elements,diameter,fold"; fields it lacks keep their defaults.
    if (env) std::sscanf(env, "%lf,%d,%lf,%lf", &mhz, &el, &dia, &fold);
    test::YagiRecipe r{"", mhz, el, dia, 0.2, 0.2, true, false, fold};
    PreciseEngine engine;
    ASSERT_EQ(engine.analyse(test::designOf(r), false).status, Status::solved);
    WireGeometry g = engine.geometry();
    Solver solver;
    const int steps = std::getenv("STEPS") ? std::atoi(std::getenv("STEPS")) : 21;
    double a = 0.89, b = 1.11;
    if (const char* w = std::getenv("WIN")) std::sscanf(w, "%lf,%lf", &a, &b);
    // With the defaults, lo = 0.89 × 144.2 = 128.338 MHz and step = 0.22 × 144.2 / 20 = 1.5862
    // MHz.
    const double lo = a * mhz, step = (b - a) * mhz / (steps - 1);
    std::vector<double> f, R, X;
    for (int i = 0; i < steps; ++i) {
        g.frequency = lo + i * step;
        const Solution& s = solver.solve(g);
        f.push_back(g.frequency);
        R.push_back(s.feedImpedance.real());
        X.push_back(s.feedImpedance.imag());
        if (s.status != Status::solved)
            std::printf("%.2f: %s\n", g.frequency, std::string(s.cause).c_str());
    }
    WireGeometry h = g;
    h.frequency = lo;
    NecDeckOptions o;
    // SEG gives segments per wavelength; the longest segment is its reciprocal, 1/100 by default.
    o.longestSegment = std::getenv("SEG") ? 1.0 / std::atof(std::getenv("SEG")) : 1.0 / 100;
    o.frequencySteps = steps;
    o.frequencyStep = step;
    // The deck starts at lo with the same step count and step, so nec's i-th listing entry lines
    // up with f[i].
    test::runNec(necCards(h, o), "/tmp/foldfix/deck");
    auto nec = test::readNecListing("/tmp/foldfix/deck.out");
    for (int i = 0; i < steps; ++i)
        std::printf("%7.2f  R %8.2f %8.2f   X %8.2f %8.2f\n", f[i], R[i], nec[i].resistance, X[i],
                    nec[i].reactance);
}
}  // namespace tvx::precise
