/*
 * Tests the text form of a saved design. designFileText writes one value per line, each with a
 * space on both sides and CRLF ends. loadDesignText reads such text into a Tvx and reports loaded,
 * empty, incomplete or badValue; writeDesignFile puts the same text in a folder. The tests build
 * designs with sample, split the text with lines and check where each value lands. They also check
 * round trips in metric and in feet, where the file holds metric values. Refused or malformed
 * input must leave the design's frequency and lengths as they were.
 */
#include "files/design_file.h"

#include <gtest/gtest.h>

#include "model/units.h"
#include "platform/text_lines.h"
#include "support/temp_folder.h"

namespace tvx {
namespace {

// Builds a design with the given number of directors plus two elements, indexed from 1. Diameters
// are 25 - 0.5*i mm and lengths are 10.6 - 0.15*i, so element 1 gets 24.5 and 10.45. Director i is
// spaced 2.5 + 0.1*i, so director 1 gets 2.6, and the reflector spacing is 2.2. The counts are
// stored as floats.
Design sample(int directors) {
    Design d;
    d.frequency = 14.15f;
    d.directorCount = static_cast<float>(directors);
    d.elementCount = static_cast<float>(directors + 2);
    for (int i = 1; i <= directors + 2; ++i) {
        d.elementDiameter[i] = static_cast<float>(25 - i * 0.5);
        d.elementLength[i] = static_cast<float>(10.6 - i * 0.15);
    }
    for (int i = 1; i <= directors; ++i)
        d.directorSpacing[i] = 2.5f + 0.1f * i;
    d.elementPosition[2] = 2.2f;
    d.foldedDipole = 1;
    d.foldSeparation = 100;
    return d;
}

// Copies each piece from splitLines into its own string. The expectations below hold with the CR
// of each CRLF removed, so splitLines drops it.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (auto l : splitLines(text))
        out.emplace_back(l);
    return out;
}

TEST(DesignFile, LayoutOfAThreeElementDesign) {
    Tvx tvx;
    tvx.design = sample(1);
    const std::string text = designFileText(tvx.design, tvx.state.unitsFeet != 0);
    EXPECT_EQ(text.substr(0, 14), " 14.15 \r\n 1 \r\n");
    const auto l = lines(text);
    // 2 header lines (frequency, director count), 3 diameters, 3 lengths, 1 director spacing, 4
    // lines (reflector spacing, folded, separation, boom compensation), then the taper section
    // count: 14 lines.
    ASSERT_EQ(l.size(), 2u + 3 + 3 + 1 + 4 + 1);
    // Element 1's diameter: 25 - 1*0.5 = 24.5.
    EXPECT_EQ(l[2], " 24.5 ");
    EXPECT_EQ(l[8], " 2.6 ");   // director spacing
    EXPECT_EQ(l[9], " 2.2 ");   // reflector spacing
    EXPECT_EQ(l[10], " 1 ");    // folded
    EXPECT_EQ(l[11], " 100 ");  // separation
    EXPECT_EQ(l[12], " 0 ");    // boom compensation
    EXPECT_EQ(l[13], " 0 ");    // taper sections
}

TEST(DesignFile, NoDirectorsWritesTwoDiametersTwoLengthsAndNoSpacing) {
    Tvx tvx;
    tvx.design = sample(0);
    const auto l = lines(designFileText(tvx.design, tvx.state.unitsFeet != 0));
    // With no directors: 2 + 2 diameters + 2 lengths + 5 trailing lines = 11, with no spacing
    // line, so the reflector spacing moves up to index 6.
    ASSERT_EQ(l.size(), 2u + 2 + 2 + 5);
    EXPECT_EQ(l[1], " 0 ");
    EXPECT_EQ(l[6], " 2.2 ");
}

TEST(DesignFile, BoomCompensationAddsFiveLinesStartingWithZero) {
    Tvx tvx;
    tvx.design = sample(1);
    tvx.design.boomCompensation = 0.012f;
    tvx.design.plateWidth = 80;
    tvx.design.plateLength = 120;
    tvx.design.throughBoom = 1;
    tvx.design.boomSize = 50;
    const auto l = lines(designFileText(tvx.design, tvx.state.unitsFeet != 0));
    // A non-zero boom compensation is followed by five lines: a zero, plate width, plate length,
    // through boom and boom size. This pushes the taper count to index 18.
    ASSERT_EQ(l.size(), 2u + 3 + 3 + 1 + 4 + 5 + 1);
    // Fractions are written without a leading zero.
    EXPECT_EQ(l[12], " .012 ");
    EXPECT_EQ(l[13], " 0 ");
    EXPECT_EQ(l[14], " 80 ");
    EXPECT_EQ(l[15], " 120 ");
    EXPECT_EQ(l[16], " 1 ");
    EXPECT_EQ(l[17], " 50 ");
}

TEST(DesignFile, TaperDataAreWrittenAndReadBackWithoutTheTrailingComma) {
    Tvx tvx;
    tvx.design = sample(1);
    tvx.design.taperSectionCount = 2;
    tvx.design.taperDiameter[1] = 25;
    tvx.design.taperDiameter[2] = 19;
    tvx.design.taperSchedule[0][1] = "60,";
    tvx.design.taperSchedule[1][3] = "45.5";
    const std::string text = designFileText(tvx.design, tvx.state.unitsFeet != 0);
    const auto l = lines(text);
    // Two taper diameters (indices 14 and 15) and 2 sections x 3 elements of schedule. Section 0
    // covers elements 1 to 3 at indices 16 to 18 and section 1 at 19 to 21, so [1][3] lands at 21.
    // Schedule lines carry no spaces, and the comma of "60," is not written.
    ASSERT_EQ(l.size(), 14u + 2 + 6);
    EXPECT_EQ(l[13], " 2 ");
    EXPECT_EQ(l[16], "60");
    EXPECT_EQ(l[21], "45.5");
    Tvx loaded;
    ASSERT_EQ(loadDesignText(loaded, text), DesignFileRead::loaded);
    EXPECT_EQ(loaded.design.taperSectionCount, 2);
    EXPECT_EQ(loaded.design.taperDiameter[2], 19);
    EXPECT_EQ(loaded.design.taperSchedule[0][1], "60");
    EXPECT_EQ(loaded.design.taperSchedule[1][3], "45.5");
    // Reading taper data sets compensationState to 2.
    EXPECT_EQ(loaded.design.compensationState, 2);
}

// writeDesignFile adds ".ANT" to the name given; the test reads YAGI.ANT back from the temporary
// folder.
TEST(DesignFile, MetricRoundTripGivesTheSameDesign) {
    test::TempFolder folder;
    Tvx tvx;
    tvx.environment.folder = folder.path();
    tvx.design = sample(3);
    tvx.design.boomCompensation = 0.01f;
    tvx.design.boomSize = 40;
    ASSERT_TRUE(
        writeDesignFile(tvx.environment.folder, "YAGI", tvx.design, tvx.state.unitsFeet != 0));
    const std::string text = folder.read("YAGI.ANT");
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    Tvx loaded;
    // Set before loading so the check below shows that a load clears it.
    loaded.analysis.lastFrontDistance[1] = 5;
    ASSERT_EQ(loadDesignText(loaded, text), DesignFileRead::loaded);
    const Design& a = tvx.design;
    const Design& b = loaded.design;
    EXPECT_EQ(b.frequency, a.frequency);
    EXPECT_EQ(b.directorCount, 3);
    EXPECT_EQ(b.elementCount, 5);
    EXPECT_EQ(b.elementDiameter, a.elementDiameter);
    EXPECT_EQ(b.elementLength, a.elementLength);
    EXPECT_EQ(b.directorSpacing, a.directorSpacing);
    EXPECT_EQ(b.elementPosition[2], a.elementPosition[2]);
    EXPECT_EQ(b.foldSeparation, 100);
    EXPECT_EQ(b.boomSize, 40);
    // A boom compensation without taper data reads back as state 1.
    EXPECT_EQ(b.compensationState, 1);
    EXPECT_EQ(loaded.analysis.lastFrontDistance[1], 0);
    EXPECT_EQ(loaded.state.modeCode, EntryMode::manual);
    EXPECT_EQ(loaded.state.diameterElement, 1);
}

TEST(DesignFile, FeetRoundTripGoesThroughMetric) {
    Tvx tvx;
    tvx.state.unitsFeet = 1;
    tvx.design = sample(2);
    tvx.design.boomCompensation = 0.03f;
    tvx.design.boomSize = 2;
    convertToFeet(tvx.design);
    // boomSize is set again after convertToFeet so the feet design holds 2 as its boom size.
    tvx.design.boomSize = 2;
    const Design feet = tvx.design;
    const std::string text = designFileText(tvx.design, tvx.state.unitsFeet != 0);
    // Writing the text must not convert the design in memory.
    EXPECT_EQ(tvx.design.elementLength, feet.elementLength);  // memory untouched by saving
    EXPECT_EQ(lines(text)[0], " 14.15 ");
    EXPECT_EQ(lines(text)[2], " 24.5 ");  // metric in the file (within the factors)
    Tvx loaded;
    loaded.state.unitsFeet = 1;
    ASSERT_EQ(loadDesignText(loaded, text), DesignFileRead::loaded);
    // Lengths are compared within a relative 2e-7 and diameters within an absolute 2e-7, allowing
    // for the metric-to-feet factors in single precision.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(loaded.design.elementLength[i], feet.elementLength[i],
                    2e-7 * feet.elementLength[i]);
        EXPECT_NEAR(loaded.design.elementDiameter[i], feet.elementDiameter[i], 2e-7);
    }
    // 2 inches is written as 51 mm and read back as whole inches.
    EXPECT_EQ(loaded.design.boomSize, 2);  // 51 mm in the file, back to whole inches
}

