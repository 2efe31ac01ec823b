// tvx --nec and tvx --crosscheck: nec2c accepts the decks and agrees with the designer
// within the difference of the two models; without nec2c, with a failing one, and with
// command lines that cannot be followed, the user is told why.
#include "commands/nec_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "commands/nec_output.h"
#include "commands/nec_test_designs.h"
#include "platform/program_run.h"
#include "support/temp_folder.h"

namespace tvx {
namespace {

std::string systemPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

CommandRun crosscheck(const std::vector<std::string>& arguments, const std::string& searchPath) {
    std::ostringstream out, err;
    CommandRun run;
    run.status = crosscheckCommand(arguments, out, err, searchPath);
    run.out = out.str();
    run.err = err.str();
    return run;
}

CommandRun nec(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    CommandRun run;
    run.status = necCommand(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The number after "name": in the object after "section":.
double jsonValue(const std::string& json, const std::string& section, const std::string& name) {
    const std::size_t object = json.find("\"" + section + "\":{");
    if (object == std::string::npos) return std::nan("");
    const std::size_t at = json.find("\"" + name + "\":", object);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(json.c_str() + at + name.size() + 3, nullptr);
}

class NecCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(findProgram("nec2c", systemPath()))
            << "nec2c is not installed: scripts/deps.sh installs it";
        folder_.write("3EL.ANT", test::kThreeElementFile);
        folder_.write("FOLD.ANT", test::kFoldedFile);
        folder_.write("TAPER.ANT", test::kTaperedFile);
        folder_.write("THICK.ANT", test::kThickFile);
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    test::TempFolder folder_;
};

// NEC-2 gives about 7.5 dBi and 36 - j10 ohms for the 3-element design; the designer
// about 7.46 dBi and 40.4 - j14.0. The two models differ, so the bounds are wide.
TEST_F(NecCommand, Nec2cAgreesWithTheDesignerOnTheThreeElementDesign) {
    const CommandRun run = crosscheck({file("3EL.ANT"), "--json"}, systemPath());
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(run.out.find("{\"file\":\"" + file("3EL.ANT") + "\",\"tvx\":{"), 0u) << run.out;
    EXPECT_NEAR(jsonValue(run.out, "nec2", "forwardGain"), 7.5, 0.3) << run.out;
    EXPECT_NEAR(jsonValue(run.out, "nec2", "feedResistance"), 36, 3) << run.out;
    EXPECT_NEAR(jsonValue(run.out, "nec2", "feedReactance"), -10, 3) << run.out;
    EXPECT_GT(jsonValue(run.out, "nec2", "frontToBack"), 10) << run.out;
    EXPECT_NEAR(jsonValue(run.out, "tvx", "forwardGain"), 7.46, 0.05) << run.out;
    EXPECT_NEAR(jsonValue(run.out, "tvx", "feedResistance"), 40.4, 0.5) << run.out;
    EXPECT_NEAR(jsonValue(run.out, "nec2", "forwardGain"), jsonValue(run.out, "tvx", "forwardGain"),
                0.5);
    // The precise model solves the same wires as NEC-2: its figures lie much closer.
    EXPECT_NEAR(jsonValue(run.out, "precise", "feedResistance"),
                jsonValue(run.out, "nec2", "feedResistance"), 1.5)
        << run.out;
    EXPECT_NEAR(jsonValue(run.out, "precise", "feedReactance"),
                jsonValue(run.out, "nec2", "feedReactance"), 1.5)
        << run.out;
    EXPECT_NEAR(jsonValue(run.out, "precise", "forwardGain"),
                jsonValue(run.out, "nec2", "forwardGain"), 0.1)
        << run.out;

    const CommandRun text = crosscheck({file("3EL.ANT")}, systemPath());
    ASSERT_EQ(text.status, 0) << text.err;
    for (const char* label :
         {"3EL.ANT at 14.2 MHz", "Forward gain (dBi)", "F/B ratio (dB)", "Feed resistance (ohms)",
          "Feed reactance (ohms)", "precise", "NEC-2 - TVX"})
        EXPECT_NE(text.out.find(label), std::string::npos) << label << "\n" << text.out;
}

// Both decks must be ones nec2c accepts and computes; their figures must be those of a
// 3-element beam (a folded fed element has about four times the resistance).
TEST_F(NecCommand, Nec2cAcceptsFoldedAndTaperedDecks) {
    const CommandRun folded = crosscheck({file("FOLD.ANT"), "--json"}, systemPath());
    ASSERT_EQ(folded.status, 0) << folded.err << folded.out;
    EXPECT_NEAR(jsonValue(folded.out, "nec2", "forwardGain"), 7.5, 0.5) << folded.out;
    EXPECT_NEAR(jsonValue(folded.out, "nec2", "feedResistance"), 4 * 36, 40) << folded.out;

    const CommandRun tapered =
        crosscheck({file("TAPER.ANT"), "--json", "--segments", "31"}, systemPath());
    ASSERT_EQ(tapered.status, 0) << tapered.err << tapered.out;
    EXPECT_NEAR(jsonValue(tapered.out, "nec2", "forwardGain"),
                jsonValue(tapered.out, "tvx", "forwardGain"), 1.0)
        << tapered.out;
}

// The thick design (elements a hundredth of a wavelength thick): 11 segments of 8 radii
// in the thin-wire kernel and 43 of 2.06 radii in the extended kernel give the same
// impedance within an ohm; the thin-wire kernel alone at 43 would move the reactance by
// almost 5 ohms.
TEST_F(NecCommand, ShortSegmentsKeepTheImpedanceWithTheExtendedKernel) {
    const CommandRun coarse =
        crosscheck({file("THICK.ANT"), "--json", "--segments", "11"}, systemPath());
    const CommandRun fine =
        crosscheck({file("THICK.ANT"), "--json", "--segments", "43"}, systemPath());
    ASSERT_EQ(coarse.status, 0) << coarse.err << coarse.out;
    ASSERT_EQ(fine.status, 0) << fine.err << fine.out;
    EXPECT_NE(coarse.out.find("\"extendedKernel\":false"), std::string::npos) << coarse.out;
    EXPECT_NE(fine.out.find("\"extendedKernel\":true"), std::string::npos) << fine.out;
    for (const char* figure : {"feedResistance", "feedReactance"})
        EXPECT_NEAR(jsonValue(fine.out, "nec2", figure), jsonValue(coarse.out, "nec2", figure), 1.0)
            << figure << "\n"
            << coarse.out << fine.out;
    EXPECT_NEAR(jsonValue(fine.out, "deck", "shortestSegmentRadii"), 2.06, 0.01) << fine.out;
}

// nec2c accepts the stepped sections; the tubes, thinner than the equivalent element
// towards the tips, give about the same beam.
TEST_F(NecCommand, SteppedSectionsRunInNec2c) {
    const CommandRun run = crosscheck({file("TAPER.ANT"), "--json", "--stepped"}, systemPath());
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NEAR(jsonValue(run.out, "nec2", "forwardGain"), 7.6, 0.3) << run.out;
    EXPECT_NEAR(jsonValue(run.out, "nec2", "feedResistance"), 35, 5) << run.out;
    const CommandRun deck = nec({file("TAPER.ANT"), "--stepped"});
    ASSERT_EQ(deck.status, 0) << deck.err;
    EXPECT_NE(deck.out.find("stepped sections"), std::string::npos) << deck.out;
}

TEST_F(NecCommand, WithoutNec2cItSaysHowToInstallItWithStatusThree) {
    test::TempFolder empty;
    for (const std::string& searchPath : {empty.path().string(), std::string()}) {
        const CommandRun run = crosscheck({file("3EL.ANT")}, searchPath);
        EXPECT_EQ(run.status, kNecMissingStatus);
        EXPECT_NE(run.err.find("sudo apt-get install nec2c"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    const CommandRun json = crosscheck({file("3EL.ANT"), "--json"}, empty.path().string());
    EXPECT_EQ(json.status, kNecMissingStatus);
    EXPECT_EQ(json.out.find("{\"file\":"), 0u) << json.out;
    EXPECT_NE(json.out.find("\"error\":"), std::string::npos) << json.out;
}

// A stand-in nec2c that records its arguments and fails: nec2c gets exactly -i and -o
// with the files of the deck, whatever the design file is called, and its failure is
// reported with status 4. A name full of shell syntax runs nothing.
TEST_F(NecCommand, Nec2cGetsAnArgumentVectorAndItsFailureIsReported) {
    test::TempFolder bin;
    const std::string record = (bin / "arguments").string();
    bin.write("nec2c", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + record +
                           "'\necho 'ERROR: bad card' >&2\nexit 1\n");
    ::chmod((bin / "nec2c").c_str(), 0755);
    const std::string hostile = "x;touch PWNED;$(touch PWNED2).ANT";
    folder_.write(hostile, test::kThreeElementFile);

    const CommandRun run = crosscheck({file(hostile)}, bin.path().string());
    EXPECT_EQ(run.status, kNecFailedStatus) << run.err << run.out;
    EXPECT_NE(run.err.find("exit status 1"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("ERROR: bad card"), std::string::npos) << run.err;
    std::istringstream words(bin.read("arguments"));
    std::string w1, w2, w3, w4, more;
    words >> w1 >> w2 >> w3 >> w4;
    EXPECT_EQ(w1, "-i");
    EXPECT_TRUE(w2.ends_with("/deck.nec")) << w2;
    EXPECT_EQ(w3, "-o");
    EXPECT_TRUE(w4.ends_with("/deck.out")) << w4;
    EXPECT_FALSE(words >> more);
    for (const char* name : {"PWNED", "PWNED2"}) {
        EXPECT_FALSE(std::filesystem::exists(name));
        EXPECT_FALSE(std::filesystem::exists(folder_ / name));
    }
}

TEST_F(NecCommand, BadCommandLinesAndDesignsAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    folder_.write("SAME.ANT", " 14.2 \r\n 0 \r\n 25 \r\n 25 \r\n 10 \r\n 10 \r\n 0 \r\n");
    const Case cases[] = {
        {{file("3EL.ANT"), "--segments", "20"}, 2, "must be odd"},
        {{file("3EL.ANT"), "--segments", "1"}, 2, "at least 3"},
        {{file("3EL.ANT"), "--segments", "203"}, 2, "at most 201"},
        {{file("3EL.ANT"), "--segments", "many"}, 2, "whole number"},
        {{file("3EL.ANT"), "--segments"}, 2, "needs a number"},
        {{file("3EL.ANT"), "--frequency"}, 2, "unknown switch"},
        {{}, 2, "design file is needed"},
        {{file("THICK.ANT"), "--segments", "201"}, 2, "at most 43 segments for this design"},
        {{file("THICK.ANT"), "--segments", "45"}, 2, "shorter than the 2 radii"},
        {{file("NONE.ANT")}, 1, "no such file"},
        {{file("SAME.ANT")}, 1, "outside the range of the analysis"},
    };
    for (const Case& c : cases) {
        const CommandRun deck = nec(c.arguments);
        EXPECT_EQ(deck.status, c.status) << c.message;
        EXPECT_NE(deck.err.find(c.message), std::string::npos) << deck.err;
        EXPECT_EQ(deck.out, "") << c.message;
        const CommandRun check = crosscheck(c.arguments, systemPath());
        EXPECT_EQ(check.status, c.status) << c.message;
        EXPECT_NE((check.err + check.out).find(c.message), std::string::npos) << c.message;
    }
    EXPECT_EQ(nec({file("3EL.ANT"), "--json"}).status, 2);  // --json is the cross-check's
}

TEST_F(NecCommand, DeckOnStdoutEndsWithEn) {
    const CommandRun run = nec({file("3EL.ANT"), "--segments", "31"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("CM ")) << run.out;
    EXPECT_TRUE(run.out.ends_with("\nEN\n")) << run.out;
    EXPECT_NE(run.out.find("\nGW 2 31 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nEX 0 2 16 0 1 0\n"), std::string::npos) << run.out;
}

// Output that lacks a table, or holds a figure that is not a number, is refused.
TEST(NecOutput, IncompleteOutputIsRefused) {
    const std::string impedance =
        "  --------- ANTENNA INPUT PARAMETERS ---------\n  TAG   SEG  ...\n  No:   No:  ...\n"
        "    2    32  1.0000E+00  0.0000E+00  2.5553E-02  7.2518E-03  3.6217E+01 -1.0278E+01 "
        " 2.5553E-02  7.2518E-03  1.2776E-02\n";
    const std::string pattern =
        "  ---------- RADIATION PATTERNS -----------\n DEGREES   DEGREES   DB  DB  DB\n"
        "   90.00      0.00   -999.99     7.52     7.52      0.0000    -90.00 LINEAR\n"
        "   90.00    180.00   -999.99   -16.89   -16.89      0.0000    -90.00 LINEAR\n";
    std::string error;
    const auto results = readNecOutput(impedance + pattern, error);
    ASSERT_TRUE(results) << error;
    EXPECT_FLOAT_EQ(results->feedResistance, 36.217f);
    EXPECT_FLOAT_EQ(results->feedReactance, -10.278f);
    EXPECT_FLOAT_EQ(results->forwardGain, 7.52f);
    EXPECT_FLOAT_EQ(results->frontToBack, 7.52f + 16.89f);

    EXPECT_FALSE(readNecOutput(impedance, error));
    EXPECT_NE(error.find("azimuth 0 and 180"), std::string::npos);
    EXPECT_FALSE(readNecOutput(pattern, error));
    EXPECT_NE(error.find("impedance"), std::string::npos);
    EXPECT_FALSE(readNecOutput("", error));
    std::string nan = impedance + pattern;
    nan.replace(nan.find("3.6217E+01"), 10, "nan       ");
    EXPECT_FALSE(readNecOutput(nan, error));
}

}  // namespace
}  // namespace tvx
