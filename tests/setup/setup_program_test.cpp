// tvxsetup: the set-up file, the default colour file (never over the user's), the
// questions, and its arguments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "setup/setup_program.h"

namespace tvx {
namespace {

// Each test gets its own fresh folder from mkdtemp, and the destructor removes it. run clears out
// and err first, so each assertion sees only the output of the latest call.
class SetupTest : public ::testing::Test {
  protected:
    SetupTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tvx-setup-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so it needs pattern's writable buffer. The path
        // is copied into folder before pattern goes away.
        folder = mkdtemp(pattern.data());
    }
    ~SetupTest() override { std::filesystem::remove_all(folder); }

    // The answers string becomes standard input. With the default "", input ends at once.
    int run(const std::vector<std::string>& arguments, const std::string& answers = "") {
        std::istringstream in(answers);
        out.str("");
        err.str("");
        return runSetup(arguments, folder, in, out, err);
    }
    std::string read(const std::string& name) const {
        std::ifstream file(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

const std::string kDefaultColours = " 14 \r\n 11 \r\n 15 \r\n 7 \r\n 1 \r\n 3 \r\n 0 \r\n 7 \r\n";

TEST_F(SetupTest, DefaultsWriteMetricVgaAndTheStandardColours) {
    EXPECT_EQ(run({"--defaults"}), kSetupOk);
    // The two lines are the units code and the adapter code. Defaults give units 0 (metric) and
    // adapter 12 (VGA).
    EXPECT_EQ(read("TVXD.INF"), " 0 \r\n 12 \r\n");
    EXPECT_EQ(read("TVX.COL"), kDefaultColours);
    EXPECT_EQ(err.str(), "");
}

TEST_F(SetupTest, ExistingColourFileIsNeverReplaced) {
    std::ofstream(folder / "TVX.COL", std::ios::binary) << "mine";
    EXPECT_EQ(run({"--defaults"}), kSetupOk);
    EXPECT_EQ(read("TVX.COL"), "mine");
    EXPECT_NE(out.str().find("Kept the existing TVX.COL"), std::string::npos);
}

TEST_F(SetupTest, SetupFileIsRewrittenEachRun) {
    std::ofstream(folder / "TVXD.INF", std::ios::binary) << " 1 \r\n 3 \r\n";
    EXPECT_EQ(run({"--defaults"}), kSetupOk);
    EXPECT_EQ(read("TVXD.INF"), " 0 \r\n 12 \r\n");
}

TEST_F(SetupTest, AnswersChooseUnitsAndAdapter) {
    struct Case {
        std::string answers;
        std::string expected;
    };
    // Units answer 1 gives 0 and 2 gives 1. Adapter answers 1 to 6 give 12, 11, 10, 9, 3 and 2,
    // and a blank line takes answer 1. In the last case "feet" and "3" are refused before units
    // answer "2" gives 1; then "0" and "9" are refused before "6" gives 2.
    const Case cases[] = {
        {"\n\n", " 0 \r\n 12 \r\n"},
        {"1\n1\n", " 0 \r\n 12 \r\n"},
        {"2\n2\n", " 1 \r\n 11 \r\n"},
        {"2\r\n3\r\n", " 1 \r\n 10 \r\n"},
        {"1\n4\n", " 0 \r\n 9 \r\n"},
        {" 1 \n5\n", " 0 \r\n 3 \r\n"},
        {"feet\n3\n2\n0\n9\n6\n", " 1 \r\n 2 \r\n"},  // wrong answers are asked again
    };
    // All cases share one folder, so TVXD.INF is rewritten each time. TVX.COL is written by the
    // first run and then kept, which the check after the loop confirms.
    for (const Case& c : cases) {
        EXPECT_EQ(run({}, c.answers), kSetupOk) << c.answers;
        EXPECT_EQ(read("TVXD.INF"), c.expected) << c.answers;
    }
    EXPECT_EQ(read("TVX.COL"), kDefaultColours);
}

TEST_F(SetupTest, QuestionsNameTheChoicesVgaFirst) {
    run({}, "\n\n");
    const std::string asked = out.str();
    // A missing text gives npos, the largest position, so EXPECT_LT fails when an earlier text is
    // absent. The final EXPECT_NE covers the last one.
    const auto position = [&](const char* text) { return asked.find(text); };
    EXPECT_LT(position("Metric"), position("Feet and inches"));
    EXPECT_LT(position("VGA"), position("MCGA"));
    EXPECT_LT(position("MCGA"), position("EGA monochrome"));
    EXPECT_LT(position("EGA monochrome"), position("EGA (640 x 350, 16"));
    EXPECT_LT(position("EGA (640 x 350, 16"), position("Hercules"));
    EXPECT_LT(position("Hercules"), position("CGA (640 x 200"));
    EXPECT_NE(position("CGA (640 x 200"), std::string::npos);
}

// A user who never saw these adapters learns which answer suits a terminal of today;
// the dialogue fits an 80-column terminal.
TEST_F(SetupTest, AdapterQuestionSaysWhichSuitsAModernTerminal) {
    run({}, "\n\n");
    const std::string asked = out.str();
    const std::size_t vga = asked.find("  1  VGA");
    ASSERT_NE(vga, std::string::npos) << asked;
    // Cuts from "  1  VGA" to the next newline; without a newline, substr runs to the end.
    const std::string vgaLine = asked.substr(vga, asked.find('\n', vga) - vga);
    EXPECT_NE(vgaLine.find("for a modern terminal"), std::string::npos) << vgaLine;
    EXPECT_NE(asked.find("1 to 6 (1 on a modern terminal)"), std::string::npos) << asked;
    std::istringstream lines(asked);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;
}

TEST_F(SetupTest, InputEndingBeforeTheAnswersWritesNothing) {
    // "2\n" answers only the units question, then input ends before the adapter is chosen.
    EXPECT_EQ(run({}, "2\n"), kSetupFailed);
    EXPECT_FALSE(std::filesystem::exists(folder / "TVXD.INF"));
    EXPECT_FALSE(std::filesystem::exists(folder / "TVX.COL"));
    EXPECT_NE(err.str().find("nothing written"), std::string::npos);
}

TEST_F(SetupTest, BadArgumentsGiveUsageAndStatusTwo) {
    // Near misses of --defaults, a stray short option and a value attached to the option are all
    // refused.
    for (const char* argument : {"--default", "-x", "C", "--defaults=yes"}) {
        EXPECT_EQ(run({argument}), kSetupUsage) << argument;
        EXPECT_NE(err.str().find("Usage: tvxsetup"), std::string::npos) << argument;
        EXPECT_FALSE(std::filesystem::exists(folder / "TVXD.INF")) << argument;
    }
    // A repeated option is refused, as in every program of the package.
    EXPECT_EQ(run({"--defaults", "--defaults"}), kSetupUsage);
    EXPECT_TRUE(err.str().starts_with("tvxsetup: --defaults is given more than once\n"))
        << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "TVXD.INF"));
}

TEST_F(SetupTest, HelpAndVersionWriteNothing) {
    EXPECT_EQ(run({"--help"}), kSetupOk);
    EXPECT_NE(out.str().find("--defaults"), std::string::npos);
    EXPECT_NE(out.str().find("--version   the version of tvxsetup\n"), std::string::npos)
        << out.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "TVXD.INF"));
    EXPECT_EQ(run({"--version"}), kSetupOk);
    EXPECT_TRUE(out.str().starts_with("tvxsetup ")) << out.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "TVXD.INF"));
}

TEST_F(SetupTest, UnwritableFolderFails) {
    // Points at a subfolder that does not exist. The next statement restores folder so the
    // destructor removes the real one.
    folder /= "missing";
    EXPECT_EQ(run({"--defaults"}), kSetupFailed);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos);
    folder = folder.parent_path();
}

}  // namespace
}  // namespace tvx