// The text stops right after the reflector spacing. Folded and separation are cleared, but plate
// width is kept, because only boom lines set it.
TEST(DesignFile, FileEndingAfterTheReflectorSpacingIsAccepted) {
    Tvx tvx;
    tvx.design.plateWidth = 9;
    tvx.design.foldSeparation = 50;
    const char* text = "14.2\r\n0\r\n25\r\n25\r\n10.5\r\n10\r\n2.5\r\n";
    ASSERT_EQ(loadDesignText(tvx, text), DesignFileRead::loaded);
    EXPECT_EQ(tvx.design.elementPosition[2], 2.5f);
    EXPECT_EQ(tvx.design.foldedDipole, 0);
    EXPECT_EQ(tvx.design.foldSeparation, 0);
    EXPECT_EQ(tvx.design.plateWidth, 9);  // only boom lines change it
}

// Empty text keeps frequency and lengths, and does not convert them even with feet selected. Boom
// compensation and taper count are still zeroed.
TEST(DesignFile, EmptyFileKeepsTheDesignButClearsBoomAndTaper) {
    Tvx tvx;
    tvx.design = sample(1);
    tvx.design.boomCompensation = 0.1f;
    tvx.design.taperSectionCount = 3;
    tvx.state.unitsFeet = 1;
    ASSERT_EQ(loadDesignText(tvx, ""), DesignFileRead::empty);
    EXPECT_EQ(tvx.design.frequency, 14.15f);
    EXPECT_EQ(tvx.design.elementLength[1], sample(1).elementLength[1]);  // not converted
    EXPECT_EQ(tvx.design.boomCompensation, 0);
    EXPECT_EQ(tvx.design.taperSectionCount, 0);
}

