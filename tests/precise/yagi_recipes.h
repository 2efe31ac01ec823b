// Yagis for the precise engine's comparisons, described by a few figures in wavelengths
// and built into design records held in metric units. Shared by the tests and the
// benchmark.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "model/design.h"
#include "model/number_text.h"

namespace tvx::precise::test {

struct YagiRecipe {
    const char* name;
    double mhz;
    int elements;
    double diameter;  // wavelengths
    double reflectorSpacing;
    double directorSpacing;
    bool folded = false;
    bool tapered = false;     // three tubes per half: 100 %, 80 % and 60 % of the diameter
    double fold = 0.01;       // fold separation in wavelengths, at least three diameters
    double reflector = 0.49;  // wavelengths
};

inline double wavelengthOf(double mhz) {
    return 299.792458 / mhz;
}

// Reflector 0.49 wavelength unless given, fed element 0.47 (folded 0.46), directors from
// 0.44 falling by 0.005 per director to 0.40 wavelength.
inline Design designOf(const YagiRecipe& r) {
    const double lambda = wavelengthOf(r.mhz);
    Design d;
    d.frequency = static_cast<float>(r.mhz);
    d.directorCount = static_cast<float>(r.elements - 2);
    d.elementCount = static_cast<float>(r.elements);
    for (int i = 1; i <= r.elements; ++i) {
        const double wl = i == 1   ? r.reflector
                          : i == 2 ? (r.folded ? 0.46 : 0.47)
                                   : std::max(0.40, 0.44 - 0.005 * (i - 3));
        d.elementLength[i] = static_cast<float>(wl * lambda);
        d.elementDiameter[i] = static_cast<float>(r.diameter * lambda * 1000);
        if (i >= 3) d.directorSpacing[i - 2] = static_cast<float>(r.directorSpacing * lambda);
    }
    d.elementPosition[2] = static_cast<float>(r.reflectorSpacing * lambda);
    if (r.folded) {
        d.foldedDipole = 1;
        d.foldSeparation = static_cast<float>(std::max(r.fold, 3 * r.diameter) * lambda * 1000);
    }
    if (r.tapered) {
        d.compensationState = 2;
        d.taperSectionCount = 3;
        const double dia = r.diameter * lambda * 1000;
        d.taperDiameter = {0, float(dia), float(0.8 * dia), float(0.6 * dia), 0, 0};
        for (int i = 1; i <= r.elements; ++i) {
            const double halfCm = d.elementLength[i] * 50.0;
            d.taperSchedule[0][i] = numberTextDouble(0.4 * halfCm);
            d.taperSchedule[1][i] = numberTextDouble(0.35 * halfCm);
            d.taperSchedule[2][i] = numberTextDouble(halfCm - 0.75 * halfCm);
        }
    }
    return d;
}

// The comparison corpus: 47 designs over 2-17 elements, 7-432 MHz, d/lambda 0.0005-0.01
// and spacings 0.08-0.35 wavelength; every fourth with a folded fed element (0.005 to
// 0.02 wavelength of separation), every fifth tapered. The figures step through their ranges
// at different rates so that the combinations spread.
inline std::vector<YagiRecipe> corpusRecipes() {
    static const double mhz[] = {7.1, 14.2, 21.2, 28.5, 50.1, 144.2, 222.0, 432.0};
    static const int elements[] = {2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 15, 17};
    static const double diameter[] = {0.0005, 0.001, 0.002, 0.003, 0.0045, 0.007, 0.01};
    static const double reflector[] = {0.08, 0.12, 0.15, 0.18, 0.2, 0.25};
    static const double director[] = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.08};
    static const double fold[] = {0.005, 0.01, 0.015, 0.02};
    std::vector<YagiRecipe> list;
    for (int i = 0; i < 44; ++i) {
        YagiRecipe r{"",
                     mhz[i % 8],
                     elements[(i * 5) % 12],
                     diameter[(i * 3) % 7],
                     reflector[(i * 5) % 6],
                     director[i % 7]};
        r.folded = i % 4 == 3;
        r.tapered = !r.folded && i % 5 == 4;
        r.fold = fold[(i / 4) % 4];
        list.push_back(r);
    }
    // Three beams with a deep back null (30 to 55 dB), where the back field is compared.
    for (const auto& [mhz, spacing, reflector] :
         {std::tuple{14.2, 0.13, 0.5}, std::tuple{50.1, 0.11, 0.5},
          std::tuple{144.2, 0.15, 0.4975}}) {
        YagiRecipe r{"", mhz, 5, 0.002, spacing, 0.2};
        r.reflector = reflector;
        list.push_back(r);
    }
    return list;
}

// The six optimised Yagis of NBS Technical Note 688 (d/lambda 0.0085, reflector 0.2
// wavelength behind the fed element, measured at 400 MHz), as textbooks reproduce its
// table: boom length, reflector and director lengths, director spacing, gain in dBd.
struct NbsYagi {
    double boom;
    double reflector;
    std::array<double, 15> director;  // 0 past the last
    double spacing;
    double gainDbd;
};

inline const std::array<NbsYagi, 6>& nbsYagis() {
    static const std::array<NbsYagi, 6> table{{
        {0.4, 0.482, {0.424}, 0.20, 7.1},
        {0.8, 0.482, {0.428, 0.424, 0.428}, 0.20, 9.2},
        {1.2, 0.482, {0.428, 0.420, 0.420, 0.428}, 0.25, 10.2},
        {2.2,
         0.482,
         {0.432, 0.415, 0.407, 0.398, 0.390, 0.390, 0.390, 0.390, 0.398, 0.407},
         0.20,
         12.25},
        {3.2,
         0.482,
         {0.428, 0.420, 0.407, 0.398, 0.394, 0.390, 0.386, 0.386, 0.386, 0.386, 0.386, 0.386, 0.386,
          0.386, 0.386},
         0.20,
         13.4},
        {4.2,
         0.475,
         {0.424, 0.424, 0.420, 0.407, 0.403, 0.398, 0.394, 0.390, 0.390, 0.390, 0.390, 0.390,
          0.390},
         0.308,
         14.2},
    }};
    return table;
}

// The NBS Yagi at 400 MHz with a fed element of `fed` wavelengths.
inline Design nbsDesign(const NbsYagi& y, double fed) {
    const double lambda = wavelengthOf(400);
    Design d;
    d.frequency = 400;
    int directors = 0;
    while (directors < 15 && y.director[directors] > 0)
        ++directors;
    d.directorCount = static_cast<float>(directors);
    d.elementCount = static_cast<float>(directors + 2);
    for (int i = 1; i <= directors + 2; ++i) {
        const double wl = i == 1 ? y.reflector : i == 2 ? fed : y.director[i - 3];
        d.elementLength[i] = static_cast<float>(wl * lambda);
        d.elementDiameter[i] = static_cast<float>(0.0085 * lambda * 1000);
        if (i >= 3) d.directorSpacing[i - 2] = static_cast<float>(y.spacing * lambda);
    }
    d.elementPosition[2] = static_cast<float>(0.2 * lambda);
    return d;
}

}  // namespace tvx::precise::test
