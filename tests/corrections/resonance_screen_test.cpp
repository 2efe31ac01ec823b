/*
 * Tests the resonance view, which lists each element's physical length and a resonant frequency.
 * That frequency assumes the driven element resonates at the design frequency and scales it by the
 * driven element's equivalent length over the element's own. The lines are built by resonanceLines
 * and labelled by makeElementLabels, and the screen lays them out in fixed columns with set
 * colours. P sends the same lines to a printer file and leaves; Esc leaves without printing.
 */
#include "corrections/resonance_screen.h"

#include <gtest/gtest.h>

#include "correction_test_support.h"
#include "corrections/element_labels.h"
#include "corrections/resonance_list.h"
#include "model/number_text.h"
#include "support/temp_folder.h"

namespace tvx::testing {
namespace {

// Index 0 is empty; the reflector and driven element come first, and directors are numbered from
// index 3.
TEST(ElementLabels, NamesEveryElement) {
    const ElementLabels labels = makeElementLabels();
    EXPECT_EQ(labels[0], "");
    EXPECT_EQ(labels[1], "Refl");
    EXPECT_EQ(labels[2], "DrEl");
    EXPECT_EQ(labels[3], "Dir1");
    EXPECT_EQ(labels[11], "Dir9");
    EXPECT_EQ(labels[12], "Dir10");
    EXPECT_EQ(labels[17], "Dir15");
}

// Reflector, driven element and first director lengths in metres, the ones the screen test below
// finds on the three-element design.
constexpr float kLengths[] = {10.5634f, 9.99296f, 9.29577f};

// The line of element i as the screen and the printer show it, built from the columns.
std::string expectedLine(const std::string& label, float length, const std::string& unit) {
    // The label starts at column 8, the unit at 33 and the frequency text after 42, with MHz at
    // 71. The frequency is 14.2 times the driven length over this length, so the longer reflector
    // comes out below 14.2.
    std::string line = "       " + label + "  Length = " + standardForm(length);
    line.resize(32, ' ');
    line += unit;
    line.resize(42, ' ');
    const double f = 14.2 * double(kLengths[1]) / double(length);
    line += " Resonant Freq = " + standardForm(float(f));
    line.resize(70, ' ');
    return line + "MHz";
}

TEST(ViewResonance, ScreenOfTheThreeElementDesign) {
    DialogRun run;
    run.ready();
    run.press(keys::Esc);
    viewResonance(run.tvx);
    EXPECT_TRUE(run.shows(2, 17, "Calculated resonant frequencies for all elements"));
    EXPECT_TRUE(run.shows(3, 17, "* Assuming equal element diameters, taper, etc.,"));
    EXPECT_TRUE(run.shows(4, 15, "and the driven element is resonant (j=0) at 14.2 MHz"))
        << run.screen.rowText(4);
    EXPECT_TRUE(run.shows(25, 6, " P: Print "));
    EXPECT_TRUE(run.shows(25, 65, " Esc: Exit "));
    const char* names[] = {"Refl", "DrEl", "Dir1"};
    for (int i = 0; i < 3; ++i) {
        const std::string line = expectedLine(names[i], kLengths[i], "{ m } ");
        // The screen's first column holds the box border, which takes the place of the line's
        // leading blank.
        EXPECT_EQ(run.screen.text(6 + i, 1, 73), "│" + line.substr(1)) << i;
    }
    const ColourRoles& c = run.tvx.colours;
    // Labels and units are in the text colour and the length digits in the data colour.
    EXPECT_TRUE(coloursAre(run.screen, 6, 8, 4, c.textColor, c.backgroundColor));
    EXPECT_TRUE(coloursAre(run.screen, 6, 24, 7, c.dataColor, c.backgroundColor));
    EXPECT_TRUE(coloursAre(run.screen, 6, 71, 3, c.textColor, c.backgroundColor));
    // The fed element resonates at the design frequency; the shorter director above it.
    EXPECT_TRUE(run.shows(7, 60, " 14.2 "));
    EXPECT_GT(resonantFrequency(run.tvx.design, 3).value(), 14.2);
    EXPECT_LT(resonantFrequency(run.tvx.design, 1).value(), 14.2);
}

TEST(ViewResonance, PhysicalLengthsOfTaperedElementsAndLongLabels) {
    Design d;
    d.frequency = 14.2f;
    d.directorCount = 10;
    d.elementCount = 12;
    for (int e = 1; e <= 12; ++e) {
        d.elementLength[e] = 10 - 0.1f * e;
        d.lengthCorrection[e] = 0.25f;
    }
    const auto lines = resonanceLines(d);
    ASSERT_EQ(lines.size(), 12u);
    // Dir10 is one character longer and fills the blank that shorter labels keep.
    EXPECT_EQ(lines[10].label, "Dir9  Length = ");
    EXPECT_EQ(lines[11].label, "Dir10 Length = ");  // one character longer, no blank
    EXPECT_EQ(lines[0].length, standardForm(9.9f + 0.25f));
    // The frequency goes by the equivalent lengths, not the physical ones.
    EXPECT_EQ(lines[0].frequency, standardForm(float(14.2 * double(9.8f) / double(9.9f))));
}

TEST(ViewResonance, ElementOfNoLengthHasNoFrequency) {
    Design d;
    d.frequency = 14.2f;
    d.elementCount = 2;
    d.elementLength[2] = 10;
    // An element of zero length gets no frequency and an empty frequency column.
    EXPECT_FALSE(resonantFrequency(d, 1).has_value());
    EXPECT_EQ(resonanceLines(d)[0].frequency, "");
}

TEST(ViewResonance, PPrintsTheListAndLeaves) {
    test::TempFolder folder;
    DialogRun run;
    run.tvx.environment.folder = folder.path();
    run.ready();
    run.tvx.state.fileName = "YAGI";
    // x is ignored; p prints to the given file and leaves.
    run.keys("x").keys("p");  // other keys are passed over
    viewResonance(run.tvx, PrinterTarget{false, (folder / "OUT.PRN").string()});
    const char* names[] = {"Refl", "DrEl", "Dir1"};
    // The file starts with the file name plus .ANT after 33 blanks, then the title, with CRLF line
    // ends and a closing form feed.
    std::string expected = std::string(33, ' ') + "YAGI.ANT\r\n\r\n" + std::string(16, ' ') +
                           "Calculated resonant frequencies for all elements\r\n\r\n\r\n";
    for (int i = 0; i < 3; ++i)
        expected += expectedLine(names[i], kLengths[i], "{ m } ") + "\r\n";
    EXPECT_EQ(folder.read("OUT.PRN"), expected + "\f");
}

TEST(ViewResonance, DefaultPrinterFileIsInTheWorkingFolderAndFeetUnits) {
    test::TempFolder folder;
    DialogRun run(true);
    run.tvx.environment.folder = folder.path();
    run.ready();
    run.keys("P");
    viewResonance(run.tvx);
    const std::string printed = folder.read("TVX.PRN");
    // With no file name the file starts with two blank lines before the title.
    EXPECT_EQ(printed.find("\r\n\r\n                Calculated"), 0u) << printed;  // no name
    EXPECT_NE(printed.find("{Ft.} "), std::string::npos);
    EXPECT_EQ(printed.back(), '\f');
}

TEST(ViewResonance, PrinterFailureIsPassedOver) {
    DialogRun run;
    run.ready();
    run.keys("P");
    viewResonance(run.tvx, PrinterTarget{false, "/nonexistent-folder/x/TVX.PRN"});
    // A printer file that cannot be opened still uses up the P key, and the view returns without
    // failing.
    EXPECT_TRUE(run.keyboard.empty());
}

}  // namespace
}  // namespace tvx::testing
