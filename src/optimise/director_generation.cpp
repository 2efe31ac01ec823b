/*
 * Generates directors 2..D from director 1 and picks the automatic design's factors.
 * autoFactorTable finds a row by element count for 4..17 elements. A table M row of zeros means
 * that count's factors come from tableMFormula. fillRuleFor turns the program's situation into a
 * FillRule. fillDirectors steps i = 1..D−1 and writes director i+1's length into
 * elementLength[i+3], since elements 1 and 2 are the reflector and the fed element. It writes
 * director i+1's spacing into directorSpacing[i+1]. Then it adds the spacings up into positions,
 * whatever the rule.
 */
#include "optimise/director_generation.h"

#include <algorithm>
#include <cmath>

namespace tvx {

namespace {

struct TableRow {
    int elements;
    DirectorFactors m;
    DirectorFactors o;
};

// The rows given by value; table M's rows for 5 to 10 elements come from its formula.
constexpr TableRow kFactorRows[] = {
    {4, {2.5f, 0.875f}, {1.65f, 0.95f}},  {5, {0, 0}, {1.35f, 0.96f}},
    {6, {0, 0}, {1.25f, 0.961f}},         {7, {0, 0}, {1.22f, 0.95f}},
    {8, {0, 0}, {1.33f, 0.975f}},         {9, {0, 0}, {1.29f, 0.98f}},
    {10, {0, 0}, {1.25f, 0.98f}},         {11, {1.14f, 0.98f}, {1.25f, 0.98f}},
    {12, {1.13f, 0.98f}, {1.24f, 0.98f}}, {13, {1.12f, 0.98f}, {1.23f, 0.98f}},
    {14, {1.11f, 0.98f}, {1.24f, 0.99f}}, {15, {1.11f, 0.98f}, {1.24f, 0.99f}},
    {16, {1.11f, 0.98f}, {1.24f, 0.99f}}, {17, {1.11f, 0.98f}, {1.25f, 0.99f}},
};

// Table M from 5 to 10 elements: the spacings grow less as the beam gets longer, never
// by less than 1.175.
DirectorFactors tableMFormula(int n, float pi) {
    // With pi = 3.1416: n = 5 gives 1 + 5.52/12.84 = 1.43 and a length factor of 0.92; n = 8 gives
    // 1.196. n = 9 and n = 10 fall below 1.175 and are raised to it.
    const double spacing = 1 + (10.52 - n) / (double(pi) * 4.088);
    return {float(std::max(spacing, 1.175)), float(1 - 0.4 / n)};
}

int directorsOf(const Design& design) {
    if (!std::isfinite(design.directorCount)) return 0;
    return std::clamp(static_cast<int>(std::floor(design.directorCount)), 0, kMaxDirectors);
}

// One step of the quarter-wave rule (option O) for director i.
void optimisedStep(Design& design, DirectorFactors& factors, int i, bool& flag) {
    ElementArray& s = design.directorSpacing;
    ElementArray& l = design.elementLength;
    const int directors = directorsOf(design);
    // For a frequency in MHz, 75/f is a quarter wavelength in metres, so the spacings here are
    // taken to be in metres.
    const double quarterWave = 75.0 / double(design.frequency);
    // Past a quarter wavelength the spacings stop growing; the next ones shrink on
    // short beams until another spacing reaches a quarter wavelength.
    if (double(s[i]) >= quarterWave) {
        factors.spacing = 1;
        // Each spacing that reaches a quarter wavelength turns the shrinking on or off. Since the
        // factor was just set to 1, it stays 1 for the rest of the fill after the first such
        // spacing.
        flag = !flag;
    }
    if (flag) factors.spacing = directors + 2 < 8 ? 0.76f : 1.0f;
    l[i + 3] = float(double(l[i + 2]) * factors.length);
    // The next spacing is derived before the two corrections below, so it is computed from the
    // value before they change it.
    s[i + 1] = float(double(s[i]) * factors.spacing);
    // Director 1's own spacing is shrunk after director 2's has been taken from it.
    if (i == 1) s[1] = float(double(s[1]) * factors.spacing * 0.8);
    // With more than three directors, director 2's spacing becomes 1.5 times the shrunken first
    // spacing; director 3's spacing was already derived from the old value.
    if (i == 2 && directors > 3) s[2] = float(double(s[1]) * 1.5);
}

}  // namespace

std::optional<DirectorFactors> autoFactorTable(int elementCount, bool tableM, float pi) {
    for (const TableRow& row : kFactorRows) {
        if (row.elements != elementCount) continue;
        if (!tableM) return row.o;
        // Table M rows 5..10 are stored as zeros to mark the formula.
        if (row.m.spacing == 0) return tableMFormula(elementCount, pi);
        return row.m;
    }
    return std::nullopt;
}

FillRule fillRuleFor(bool designReady, int formColumn, AutoDesignChoice autoDesignChoice,
                     bool dimensionsGiven) {
    if (designReady) {
        // Column 41 on the form is director 1's length and column 17 its spacing.
        if (formColumn == 41) return FillRule::lengthsOnly;
        if (formColumn == 17) return FillRule::spacingsOnly;
        return FillRule::positionsOnly;
    }
    if (autoDesignChoice == AutoDesignChoice::manual || dimensionsGiven)
        return FillRule::bothFactors;
    return FillRule::optimisedSpacings;
}

void fillDirectors(Design& design, DirectorFactors& factors, FillRule rule) {
    ElementArray& s = design.directorSpacing;
    ElementArray& l = design.elementLength;
    const int directors = directorsOf(design);
    bool flag = false;
    // With fewer than two directors nothing is generated, and only the positions are recomputed.
    for (int i = 1; i <= directors - 1; ++i) {
        switch (rule) {
            case FillRule::optimisedSpacings:
                optimisedStep(design, factors, i, flag);
                break;
            case FillRule::bothFactors:
            case FillRule::lengthsOnly:
            case FillRule::spacingsOnly:
                if (rule != FillRule::spacingsOnly)
                    l[i + 3] = float(double(l[i + 2]) * factors.length);
                if (rule != FillRule::lengthsOnly) s[i + 1] = float(double(s[i]) * factors.spacing);
                break;
            case FillRule::positionsOnly:
                break;
        }
    }
    ElementArray& p = design.elementPosition;
    for (int j = 1; j <= directors; ++j)
        p[j + 2] = p[j + 1] + s[j];
}

}  // namespace tvx
