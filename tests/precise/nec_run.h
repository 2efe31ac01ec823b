// Runs nec2c on a deck and reads back the feed impedance and the gains towards +x and
// -x of every frequency. Shared by the precise engine's tests and its benchmark.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tvx::precise::test {

struct NecPoint {
    double resistance = 0, reactance = 0;
    double forwardGain = 0, backGain = 0;  // dBi
};

inline bool necInstalled() {
    return std::filesystem::exists("/usr/bin/nec2c");
}

// The deck is written to `stem`.nec and nec2c's listing to `stem`.out.
inline bool runNec(const std::string& deck, const std::filesystem::path& stem) {
    const auto in = stem.string() + ".nec";
    const auto out = stem.string() + ".out";
    std::ofstream(in) << deck;
    const std::string command = "/usr/bin/nec2c -i '" + in + "' -o '" + out + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

inline std::vector<NecPoint> readNecListing(const std::filesystem::path& listing) {
    std::ifstream in(listing);
    std::vector<NecPoint> points;
    std::string line;
    int impedances = 0;
    while (std::getline(in, line)) {
        if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos) {
            for (int i = 0; i < 3 && std::getline(in, line); ++i) {
            }
            std::istringstream row(line);
            double v[8]{};
            int tag = 0, seg = 0;
            row >> tag >> seg;
            for (double& x : v)
                row >> x;
            if (impedances >= static_cast<int>(points.size())) points.emplace_back();
            points[impedances].resistance = v[4];
            points[impedances].reactance = v[5];
            ++impedances;
        }
        if (line.find("RADIATION PATTERNS") != std::string::npos) {
            for (int i = 0; i < 5 && std::getline(in, line); ++i) {
            }
            for (int side = 0; side < 2; ++side) {
                std::istringstream row(line);
                double theta = 0, phi = 0, vert = 0, horiz = 0, total = 0;
                row >> theta >> phi >> vert >> horiz >> total;
                if (!points.empty())
                    (side == 0 ? points.back().forwardGain : points.back().backGain) = total;
                if (side == 0) std::getline(in, line);
            }
        }
    }
    return points;
}

}  // namespace tvx::precise::test