// Every case starts from sample(1). After any outcome, the director count stays within 0..15, the
// element count stays the director count plus 2, and the taper count is 0 or 2..5. An incomplete
// read also leaves frequency and lengths untouched. Extra or bad lines after the reflector spacing
// still load.
TEST(DesignFile, MalformedFilesNeverHarmTheRecords) {
    struct Case {
        const char* name;
        std::string text;
        DesignFileRead outcome;
    };
    // Three diameters and three lengths with bare LF ends, as for one director.
    const std::string elements3 = "25\n25\n25\n10\n10\n10\n";
    const Case cases[] = {
        {"garbage", "hello\nworld\n", DesignFileRead::incomplete},
        {"binary", std::string("\0\x01\xff\xfe", 4), DesignFileRead::incomplete},
        {"director count 16", "14\n16\n" + elements3, DesignFileRead::incomplete},
        {"director count -1", "14\n-1\n" + elements3, DesignFileRead::incomplete},
        {"director count 1.5", "14\n1.5\n" + elements3, DesignFileRead::incomplete},
        {"director count 1e9", "14\n1E+09\n", DesignFileRead::incomplete},
        {"director count NaN", "14\nNaN\n", DesignFileRead::incomplete},
        {"frequency Inf", "Inf\n1\n", DesignFileRead::incomplete},
        {"huge frequency", "1E+300\n1\n", DesignFileRead::incomplete},
        {"missing lengths", "14\n1\n25\n25\n25\n10\n", DesignFileRead::incomplete},
        {"missing spacing", "14\n1\n" + elements3, DesignFileRead::incomplete},
        {"bad length", "14\n1\n25\n25\n25\n10\nten\n10\n2\n", DesignFileRead::incomplete},
        {"tail garbage", "14\n1\n" + elements3 + "2\nx\ny\nz\nw\n", DesignFileRead::loaded},
        {"taper count 99", "14\n0\n25\n25\n10\n10\n2\n0\n0\n0\n99\n", DesignFileRead::loaded},
        {"taper count -3", "14\n0\n25\n25\n10\n10\n2\n0\n0\n0\n-3\n", DesignFileRead::loaded},
        {"taper cut short", "14\n0\n25\n25\n10\n10\n2\n0\n0\n0\n5\n1\n2\n", DesignFileRead::loaded},
        {"boom size huge", "14\n0\n25\n25\n10\n10\n2\n0\n0\n.1\n0\n1\n1\n1\n1E+30\n0\n",
         DesignFileRead::loaded},
        {"blank lines", "\n\n\n", DesignFileRead::incomplete},
    };
    for (const Case& c : cases) {
        Tvx tvx;
        tvx.design = sample(1);
        const Design before = tvx.design;
        EXPECT_EQ(loadDesignText(tvx, c.text), c.outcome) << c.name;
        const Design& d = tvx.design;
        EXPECT_GE(d.directorCount, 0) << c.name;
        EXPECT_LE(d.directorCount, 15) << c.name;
        EXPECT_EQ(d.elementCount, d.directorCount + 2) << c.name;
        EXPECT_TRUE(d.taperSectionCount == 0 ||
                    (d.taperSectionCount >= 2 && d.taperSectionCount <= 5))
            << c.name;
        // Only an incomplete read promises an untouched design; loaded cases may change it.
        if (c.outcome == DesignFileRead::incomplete) {
            EXPECT_EQ(d.frequency, before.frequency) << c.name;
            EXPECT_EQ(d.elementLength, before.elementLength) << c.name;
        }
    }
}

