// The printed lines of the dimensions sheet, written out by hand from the layout of the
// sheet for each variant: metric and feet, folded dipole, boom compensation round and
// square with a plate or through the boom, tapered elements with their tables, ten
// directors and more, and a design without a file name.
#include "plots/dimensions_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tvx {
namespace {

std::string sp(int n) {
    return std::string(n, ' ');
}
// This rule of 70 dashes set in 5 columns separates the element table, the results, the boom lines
// and each taper table.
const std::string kRule = sp(5) + std::string(70, '-');
const std::string kHeading = sp(7) + "ELEMENT" + sp(9) + "LENGTH" + sp(8) + "DIAMETER*" + sp(5) +
                             "SPACING" + sp(7) + "POSITION";
// Five 15-column section headings. The sheet prints all five even when fewer taper sections are
// set, as in the tapered test.
const std::string kSections =
    "     SECTION 1      SECTION 2      SECTION 3      SECTION 4      SECTION 5 ";

// The 3-element design at 14.2 MHz, metric, with its positions and results.
Design threeElementMetric() {
    // Arrays are 1-based: element 1 is the reflector, 2 the driven element and 3 director 1. The
    // reflector's position is left unset and prints as 0.
    Design d;
    d.frequency = 14.2f;
    d.directorCount = 1;
    d.elementCount = 3;
    const float lengths[] = {10.5634f, 9.99296f, 9.29577f};
    for (int e = 1; e <= 3; ++e) {
        d.elementLength[e] = lengths[e - 1];
        d.elementDiameter[e] = 25;
    }
    d.elementPosition[2] = 3.16901f;
    d.directorSpacing[1] = 3.16901f;
    d.elementPosition[3] = 6.33802f;
    return d;
}

Results someResults() {
    Results r;
    r.forwardGain = 7.53f;
    r.frontToBack = 20.41f;
    // Resistance 24.87 prints as 24.9 and reactance -3.21 as -j  3.2, so the one-decimal rounding
    // and the sign both show.
    r.feedResistance = 24.87f;
    r.feedReactance = -3.21f;
    return r;
}

void expectLines(const std::vector<std::string>& sheet, const std::vector<std::string>& expected) {
    // The ASSERT ends the test on a count mismatch before the loop could index past the end of
    // sheet. Failure messages give 1-based line numbers.
    ASSERT_EQ(sheet.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sheet[i], expected[i]) << "line " << i + 1;
}

TEST(DimensionsSheet, MetricDesignWithItsFileName) {
    // The options are the file name, then the feet flag, then the square-boom flag. The other
    // tests bear this out by their units and their BOOM WIDTH or BOOM DIAM. labels.
    const auto sheet = dimensionsSheet(threeElementMetric(), someResults(), {"3EL", false, false});
    // With compensation state 0 the title is followed by three blank lines, and the boom line
    // reads Approx. boom length, 6.4 here for a last position of 6.33802.
    expectLines(sheet,
                {
                    sp(14) + "14.2 MHz 3 element Yagi dimensions for 3EL.ANT",
                    "",
                    "",
                    "",
                    kRule,
                    kHeading,
                    "",
                    sp(7) + "Refl." + sp(5) + sp(5) + " 10.56340" + sp(6) + "25.0000" + sp(6) +
                        "  3.16901" + sp(5) + "  0",
                    sp(7) + "Dr. Elem. " + sp(5) + "  9.99296" + sp(6) + "25.0000" + sp(6) + "  0" +
                        sp(6) + sp(5) + "  3.16901",
                    sp(7) + "Dir. 1" + sp(5) + sp(5) + "  9.29577" + sp(6) + "25.0000" + sp(6) +
                        "  3.16901" + sp(5) + "  6.33802",
                    kRule,
                    "",
                    "      GAIN:  7.53 dBi     F/B: 20.41 dB      FEED IMP.:  24.9 -j  3.2 Ohms",
                    sp(23) + "Approx. boom length =   6.4 Metres",
                    kRule,
                    "",
                    sp(12) + "* Diameters are in Millimetres. Other values are in Metres.",
                });
}

// In feet, without a file name, with a folded dipole and a boom compensation for a
// square boom with the elements through it.
TEST(DimensionsSheet, FeetDesignFoldedDipoleSquareBoomWithoutFileName) {
    Design d;
    d.frequency = 14.2f;
    d.directorCount = 1;
    d.elementCount = 3;
    const float lengths[] = {34.6568f, 32.7853f, 30.4979f};
    for (int e = 1; e <= 3; ++e) {
        d.elementLength[e] = lengths[e - 1];
        d.elementDiameter[e] = 1;
    }
    d.elementPosition[2] = 10.397f;
    d.directorSpacing[1] = 10.397f;
    d.elementPosition[3] = 20.794f;
    // The folded dipole adds a DRIVEN ELEMENT line after the rows, with the 0.5 separation printed
    // as  0.5000 Inch.
    d.foldedDipole = 1;
    d.foldSeparation = 0.5f;
    // State 1 brings the Boom compensated line. It also replaces the approximate boom length with
    // the BOOM LENGTH and mount lines, where boomSize 2 reads 2 In. and throughBoom reads Through
    // the Boom.
    d.compensationState = 1;
    d.boomCompensation = 0.1166667f;
    d.boomSize = 2;
    d.throughBoom = 1;
    Results r = someResults();
    r.feedReactance = 0;  // no reactance counts as +j
    // With an empty file name the title loses its for ... .ANT ending and starts at column 24
    // instead of 14.
    const auto sheet = dimensionsSheet(d, r, {"", true, true});
    expectLines(sheet,
                {
                    sp(24) + "14.2 MHz 3 element Yagi dimensions",
                    sp(30) + "Boom compensated",
                    "",
                    kRule,
                    kHeading,
                    "",
                    sp(7) + "Refl." + sp(10) + " 34.65680" + sp(6) + " 1.0000" + sp(6) +
                        " 10.39700" + sp(5) + "  0",
                    sp(7) + "Dr. Elem. " + sp(5) + " 32.78530" + sp(6) + " 1.0000" + sp(6) + "  0" +
                        sp(11) + " 10.39700",
                    sp(7) + "Dir. 1" + sp(10) + " 30.49790" + sp(6) + " 1.0000" + sp(6) +
                        " 10.39700" + sp(5) + " 20.79400",
                    sp(6) + "DRIVEN ELEMENT = folded dipole w/  0.5000  Inch CONDUCTOR SEPERATION",
                    "",
                    kRule,
                    "",
                    "      GAIN:  7.53 dBi     F/B: 20.41 dB      FEED IMP.:  24.9 +j  0.0 Ohms",
                    sp(16) + "BOOM LENGTH = 20.9 Feet   BOOM WIDTH = 2 In. ",
                    sp(16) + "ELEMENT TO BOOM MOUNT = Through the Boom",
                    kRule,
                    "",
                    sp(12) + "* Diameters are in Inches. Other values are in Feet.",
                });
}

// Tapered and boom-compensated: physical lengths, "Tapered" for the diameters, a round
// boom with a mounting plate, and the two taper tables. The third diameter and one
// section length are longer than the sheet prints them.
TEST(DimensionsSheet, TaperedBoomCompensatedDesignWithItsTables) {
    Design d = threeElementMetric();
    // Printed lengths are equivalent length plus correction: 10.3 + 0.25 = 10.55, 9.8 + 0.125 =
    // 9.925, 9.1 + 0.0625 = 9.1625.
    const float equivalent[] = {10.3f, 9.8f, 9.1f};
    const float correction[] = {0.25f, 0.125f, 0.0625f};
    for (int e = 1; e <= 3; ++e) {
        d.elementLength[e] = equivalent[e - 1];
        d.lengthCorrection[e] = correction[e - 1];
        d.elementDiameter[e] = 31.75f;
    }
    d.compensationState = 3;
    d.boomCompensation = 0.003f;
    d.boomSize = 25;
    // Nonzero plate sizes give 100  x 50 mm Mounting plate. A round boom of 25 gives BOOM DIAM. =
    // 25 mm.
    d.plateLength = 100;
    d.plateWidth = 50;
    d.taperSectionCount = 3;
    d.taperDiameter[1] = 31.75f;
    d.taperDiameter[2] = 25.4f;
    // This diameter prints as 12.345, not the rounded 12.346, within its 15-column cell.
    d.taperDiameter[3] = 12.34567f;
    for (int e = 1; e <= 3; ++e) {
        // Schedules are strings, indexed by section from 0 and by element from 1. Each cell
        // right-aligns its value in 12 columns, then adds 3 spaces, so 228.1701 becomes 228.170.
        d.taperSchedule[0][e] = " 120";
        d.taperSchedule[1][e] = " 180";
    }
    d.taperSchedule[2][1] = " 228.1701";
    d.taperSchedule[2][2] = " 165.625";
    d.taperSchedule[2][3] = " 88.125";
    const auto sheet = dimensionsSheet(d, someResults(), {"TAPER", false, false});
    // Sections 1 and 2 hold 120 and 180 for every element. Each takes a 15-column cell: 9 spaces,
    // the number, then 3 spaces.
    const std::string cells120and180 = sp(9) + "120" + sp(3) + sp(9) + "180" + sp(3);
    expectLines(sheet,
                {
                    sp(14) + "14.2 MHz 3 element Yagi dimensions for TAPER.ANT",
                    sp(25) + "Boom and Taper compensated",
                    "",
                    kRule,
                    kHeading,
                    "",
                    sp(7) + "Refl." + sp(10) + " 10.55000" + sp(6) + "Tapered" + sp(6) +
                        "  3.16901" + sp(5) + "  0",
                    sp(7) + "Dr. Elem. " + sp(5) + "  9.92500" + sp(6) + "Tapered" + sp(6) + "  0" +
                        sp(11) + "  3.16901",
                    sp(7) + "Dir. 1" + sp(10) + "  9.16250" + sp(6) + "Tapered" + sp(6) +
                        "  3.16901" + sp(5) + "  6.33802",
                    kRule,
                    "",
                    "      GAIN:  7.53 dBi     F/B: 20.41 dB      FEED IMP.:  24.9 -j  3.2 Ohms",
                    sp(16) + "BOOM LENGTH =  6.4 Metres   BOOM DIAM. = 25 mm ",
                    sp(16) + "ELEMENT TO BOOM MOUNT = 100  x 50 mm Mounting plate",
                    kRule,
                    "",
                    sp(25) + " TAPERED ELEMENT DIAMETERS* ",
                    "",
                    kSections,
                    "     31.75     "
                    "     25.4      "
                    "     12.345    ",
                    "",
                    kRule,
                    "",
                    sp(17) + " TAPERED 1/2-ELEMENT SECTION LENGTHS (Centimeters)",
                    "",
                    kSections,
                    sp(5) + "Refl.     ",
                    cells120and180 + sp(4) + " 228.170" + sp(3),
                    sp(5) + "Dr. Elem. ",
                    cells120and180 + sp(4) + " 165.625" + sp(3),
                    sp(5) + "Dir. 1     ",
                    cells120and180 + sp(5) + " 88.125" + sp(3),
                    kRule,
                    sp(12) + "* Diameters are in Millimetres. Other values are in Metres.",
                });
}

TEST(DimensionsSheet, CompensationLineAndBlankLinesByState) {
    struct Case {
        float state;
        std::string line;
        int blankLinesAfter;
    };
    // State 0 leaves sheet[1] blank and adds two more blanks, so the rule lands at index 4. States
    // 1 to 3 print their line and one blank, which puts the rule at index 3.
    const Case cases[] = {
        {0, "", 2},
        {1, sp(30) + "Boom compensated", 1},
        {2, sp(30) + "Taper compensated", 1},
        {3, sp(25) + "Boom and Taper compensated", 1},
    };
    for (const Case& c : cases) {
        Design d = threeElementMetric();
        d.compensationState = c.state;
        // Every case sets taper sections and diameters, so whether the taper tables appear depends
        // on the state alone.
        d.taperSectionCount = 2;
        d.taperDiameter[1] = 25;
        d.taperDiameter[2] = 20;
        const auto sheet = dimensionsSheet(d, someResults(), {"3EL", false, false});
        EXPECT_EQ(sheet[1], c.line) << c.state;
        for (int i = 0; i < c.blankLinesAfter; ++i)
            EXPECT_EQ(sheet[2 + i], "") << c.state;
        EXPECT_EQ(sheet[2 + c.blankLinesAfter], kRule) << c.state;
        // Diameters are printed unless the elements are tapered, whose tables follow.
        const bool tapered = c.state >= 2;
        const std::string& reflector = sheet[5 + c.blankLinesAfter];
        // The diameter field starts at column 37: 7 spaces, Refl. (5), 10 spaces, the 9-character
        // length and 6 spaces come before it.
        EXPECT_EQ(reflector.substr(37, 7), tapered ? "Tapered" : "25.0000") << c.state;
        bool tables = false;
        for (const std::string& line : sheet)
            tables = tables || line == sp(25) + " TAPERED ELEMENT DIAMETERS* ";
        EXPECT_EQ(tables, tapered) << c.state;
    }
}

TEST(DimensionsSheet, BoomMountings) {
    struct Case {
        bool square;
        float plateLength, plateWidth, throughBoom;
        std::string boomLine, mountLine;
    };
    // Any nonzero plate width here gives the mounting-plate line, even with a zero plate length or
    // with throughBoom set. throughBoom alone gives Through the Boom, and neither gives U-bolt
    // w/saddle.
    const Case cases[] = {
        {false, 0, 0, 0, "BOOM DIAM. = 50 mm ", "U-bolt w/saddle"},
        {true, 0, 0, 0, "BOOM WIDTH = 50 mm ", "U-bolt w/saddle"},
        {false, 0, 0, 1, "BOOM DIAM. = 50 mm ", "Through the Boom"},
        {true, 0, 40, 0, "BOOM WIDTH = 50 mm ", "0  x 40 mm Mounting plate"},
        {false, 75.5f, 60, 1, "BOOM DIAM. = 50 mm ", "75.5  x 60 mm Mounting plate"},
    };
    for (const Case& c : cases) {
        Design d = threeElementMetric();
        d.compensationState = 1;
        d.boomCompensation = 0.003f;
        d.boomSize = 50;
        d.plateLength = c.plateLength;
        d.plateWidth = c.plateWidth;
        d.throughBoom = c.throughBoom;
        const auto sheet = dimensionsSheet(d, someResults(), {"3EL", false, c.square});
        // Indices 12 and 13 follow from the compensated layout. Before them come the title,
        // compensation line, blank, rule, heading, blank, three rows, rule, blank and results.
        EXPECT_EQ(sheet[12], sp(16) + "BOOM LENGTH =  6.4 Metres   " + c.boomLine);
        EXPECT_EQ(sheet[13], sp(16) + "ELEMENT TO BOOM MOUNT = " + c.mountLine);
    }
}

TEST(DimensionsSheet, ElementNamesFromTheTenthDirectorOnAreOneLonger) {
    // Reflector and driven names are 10 characters, one-digit director names 11 and two-digit ones
    // 12.
    EXPECT_EQ(sheetElementName(1), "Refl.     ");
    EXPECT_EQ(sheetElementName(2), "Dr. Elem. ");
    // Element 3 is director 1, so element n names director n - 2.
    EXPECT_EQ(sheetElementName(3), "Dir. 1     ");
    EXPECT_EQ(sheetElementName(11), "Dir. 9     ");
    EXPECT_EQ(sheetElementName(12), "Dir. 10     ");
    EXPECT_EQ(sheetElementName(17), "Dir. 15     ");

    Design d;
    d.frequency = 144;
    d.directorCount = 12;
    d.elementCount = 14;
    for (int e = 1; e <= 14; ++e) {
        d.elementLength[e] = 1;
        d.elementDiameter[e] = 6;
        // Positions run 0.25 apart from 0, so element 11 is at 2.5, element 12 at 2.75 and element
        // 14 at 3.25.
        d.elementPosition[e] = e == 1 ? 0 : 0.25f * (e - 1);
        if (e >= 3) d.directorSpacing[e - 2] = 0.25f;
    }
    const auto sheet = dimensionsSheet(d, someResults(), {"LONG", false, false});
    // A whole frequency of 144 prints without decimals.
    EXPECT_EQ(sheet[0], sp(14) + "144 MHz 14 element Yagi dimensions for LONG.ANT");
    const std::string values = "  1.00000" + sp(6) + " 6.0000" + sp(6) + "  0.25000" + sp(5);
    // Elements 11 (director 9) and 12 (director 10) end in the same column.
    EXPECT_EQ(sheet[7 + 10], sp(7) + "Dir. 9" + sp(5) + sp(5) + values + "  2.50000");
    // Rows pad two-digit director names with one space fewer, so the values keep the columns of
    // Dir. 9.
    EXPECT_EQ(sheet[7 + 11], sp(7) + "Dir. 10" + sp(5) + sp(4) + values + "  2.75000");
    EXPECT_EQ(sheet[7 + 13], sp(7) + "Dir. 12" + sp(5) + sp(4) + values + "  3.25000");
    // Element e sits at index 6 + e. With no folded dipole, the rule follows element 14 at once.
    EXPECT_EQ(sheet[7 + 14], kRule);
}

// A sheet in feet names inches for the taper tables' diameters and section lengths.
TEST(DimensionsSheet, TaperTablesInFeetAndInches) {
    Design d = threeElementMetric();
    // State 2 is taper compensation only, so the taper tables appear with the two diameters set
    // here.
    d.compensationState = 2;
    d.taperSectionCount = 2;
    d.taperDiameter[1] = 1.25f;
    d.taperDiameter[2] = 0.75f;
    const auto sheet = dimensionsSheet(d, someResults(), {"3EL", true, false});
    // Feet diameters print without a leading zero (.75) in 15-column cells. They sit at index 18,
    // one line earlier than the index 19 of the boom-and-taper sheet above.
    EXPECT_EQ(sheet[18], sp(5) + "1.25" + sp(6) + sp(5) + ".75" + sp(7));
    // In feet the section-length table names Inches, where the metric sheet names Centimeters.
    EXPECT_EQ(sheet[22], sp(17) + " TAPERED 1/2-ELEMENT SECTION LENGTHS (Inches)");
    // The footnote is the last line, naming inches and feet for a feet sheet.
    EXPECT_EQ(sheet.back(), sp(12) + "* Diameters are in Inches. Other values are in Feet.");
}

}  // namespace
}  // namespace tvx
