// A fixed, reproducible corpus of varied metric designs for pinning the analysis
// results bit for bit: 2..17 elements, simple and folded fed elements, lengths
// 0.4..0.55 wavelengths, spacings 0.05..0.4 wavelengths, diameters 1..50 mm,
// frequencies 1.8..450 MHz. The generator is written out here (not taken from
// <random>'s distributions) so the corpus is the same with every standard library.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/design.h"

namespace tvx::test {

inline constexpr int kGoldenDesigns = 400;

// A small linear congruential generator with 64-bit state; the top 53 bits make a
// uniform number in [0, 1).
class CorpusRandom {
  public:
    explicit CorpusRandom(std::uint64_t seed) : state_(seed) {}
    double uniform() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }
    double between(double low, double high) { return low + (high - low) * uniform(); }

  private:
    std::uint64_t state_;
};

inline Design corpusDesign(CorpusRandom& random, int index) {
    Design d;
    const int elements = 2 + index % 16;
    // Frequencies spread evenly on a logarithmic scale.
    d.frequency = static_cast<float>(1.8 * std::pow(450 / 1.8, random.uniform()));
    const double lambda = 300 / double(d.frequency);
    d.directorCount = static_cast<float>(elements - 2);
    for (int i = 1; i <= elements; ++i) {
        d.elementLength[i] = static_cast<float>(random.between(0.4, 0.55) * lambda);
        d.elementDiameter[i] = static_cast<float>(random.between(1, 50));
    }
    d.elementPosition[2] = static_cast<float>(random.between(0.05, 0.4) * lambda);
    for (int i = 3; i <= elements; ++i)
        d.directorSpacing[i - 2] = static_cast<float>(random.between(0.05, 0.4) * lambda);
    if ((index / 16) % 2 == 1) {  // both kinds for every element count
        d.foldedDipole = 1;
        d.foldSeparation = static_cast<float>(d.elementDiameter[2] * random.between(2.5, 8));
    }
    return d;
}

inline std::vector<Design> goldenCorpus() {
    CorpusRandom random(20261212);
    std::vector<Design> designs;
    designs.reserve(kGoldenDesigns);
    for (int i = 0; i < kGoldenDesigns; ++i)
        designs.push_back(corpusDesign(random, i));
    return designs;
}

}  // namespace tvx::test
