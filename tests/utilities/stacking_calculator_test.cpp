/*
 * Drives the stacking item end to end at 144.2 MHz and checks the spacing, gain, phasing-line and
 * impedance lines it prints. It also checks that out-of-range answers are refused with a beep and
 * a hint, and that Esc at any question shows nothing. stackAt144 queues the answers in asking
 * order: frequency, E-plane and H-plane beamwidths, arrangement, velocity factor, cable impedance
 * and beam impedance. Each test reads the screen left when the script runs out at the final key
 * wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "utilities_test_support.h"

namespace tvx {
namespace {

using testing::coloursAre;
using testing::rowIsBlank;
using testing::UtilitiesRun;

// S, 144.2 MHz, beamwidths 30 / 34 degrees, the arrangement, k = .66, 75 and 50 ohms.
UtilitiesRun stackAt144(const std::string& arrangement) {
    UtilitiesRun program;
    program.choose("S", "144.2").answer("30").answer("34").answer(arrangement);
    program.answer(".66").answer("75").answer("50");
    return program;
}

TEST(StackingCalculator, TwoBeamsOneAboveTheOtherAt144MHz) {
    UtilitiesRun program = stackAt144("1");
    EXPECT_FALSE(program.run());
    const TextScreen& s = program.screen;
    EXPECT_NE(s.rowText(2).find("STACKING TWO BEAMS, ONE ABOVE THE OTHER"), std::string::npos);
    EXPECT_EQ(s.text(3, 22, 35), "FOR CENTER FREQUENCY OF 144.20 MHZ.");
    // The vertical spacing uses the H-plane beamwidth: λ = 2.079 m, and 2.079 / (2 sin 17°) =
    // 3.555 m, or 11.66 ft.
    EXPECT_EQ(s.text(7, 3, 60), "VERTICAL SPACING (H-PLANE  34.0 DEG) =   3.555 m    11.66 Ft");
    EXPECT_TRUE(coloursAre(s, 7, 3, 26, 3, 1));   // label
    EXPECT_TRUE(coloursAre(s, 7, 42, 8, 15, 1));  // metres
    EXPECT_TRUE(rowIsBlank(s, 8));                // no side spacing
    EXPECT_EQ(s.text(10, 3, 24), "STACKING GAIN = 2.93 dB ");
    // Each quarter wave of .66 cable is 0.343 m. Five of them (1.715 m) fall short of the 1.778 m
    // half spacing, so 7 are used: 2.401 m.
    EXPECT_EQ(s.text(14, 3, 47), "EACH LINE  7 x 1/4 WAVE =   2.401 m     7.88 Ft");
    EXPECT_NE(
        s.rowText(15).find("JUNCTION MIDWAY: EACH LINE MUST REACH HALF THE SPACING,  1.778 m"),
        std::string::npos);
    // The 75 Ω line turns each 50 Ω beam into 75² / 50 = 112.5 Ω. Two in parallel give 56.25 Ω,
    // and a √(50 × 100) = 70.7 Ω cable would present 50 Ω.
    EXPECT_NE(s.rowText(17).find("50.0 Ω INTO  112.5 Ω AT THE JUNCTION"), std::string::npos);
    EXPECT_NE(s.rowText(18).find("2 IN PARALLEL AT THE JUNCTION:   56.3 Ω"), std::string::npos);
    EXPECT_NE(s.rowText(19).find("A CABLE OF   70.7 Ω WOULD GIVE   50.0 Ω"), std::string::npos);
    EXPECT_EQ(s.text(25, 29, 26), "Press any key for menu....");
    // A terminal of 24 rows leaves out the first blank row; the top one is blank.
    EXPECT_TRUE(rowIsBlank(s, 1));
}

TEST(StackingCalculator, SideBySideAndTwoByTwoUseTheirBeamwidths) {
    UtilitiesRun side = stackAt144("2");
    EXPECT_FALSE(side.run());
    // The side spacing uses the E-plane beamwidth: 2.079 / (2 sin 15°) = 4.016 m.
    EXPECT_EQ(side.screen.text(7, 3, 60),
              "SIDE SPACING     (E-PLANE  30.0 DEG) =   4.016 m    13.18 Ft");
    EXPECT_EQ(side.screen.text(10, 3, 24), "STACKING GAIN = 2.91 dB ");

    UtilitiesRun four = stackAt144("3");
    EXPECT_FALSE(four.run());
    const TextScreen& s = four.screen;
    EXPECT_NE(s.rowText(2).find("STACKING FOUR BEAMS, TWO BY TWO"), std::string::npos);
    EXPECT_EQ(s.text(7, 3, 60), "VERTICAL SPACING (H-PLANE  34.0 DEG) =   3.555 m    11.66 Ft");
    EXPECT_EQ(s.text(8, 3, 60), "SIDE SPACING     (E-PLANE  30.0 DEG) =   4.016 m    13.18 Ft");
    EXPECT_EQ(s.text(10, 3, 24), "STACKING GAIN = 5.84 dB ");
    // Half the diagonal is √(3.555² + 4.016²) / 2 = 2.682 m. Seven quarter waves (2.401 m) fall
    // short, so 9 are used: 3.087 m.
    EXPECT_EQ(s.text(14, 3, 47), "EACH LINE  9 x 1/4 WAVE =   3.087 m    10.13 Ft");
    EXPECT_NE(s.rowText(15).find("HALF THE DIAGONAL,  2.682 m"), std::string::npos);
    // The four beams give 112.5 / 4 = 28.125 Ω, shown as 28.1.
    EXPECT_NE(s.rowText(18).find("4 IN PARALLEL AT THE JUNCTION:   28.1 Ω"), std::string::npos);
    // The last cell of every row stays blank, so no printed line reaches column 80.
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(s.rowText(row).back(), ' ') << "row " << row << " runs to the edge";
}

TEST(StackingCalculator, RefusesValuesOutOfRangeWithAHintAndAsksAgain) {
    struct Case {
        const char* what;
        std::string before;  // accepted answers before the refused one, each ended by Enter
        const char* refused;
        const char* prompt;
        const char* hint;
    };
    // Each accepted answer carries its own \r for Enter, so several can be typed as one string
    // ahead of the refused answer.
    const std::string e = "30\r", h = "34\r", a = "1\r", k = ".66\r", z0 = "75\r";
    const Case cases[] = {
        {"narrow", "", "4.9", "ENTER the E-plane beamwidth (deg)",
         "► BEAMWIDTH AT -3 DB, 5 TO 180"},
        {"wide", e, "181", "ENTER the H-plane beamwidth (deg)", "► BEAMWIDTH AT -3 DB, 5 TO 180"},
        {"zero width", "", "0", "ENTER the E-plane beamwidth (deg)", "► BEAMWIDTH"},
        {"no arrangement", e + h, "4", "ENTER the arrangement (1, 2 or 3)", "► 1, 2 OR 3"},
        {"half an arrangement", e + h, "1.5", "ENTER the arrangement", "► 1, 2 OR 3"},
        {"fast cable", e + h + a, "1.1", "ENTER the velosity (k) factor", "► VELOCITY FACTOR"},
        {"no cable", e + h + a + k, "0", "ENTER the cable impedance (ohms)", "► IMPEDANCE ABOVE 0"},
        {"no beam", e + h + a + k + z0, ".", "ENTER one beam's impedance (ohms)",
         "► IMPEDANCE ABOVE 0"},
    };
    for (const Case& c : cases) {
        UtilitiesRun program;
        program.choose("S", "144.2");
        program.keyboard.type(c.before);
        program.answer(c.refused);
        EXPECT_FALSE(program.run()) << c.what;
        const TextScreen& s = program.screen;
        EXPECT_EQ(s.beepCount(), 1u) << c.what;
        // find returning 12 places the prompt and the hint at the thirteenth cell of rows 5 and 7.
        // A single beep shows that only the refused value was rejected.
        EXPECT_EQ(s.rowText(5).find(c.prompt), 12u) << c.what << ": " << s.rowText(5);
        EXPECT_EQ(s.rowText(7).find(c.hint), 12u) << c.what << ": " << s.rowText(7);
    }
    // The limits themselves are accepted.
    UtilitiesRun limits;
    // The arrangement is 3 and the velocity factor 1, and both beamwidth limits are given. None of
    // these may beep.
    limits.choose("S", "144.2").answer("5").answer("180").answer("3").answer("1");
    limits.answer("75").answer("50");
    EXPECT_FALSE(limits.run());
    EXPECT_EQ(limits.screen.beepCount(), 0u);
    EXPECT_NE(limits.screen.rowText(2).find("FOUR BEAMS"), std::string::npos);
}

TEST(StackingCalculator, EscAtAnyQuestionShowsNoResult) {
    // The loop answers 0 to 5 questions, then types "12" and presses Esc at the next one. Rows 1
    // to 23 must stay blank, with only the key wait shown.
    for (int answered = 0; answered < 6; ++answered) {
        const char* answers[] = {"30", "34", "1", ".66", "75", "50"};
        UtilitiesRun program;
        program.choose("S", "144.2");
        for (int i = 0; i < answered; ++i)
            program.answer(answers[i]);
        program.keyboard.type("12").press(keys::Esc);
        EXPECT_FALSE(program.run()) << answered;
        EXPECT_EQ(program.screen.text(25, 29, 26), "Press any key for menu....") << answered;
        for (int row = 1; row <= 23; ++row)
            EXPECT_TRUE(rowIsBlank(program.screen, row)) << answered << " row " << row;
    }
}

}  // namespace
}  // namespace tvx
