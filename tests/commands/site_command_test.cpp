// tvx --analyze over ground and in stacks: the figures the options add to the precise
// line, and the command lines it refuses.
#include "commands/site_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "commands/batch_analysis.h"
#include "commands/command_test_support.h"
#include "commands/json_text.h"
#include "precise/precise_engine.h"
#include "precise/site_analysis.h"
#include "support/temp_folder.h"
#include "support/three_element_design.h"

namespace tvx {
namespace {

using testing::Outcome;
using testing::run;

// The line is the precise line with the site's figures, as the engine gives them for
// the loaded design; lengths in feet with --feet.
TEST(SiteCommand, AddsTheFiguresOverGroundAndOfTheStack) {
    // The engine runs apart from the command so the test can reach the geometry that SiteAnalysis
    // and bestStackSpacing work from.
    test::TempFolder folder;
    folder.write("YAGI.ANT", testing::kThreeElementFile);
    const std::string design = (folder / "YAGI.ANT").string();
    std::string error;
    const auto tvx = loadAnalysedDesign(design, error);
    ASSERT_TRUE(tvx);
    precise::PreciseEngine engine;
    ASSERT_EQ(engine.analyse(tvx->design, false).status, precise::Status::solved);
    bool analysed = false;
    // The plain precise line, with no site options, is the prefix the site figures must extend.
    const std::string plain = analyseFileAsJson(design, analysed, AnalysisModel::precise);

    const Outcome over =
        run({"--analyze", "--height", "49.2126", "--feet", "--ground", "average", design});
    ASSERT_EQ(over.status, 0) << over.err;
    precise::SiteAnalysis site;
    // "average" ground must match real ground of conductivity 0.005 and permittivity 13, or the
    // figures would differ from the command's.
    const precise::SiteFigures& f = site.analyse(
        engine.geometry(), {precise::GroundKind::real, 0.005, 13}, 49.2126 * 0.3048, {});
    ASSERT_EQ(f.status, precise::Status::solved);
    // The plain line loses its closing brace, the site figures follow, and the height is echoed in
    // feet just as it was typed.
    EXPECT_EQ(over.out,
              plain.substr(0, plain.size() - 1) + ",\"takeOffAngle\":" +
                  jsonNumber(f.lobe.takeOff) + ",\"gainAtTakeOff\":" + jsonNumber(f.lobe.gain) +
                  ",\"elevationBeamwidth\":" + jsonNumber(f.lobe.beamwidth) +
                  ",\"frontToBackAtTakeOff\":" + jsonNumber(f.lobe.frontToBack) +
                  ",\"feedImpedance\":{\"r\":" + jsonNumber(f.feedImpedance[0].real()) +
                  ",\"x\":" + jsonNumber(f.feedImpedance[0].imag()) + "},\"height\":49.2126}\n");

    // Without a spacing the stack stands at its best one; each feed is listed.
    const Outcome stack = run({"--analyze", "--stack", "2v", design});
    ASSERT_EQ(stack.status, 0) << stack.err;
    // "2v" corresponds to StackKind::twoHigh. With no --stack-spacing, both stackSpacing and
    // bestStackSpacing must equal the best vertical spacing found.
    const precise::StackSpacing best =
        precise::bestStackSpacing(site, engine.geometry(), precise::StackKind::twoHigh);
    const std::string spacing = jsonNumber(best.vertical);
    EXPECT_NE(stack.out.find("\"stackGain\":" + jsonNumber(best.gain) +
                             ",\"stackSpacing\":" + spacing + ",\"bestStackSpacing\":" + spacing),
              std::string::npos)
        << stack.out;
    EXPECT_NE(stack.out.find("\"ruleOfThumbSpacing\":" + jsonNumber(best.ruleVertical)),
              std::string::npos);
    EXPECT_NE(stack.out.find("\"feeds\":[{\"r\":"), std::string::npos);
    // A 4-stack takes "vertical,horizontal" spacings, which come back as a pair of named fields.
    const Outcome four = run({"--analyze", "--stack", "4", "--stack-spacing", "12,14", "--height",
                              "20", "--ground", "perfect", design});
    ASSERT_EQ(four.status, 0) << four.err;
    EXPECT_NE(four.out.find("\"stackSpacing\":{\"vertical\":12,\"horizontal\":14}"),
              std::string::npos)
        << four.out;
    const auto feeds = four.out.substr(four.out.find("\"feeds\":"));
    // Each feed is one JSON object, and nothing after "feeds" opens another, so four braces means
    // four feeds.
    EXPECT_EQ(std::count(feeds.begin(), feeds.end(), '{'), 4) << feeds;
}

TEST(SiteCommand, RefusesBadValuesWithTheirCause) {
    test::TempFolder folder;
    folder.write("YAGI.ANT", testing::kThreeElementFile);
    const std::string d = (folder / "YAGI.ANT").string();
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--analyze", "--height", "0", "--ground", "average", d}, "--height takes"},
        {{"--analyze", "--height", "x", "--ground", "average", d}, "--height takes"},
        {{"--analyze", "--height", "10", "--ground", "clay", d}, "--ground takes"},
        {{"--analyze", "--height", "10", "--ground", "-0.005,13", d}, "conductivity is negative"},
        {{"--analyze", "--height", "10", "--ground", "0.005,0.5", d}, "permittivity is below 1"},
        {{"--analyze", "--height", "10", d}, "--height needs --ground"},
        {{"--analyze", "--ground", "sea", d}, "--ground needs --height"},
        {{"--analyze", "--stack", "3", d}, "--stack takes 2v, 2h or 4"},
        {{"--analyze", "--stack", "2v", "--stack-spacing", "-4", d}, "--stack-spacing takes"},
        {{"--analyze", "--stack-spacing", "4", d}, "--stack-spacing needs --stack"},
        {{"--analyze", "--feet", d}, "--feet takes its unit"},
        {{"--analyze", "--model", "designer", "--stack", "2v", d}, "need the precise model"},
        {{"--analyze", "--height", "1", "--ground", "sea", "--height", "2", d},
         "--height is given more than once"},
        {{"--analyze", "--height", "1", "--ground", "sea", "--ground", "sea", d},
         "--ground is given more than once"},
        {{"--analyze", "--stack", "2v", "--stack", "2h", d}, "--stack is given more than once"},
        {{"--analyze", "--stack", "2v", "--stack-spacing", "9", "--stack-spacing", "9", d},
         "--stack-spacing is given more than once"},
        {{"--analyze", "--stack", "2v", "--stack-spacing", "9", "--feet", "--feet", d},
         "--feet is given more than once"},
        // Faults of the design at this height or spacing: its error line and the cause.
        {{"--analyze", "--height", "0.025", "--ground", "perfect", d}, "the height is at or below"},
        {{"--analyze", "--stack", "2h", "--stack-spacing", "10", d}, "touch or overlap"},
    };
    // Every case must give status 2, with its cause on stderr and no site figures on stdout. This
    // holds both for malformed or repeated options and for designs that cannot stand at the height
    // or spacing asked.
    for (const auto& c : cases) {
        // The two-high spacing of 10 m is shorter than the 10.56338 m reflector, so side-by-side
        // copies would overlap. That is why the 2h case is refused as touching.
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
        EXPECT_EQ(r.out.find("takeOffAngle"), std::string::npos) << r.out;
    }
}

}  // namespace
}  // namespace tvx