// A file may hold what the form accepts in either unit system; anything else is refused,
// named, and changes nothing.
TEST(DesignFile, ValuesNoDesignMayHoldAreRefusedAndNamed) {
    // fault holds the opening words of the expected message; rfind(c.fault, 0) == 0 below checks
    // that the message starts with them.
    struct Case {
        const char* name;
        std::string text;
        const char* fault;  // the start of the words naming it; nullptr: loaded
    };
    // A 3-element design, one line per item: frequency, count, 3 diameters, 3 lengths,
    // director spacing, reflector spacing, folded, separation, boom compensation.
    auto file = [](const char* frequency, const char* diameter1, const char* length1,
                   const char* directorLength, const char* spacing, const char* reflectorSpacing,
                   const char* boom = "0") {
        // Line order: frequency, director count 1, diameter1 and two more diameters of 25, length1
        // (reflector), 10 (fed element), directorLength, director spacing, reflector spacing,
        // folded 0, separation 0, boom, taper count 0.
        return std::string(frequency) + "\n1\n" + diameter1 + "\n25\n25\n" + length1 + "\n10\n" +
               directorLength + "\n" + spacing + "\n" + reflectorSpacing + "\n0\n0\n" + boom +
               "\n0\n";
    };
    // The value -2147483649 is named as -2147483648, the nearest value a single-precision float
    // holds.
    const Case cases[] = {
        {"a design", file("14.2", "25", "10.5", "9.3", "3.2", "3.2"), nullptr},
        {"negative spacing", file("14.2", "25", "10.5", "9.3", "-2147483649", "3.2"),
         "director 1 spacing -2147483648 m is outside .001 to 50 m (.001 to 180 ft)"},
        {"frequency 1000", file("1000", "25", "10.5", "9.3", "3.2", "3.2"),
         "frequency 1000 MHz is outside 1.5 to 999.999 MHz"},
        {"frequency 1", file("1", "25", "10.5", "9.3", "3.2", "3.2"), "frequency 1 MHz"},
        // Values seven digits would round onto a limit show the digits that tell them apart.
        {"frequency just below", file("1.4999999", "25", "10.5", "9.3", "3.2", "3.2"),
         "frequency 1.4999999 MHz is outside 1.5 to 999.999 MHz"},
        {"frequency just above", file("999.99915", "25", "10.5", "9.3", "3.2", "3.2"),
         "frequency 999.99915 MHz is outside 1.5 to 999.999 MHz"},
        {"negative diameter", file("14.2", "-25", "10.5", "9.3", "3.2", "3.2"),
         "reflector diameter -25 mm"},
        // .005 m is .0164 ft, a director length the form takes in feet; .002 m is not.
        {"director long enough in feet", file("14.2", "25", "10.5", ".005", "3.2", "3.2"), nullptr},
        {"director too short", file("14.2", "25", "10.5", ".002", "3.2", "3.2"),
         "director 1 length .002 m is outside .01 to 100 m (.01 to 360 ft)"},
        {"tiny length", file("14.2", "25", "1E-30", "9.3", "3.2", "3.2"),
         "reflector length 1E-30 m"},
        {"huge length", file("14.2", "25", "3E+38", "9.3", "3.2", "3.2"),
         "reflector length 3E+38 m"},
        {"negative reflector spacing", file("14.2", "25", "10.5", "9.3", "3.2", "-1"),
         "reflector spacing -1 m"},
        {"boom compensation beyond feet", file("14.2", "25", "10.5", "9.3", "3.2", "3.2", "3E+38"),
         "boom compensation 3E+38 m is too large to convert to feet and inches"},
        {"no reflector spacing", file("14.2", "25", "10.5", "9.3", "3.2", "0"), nullptr},
        // Fields not entered (or cleared by the analysis), as a design it refused is saved.
        {"blank lengths", file("14.2", "25", "0", "0", "0", "3.2"), nullptr},
        {"blank diameter", file("14.2", "0", "10.5", "9.3", "3.2", "3.2"), nullptr},
        // Values typed at the limits in feet and inches: 360 ft, 180 ft, 432 in, .001 ft.
        {"feet maxima", file("14.2", "10972.8", "109.728", "109.728", "54.864", "54.864"), nullptr},
        {"feet minimum", file("14.2", "25", ".0003048", "9.3", ".0003048", "3.2"), nullptr},
        // .1 mm typed in metric, saved after a switch to feet and inches.
        {"metric minimum through feet", file("14.2", "9.999999E-02", "10.5", "9.3", "3.2", "3.2"),
         nullptr},
        {"above the feet maximum", file("14.2", "25", "110", "9.3", "3.2", "3.2"),
         "reflector length 110 m is outside .001 to 100 m (.001 to 360 ft)"},
    };
    for (const Case& c : cases) {
        // Each file is read with both unit settings and must give the same outcome in both.
        for (bool feet : {false, true}) {
            Tvx tvx;
            tvx.state.unitsFeet = feet ? 1.0f : 0.0f;
            tvx.design = sample(1);
            const Design before = tvx.design;
            std::string fault;
            const DesignFileRead outcome = loadDesignText(tvx, c.text, &fault);
            if (c.fault == nullptr) {
                EXPECT_EQ(outcome, DesignFileRead::loaded) << c.name << ": " << fault;
                // A loaded design must also write back without an infinite value.
                EXPECT_EQ(designFileText(tvx.design, tvx.state.unitsFeet != 0).find("Inf"),
                          std::string::npos)
                    << c.name;
                continue;
            }
            EXPECT_EQ(outcome, DesignFileRead::badValue) << c.name;
            // The message must begin with the expected words; any text after them is not checked.
            EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.name << ": " << fault;
            EXPECT_EQ(tvx.design.frequency, before.frequency) << c.name;
            EXPECT_EQ(tvx.design.elementLength, before.elementLength) << c.name;
            EXPECT_EQ(tvx.design.directorSpacing, before.directorSpacing) << c.name;
        }
    }
}

