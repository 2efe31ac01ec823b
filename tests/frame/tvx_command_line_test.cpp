// The rules every command line of tvx follows, whatever the mode: a repeated option is
// refused, and the designer takes the colour switch and nothing else.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/tvx_program.h"
#include "menu_test_support.h"
#include "support/temp_folder.h"

namespace tvx {
namespace {

// Every case repeats one option after a mode. tvxMain must return 2, name the option, print usage
// and write nothing to standard output.
TEST(TvxCommandLine, EveryModeRefusesARepeatedOption) {
    test::TempFolder folder;
    folder.write("YAGI.ANT", testing::kThreeElementFile);
    const std::string design = (folder / "YAGI.ANT").string();
    const std::string picture = (folder / "a.png").string();
    struct Case {
        std::vector<std::string> arguments;
        const char* repeated;
    };
    // Two cases repeat an option with the same value, so even an identical repeat is refused.
    const Case cases[] = {
        {{"--sweep", design, "--points", "5", "--points", "7"}, "--points"},
        {{"--sweep", design, "--span", "5", "--span", "5"}, "--span"},
        {{"--sweep", design, "--z0", "50", "--z0", "75"}, "--z0"},
        {{"--sweep", design, "--csv", "--csv"}, "--csv"},
        {{"--sweep", design, "--touchstone", "--touchstone"}, "--touchstone"},
        {{"--pattern", "--csv", design, "--csv"}, "--csv"},
        {{"--report", design, "--feet", "--feet"}, "--feet"},
        {{"--plot", "pattern", design, "-o", picture, "-o", picture}, "-o"},
        {{"--plot", "pattern", design, "-o", picture, "--linear", "--linear"}, "--linear"},
        {{"--nec", design, "--segments", "21", "--segments", "31"}, "--segments"},
        {{"--nec", design, "--segments", "21", "--segments", "21"}, "--segments"},
        {{"--crosscheck", design, "--segments", "21", "--segments", "31"}, "--segments"},
        {{"--crosscheck", design, "--json", "--json"}, "--json"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        const std::string line = c.arguments[0] + " ... " + c.repeated;
        EXPECT_EQ(tvxMain(c.arguments, out, err), 2) << line;
        EXPECT_NE(err.str().find(std::string(c.repeated) + " is given more than once\n"),
                  std::string::npos)
            << line << "\n"
            << err.str();
        EXPECT_NE(err.str().find("Usage: tvx "), std::string::npos) << line;
        EXPECT_EQ(out.str(), "") << line;
    }
    // The repeated -o case must stop before any picture is written.
    EXPECT_EQ(folder.read("a.png"), "<missing>");
}

// The designer is refused before it touches the terminal, so these run without one.
TEST(TvxCommandLine, DesignerTakesOnlyTheColourSwitch) {
    // Anything but a single C or c is refused: help-like dashes, a file name, CC, a padded C, and
    // a second argument after a valid C. In "c c" the second c is the one named.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"-h"}, "tvx: unknown option -h\n"},
        {{"-"}, "tvx: unknown option -\n"},
        {{"foo"}, "tvx: unexpected argument foo\n"},
        {{"3EL.ANT"}, "tvx: unexpected argument 3EL.ANT\n"},
        {{"CC"}, "tvx: unexpected argument CC\n"},
        {{" C"}, "tvx: unexpected argument  C\n"},
        {{"C", "3EL.ANT"}, "tvx: unexpected argument 3EL.ANT\n"},
        {{"c", "c"}, "tvx: unexpected argument c\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(tvxMain(c.arguments, out, err), 2) << c.message;
        // The specific message comes first in the error output, and the designer's own usage line
        // follows it.
        EXPECT_TRUE(err.str().starts_with(c.message)) << err.str();
        EXPECT_NE(err.str().find("Usage: tvx [C]"), std::string::npos);
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace tvx
