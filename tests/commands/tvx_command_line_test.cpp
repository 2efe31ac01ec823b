// The rule every mode of tvx follows (a repeated option is refused), and what is left to
// the designer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/command_test_support.h"
#include "commands/tvx_command_line.h"
#include "support/temp_folder.h"
#include "support/three_element_design.h"

namespace tvx {
namespace {

// A repeat is refused even when both values are the same (--segments 21 twice). It is also refused
// wherever it falls relative to the design path (--pattern --csv design --csv).
TEST(TvxCommandLine, EveryModeRefusesARepeatedOption) {
    test::TempFolder folder;
    folder.write("YAGI.ANT", testing::kThreeElementFile);
    const std::string design = (folder / "YAGI.ANT").string();
    const std::string picture = (folder / "a.png").string();
    struct Case {
        std::vector<std::string> arguments;
        const char* repeated;
    };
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
        // The mode and the repeated option label each failure.
        const std::string line = c.arguments[0] + " ... " + c.repeated;
        EXPECT_EQ(testing::tvxCommand(c.arguments, out, err), 2) << line;
        // The message must end its line exactly as "<option> is given more than once".
        EXPECT_NE(err.str().find(std::string(c.repeated) + " is given more than once\n"),
                  std::string::npos)
            << line << "\n"
            << err.str();
        EXPECT_NE(err.str().find("Usage: tvx "), std::string::npos) << line;
        EXPECT_EQ(out.str(), "") << line;
    }
    // The check expects the read to give "<missing>", so neither -o case may write a picture.
    EXPECT_EQ(folder.read("a.png"), "<missing>");
}

// Arguments that name no mode are the designer's to take or refuse: no mode answers
// them, and nothing is written. Any other option is refused here.
TEST(TvxCommandLine, ArgumentsWithoutAModeAreLeftToTheDesigner) {
    // The list includes the empty list, an upper- and lowercase C, a design file name, -h, and C
    // followed by --analyze. A mode word that is not the first argument selects nothing.
    const std::vector<std::vector<std::string>> designers = {
        {}, {"C"}, {"c"}, {"3EL.ANT"}, {"-h"}, {"C", "--analyze"}};
    for (const auto& arguments : designers) {
        std::ostringstream out, err;
        // std::nullopt means no mode took the arguments.
        EXPECT_EQ(runCommandLineMode(arguments, out, err), std::nullopt)
            << (arguments.empty() ? "" : arguments[0]);
        EXPECT_EQ(out.str() + err.str(), "");
    }
    std::ostringstream out, err;
    // An unknown option beginning with -- in first place is refused with exit 2.
    EXPECT_EQ(runCommandLineMode({"--colour"}, out, err), 2);
    EXPECT_TRUE(err.str().starts_with("tvx: unknown option --colour\n")) << err.str();
}

}  // namespace
}  // namespace tvx