// A length that fits a single in metres but not in feet never reaches a feet design,
// so no file is ever written with " Inf ".
TEST(DesignFile, LengthsBeyondTheFeetRangeNeverReachTheDesign) {
    // Frequency, no directors and two diameters. The three texts give a huge reflector length, a
    // huge reflector spacing, and a huge boom compensation followed by its five boom lines.
    const std::string head = "14.2\n0\n25\n25\n";
    for (const std::string& text : {head + "3.4E+38\n10\n3\n", head + "10\n10\n3.3E+38\n",
                                    head + "10\n10\n3\n0\n0\n3.4E+38\n0\n1\n1\n1\n0\n"}) {
        Tvx tvx;
        tvx.state.unitsFeet = 1;
        tvx.design = sample(0);
        // In feet, each of these is refused, and the design left behind must not write " Inf ".
        EXPECT_NE(loadDesignText(tvx, text), DesignFileRead::loaded) << text;
        EXPECT_EQ(designFileText(tvx.design, tvx.state.unitsFeet != 0).find("Inf"),
                  std::string::npos)
            << text;
    }
}

// Leading spaces and anything from a comma on are ignored, LF and CRLF ends may be mixed, and
// exponent notation such as 2.5E+01 reads as 25.
TEST(DesignFile, LineEndsOfEitherKindAndCommasAreAccepted) {
    Tvx tvx;
    ASSERT_EQ(loadDesignText(tvx, "  14.2 , x\n 0\r\n25\n2.5E+01\n10.5\n10\n2\n"),
              DesignFileRead::loaded);
    EXPECT_EQ(tvx.design.frequency, 14.2f);
    EXPECT_EQ(tvx.design.elementDiameter[2], 25);
}

}  // namespace
}  // namespace tvx
