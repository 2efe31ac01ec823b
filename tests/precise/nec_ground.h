// nec2c over ground: a deck of necCards turned into one with a ground plane (GN 1 for a
// perfect ground, GN 2, Sommerfeld-Norton, for real ground) and an elevation pattern
// from 0 to 90 degrees towards the front and the back, and its listing read back.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "precise/ground.h"

namespace tvx::precise::test {

// `steps` elevation steps of `step` degrees from the horizon up, at azimuth 0 and 180,
// and at 20 degrees of elevation the azimuths 30 to 150 in steps of 30, where the field
// has a vertically polarised part.
inline std::string groundDeck(std::string deck, const Ground& ground, double step = 0.25,
                              int steps = 360) {
    std::string gn = "GN -1\n";
    if (ground.kind == GroundKind::perfect) gn = "GN 1\n";
    if (ground.kind == GroundKind::real)
        gn = "GN 2 0 0 0 " + std::to_string(ground.permittivity) + " " +
             std::to_string(ground.conductivity) + "\n";
    const auto ge = deck.find("GE 0\n");
    if (ground.kind != GroundKind::freeSpace) deck.replace(ge, 5, "GE 1\n" + gn);
    const auto rp = deck.find("RP ");
    deck.erase(rp, deck.find('\n', rp) + 1 - rp);
    const double start = 90 - step * steps;
    deck.insert(rp, "RP 0 " + std::to_string(steps + 1) + " 2 1000 " + std::to_string(start) +
                        " 0 " + std::to_string(step) + " 180\n" + "RP 0 1 5 1000 70 30 0 30\n");
    return deck;
}

struct NecPatternPoint {
    double elevation = 0, azimuth = 0, gain = 0;  // degrees, dBi
};

struct NecResult {
    double resistance = 0, reactance = 0;
    std::vector<NecPatternPoint> pattern;
    std::vector<double> resistances, reactances;  // of every source, in the listing's order
};

inline NecResult readNecGround(const std::string& listing) {
    std::ifstream in(listing);
    NecResult r;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos) {
            for (int i = 0; i < 3 && std::getline(in, line); ++i) {
            }
            while (true) {
                std::istringstream row(line);
                double v[8]{};
                int tag = 0, seg = 0;
                if (!(row >> tag >> seg)) break;
                for (double& x : v)
                    row >> x;
                r.resistances.push_back(v[4]);
                r.reactances.push_back(v[5]);
                if (!std::getline(in, line)) break;
            }
            r.resistance = r.resistances.empty() ? 0 : r.resistances[0];
            r.reactance = r.reactances.empty() ? 0 : r.reactances[0];
        }
        if (line.find("RADIATION PATTERNS") != std::string::npos) {
            for (int i = 0; i < 5 && std::getline(in, line); ++i) {
            }
            while (true) {
                std::istringstream row(line);
                double theta = 0, phi = 0, vert = 0, horiz = 0, total = 0;
                if (!(row >> theta >> phi >> vert >> horiz >> total)) break;
                r.pattern.push_back({90 - theta, phi, total});
                if (!std::getline(in, line)) break;
            }
        }
    }
    return r;
}

// The take-off angle and the gain there in one azimuth of nec2c's pattern: its highest
// sample, refined by the parabola through it and its neighbours.
struct NecLobe {
    double takeOff = 0, gain = -999;
};

inline NecLobe necLobe(const std::vector<NecPatternPoint>& pattern, double azimuth) {
    std::vector<NecPatternPoint> cut;
    for (const auto& p : pattern)
        if (p.azimuth == azimuth) cut.push_back(p);
    NecLobe best;
    std::size_t at = 0;
    for (std::size_t i = 0; i < cut.size(); ++i)
        if (cut[i].gain > best.gain) {
            best = {cut[i].elevation, cut[i].gain};
            at = i;
        }
    if (at > 0 && at + 1 < cut.size()) {
        const double a = cut[at - 1].gain, b = cut[at].gain, c = cut[at + 1].gain;
        const double h = cut[at].elevation - cut[at - 1].elevation;
        const double denominator = a - 2 * b + c;
        if (denominator < 0) {
            const double t = 0.5 * (a - c) / denominator;
            best.takeOff = cut[at].elevation + t * h;
            best.gain = b - 0.25 * (a - c) * t;
        }
    }
    return best;
}

// The gain of the cut at `elevation` (the nearest sample).
inline double necGainAt(const std::vector<NecPatternPoint>& pattern, double azimuth,
                        double elevation) {
    double gain = -999, distance = 1e9;
    for (const auto& p : pattern)
        if (p.azimuth == azimuth && std::abs(p.elevation - elevation) < distance) {
            distance = std::abs(p.elevation - elevation);
            gain = p.gain;
        }
    return gain;
}

}  // namespace tvx::precise::test
