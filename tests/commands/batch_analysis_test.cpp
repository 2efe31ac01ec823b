/*
 * Tests the --analyze path. analyseFileAsJson turns one design file into one JSON line holding
 * either its figures or an error, and analyseFiles writes one such line per file. In these cases,
 * analyseFiles returns 0 when all files were analysed and 1 when any failed. The tests check the
 * figures of a known three-element design, the escaping of quotes and non-UTF-8 bytes in names,
 * and the precise model against a direct PreciseEngine run. They also check the --model
 * command-line checks, that analysis refuses exactly what loadDesignFile refuses, and that names
 * are found regardless of case or extension.
 */
#include "commands/batch_analysis.h"

#include <gtest/gtest.h>

#include <sstream>

#include "commands/command_test_support.h"
#include "commands/json_text.h"
#include "files/load_dialog.h"
#include "precise/precise_engine.h"
#include "program/tvx.h"
#include "support/temp_folder.h"

namespace tvx {
namespace {

// The 3-element design at 14.2 MHz, as a design file.
const char* kThreeElements =
    " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.56338 \r\n 9.992958 \r\n 9.295775 \r\n"
    " 3.169014 \r\n 3.169014 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

TEST(BatchAnalysis, OneJsonLinePerFileAndStatusByTheWorstFile) {
    test::TempFolder folder;
    folder.write("GOOD.ANT", kThreeElements);
    folder.write("BAD.ANT", "not a design\r\n");
    const std::string good = (folder.path() / "GOOD.ANT").string();
    const std::string bad = (folder.path() / "BAD.ANT").string();
    // This path is never written, so it stands for a file that does not exist.
    const std::string missing = (folder.path() / "NONE.ANT").string();

    std::ostringstream out;
    EXPECT_EQ(analyseFiles({good}, out), 0);
    const std::string line = out.str();
    // The line must begin with the file name exactly as passed, followed by the frequency and
    // element count.
    EXPECT_EQ(line.find("{\"file\":\"" + good + "\",\"frequency\":14.2,\"elementCount\":3,"), 0u)
        << line;
    // Figures are matched by prefix, so further digits after them do not fail the test.
    EXPECT_NE(line.find("\"forwardGain\":7.46"), std::string::npos) << line;
    EXPECT_NE(line.find("\"frontToBack\":18.0"), std::string::npos) << line;
    EXPECT_NE(line.find("\"feedResistance\":40.3"), std::string::npos) << line;
    EXPECT_NE(line.find("\"feedReactance\":-13.99"), std::string::npos) << line;
    EXPECT_NE(line.find("\"arrayLength\":6.338028,\"tapered\":false,\"boomCompensation\":0,"
                        "\"model\":\"designer\"}"),
              std::string::npos)
        << line;
    EXPECT_EQ(line.back(), '\n');

    std::ostringstream mixed;
    // A good file, a malformed one and a missing one give status 1 and still three lines, in the
    // order given.
    EXPECT_EQ(analyseFiles({good, bad, missing}, mixed), 1);
    std::istringstream lines(mixed.str());
    std::string l1, l2, l3;
    std::getline(lines, l1);
    std::getline(lines, l2);
    std::getline(lines, l3);
    EXPECT_NE(l1.find("forwardGain"), std::string::npos);
    // An error record keeps the file field first and puts the error where the figures would be.
    EXPECT_EQ(l2.find("{\"file\":\"" + bad + "\",\"error\":"), 0u) << l2;
    EXPECT_EQ(l3.find("{\"file\":\"" + missing + "\",\"error\":"), 0u) << l3;
}

TEST(BatchAnalysis, UnanalysableDesignAndFileNamesNeedingEscapes) {
    test::TempFolder folder;
    // Reflector and fed element in one place.
    folder.write("a\"b.ANT", " 14.2 \r\n 0 \r\n 25 \r\n 25 \r\n 10 \r\n 10 \r\n 0 \r\n");
    bool analysed = true;
    const std::string path = (folder.path() / "a\"b.ANT").string();
    // The call sets analysed to false, which is why it starts as true here.
    const std::string line = analyseFileAsJson(path, analysed);
    EXPECT_FALSE(analysed);
    // The quote in the file name is escaped with a backslash inside the JSON string.
    EXPECT_NE(line.find("a\\\"b.ANT"), std::string::npos) << line;
    EXPECT_NE(line.find("\"error\":\"the design is outside"), std::string::npos) << line;
}

// Whether every byte sequence of `text` is well-formed UTF-8.
bool validUtf8(const std::string& text) {
    // Lead bytes of the form 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx announce 0 to 3
    // continuation bytes. Anything else, including a stray continuation byte, fails.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80         ? 0
                          : (c >> 5) == 6  ? 1
                          : (c >> 4) == 14 ? 2
                          : (c >> 3) == 30 ? 3
                                           : -1;
        // A multi-byte sequence must fit before the end: for "\xe2\x82", i is 0 and extra is 2,
        // and 2 >= 2 fails it. For an ASCII byte, the added 1 keeps this test from firing.
        if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += 1 + extra;
    }
    return true;
}

TEST(BatchAnalysis, FileNamesThatAreNotUtf8StillGiveValidJson) {
    test::TempFolder folder;
    // The names hold two invalid bytes, a lead byte followed by ASCII, a truncated three-byte
    // sequence, and one valid two-byte sequence.
    for (const std::string& name : {std::string("b\xff\xfe.ANT"), std::string("\xc3(.ANT"),
                                    std::string("\xe2\x82.ANT"), std::string("\xce\xa9.ANT")}) {
        folder.write(name, kThreeElements);
        const std::string path = (folder.path() / name).string();
        bool analysed = false;
        const std::string line = analyseFileAsJson(path, analysed);
        EXPECT_TRUE(analysed) << line;
        EXPECT_TRUE(validUtf8(line)) << line;
    }
    bool analysed = false;
    const std::string line =
        analyseFileAsJson((folder.path() / "b\xff\xfe.ANT").string(), analysed);
    EXPECT_NE(line.find("b\\ufffd\\ufffd.ANT\""), std::string::npos) << line;
    const std::string omega =
        analyseFileAsJson((folder.path() / "\xce\xa9.ANT").string(), analysed);
    EXPECT_NE(omega.find("\xce\xa9.ANT\""), std::string::npos) << omega;  // valid text stays
}

// --model precise: the precise model's own figures of the loaded design, named in the
// line; a design it cannot solve (two elements touching) fails with the cause, and a
// model it does not know is a command-line fault.
TEST(BatchAnalysis, PreciseModelGivesItsFiguresOrItsCause) {
    test::TempFolder folder;
    folder.write("GOOD.ANT", kThreeElements);
    // The director 20 mm from the fed element, both 25 mm thick.
    folder.write("TOUCH.ANT",
                 " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.56338 \r\n"
                 " 9.992958 \r\n 9.295775 \r\n 3.169014 \r\n .02 \r\n 0 \r\n 0 \r\n"
                 " 0 \r\n 0 \r\n");
    const std::string good = (folder.path() / "GOOD.ANT").string();
    bool analysed = false;
    // Each figure in the precise line is checked against a PreciseEngine run on the same loaded
    // design, formatted through jsonNumber after narrowing to float.
    const std::string line = analyseFileAsJson(good, analysed, AnalysisModel::precise);
    ASSERT_TRUE(analysed) << line;
    std::string error;
    const auto tvx = loadAnalysedDesign(good, error);
    ASSERT_TRUE(tvx);
    precise::PreciseEngine engine;
    const precise::Solution& s = engine.analyse(tvx->design, false);
    for (const auto& [name, value] :
         {std::pair{"forwardGain", s.forwardGain}, std::pair{"frontToBack", s.frontToBack},
          std::pair{"feedResistance", s.feedImpedance.real()},
          std::pair{"feedReactance", s.feedImpedance.imag()}})
        EXPECT_NE(line.find(std::string("\"") + name + "\":" + jsonNumber(float(value))),
                  std::string::npos)
            << name << " " << line;
    EXPECT_TRUE(line.ends_with(",\"model\":\"precise\"}")) << line;
    // The precise figures differ from the designer model's figures for the same file.
    EXPECT_NE(line, analyseFileAsJson(good, analysed));

    const std::string touching =
        analyseFileAsJson((folder.path() / "TOUCH.ANT").string(), analysed, AnalysisModel::precise);
    EXPECT_FALSE(analysed);
    EXPECT_NE(touching.find("\"error\":\"the precise model cannot solve the design: two wires "
                            "touch or overlap\""),
              std::string::npos)
        << touching;

    std::ostringstream out, err;
    // A command-line fault gives status 2.
    EXPECT_EQ(testing::tvxCommand({"--analyze", "--model", "nec", good}, out, err), 2);
    EXPECT_NE(err.str().find("--model takes designer or precise"), std::string::npos);
    // A second --model is refused even when it names a different model.
    EXPECT_EQ(testing::tvxCommand({"--analyze", "--model", "precise", "--model", "designer", good},
                                  out, err),
              2);
    EXPECT_NE(err.str().find("--model is given more than once"), std::string::npos);
    EXPECT_EQ(testing::tvxCommand({"--analyze", "--model", "precise", good}, out, err), 0);
    // The refused commands wrote nothing to out, so after the good run it holds only that run's
    // line.
    EXPECT_EQ(out.str(), line + "\n");
}

// --analyze takes exactly the files that loading takes, and names the wrong value.
TEST(BatchAnalysis, RefusesWhatLoadingRefusesAndSaysWhichValue) {
    test::TempFolder folder;
    // The first director spacing is given as -2147483649, and the message names it as read,
    // -2147483648 m.
    folder.write("NEG.ANT",
                 " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.5 \r\n 10 \r\n 9.3 \r\n"
                 " -2147483649 \r\n 3.1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    bool analysed = true;
    const std::string line = analyseFileAsJson((folder.path() / "NEG.ANT").string(), analysed);
    EXPECT_FALSE(analysed);
    EXPECT_NE(line.find("\"error\":\"not a design file: director 1 spacing -2147483648 m"),
              std::string::npos)
        << line;
    std::ostringstream out;
    // The same refusal makes analyseFiles return 1.
    EXPECT_EQ(analyseFiles({(folder.path() / "NEG.ANT").string()}, out), 1);

    const std::string head = " 14.2 \r\n 0 \r\n 25 \r\n 25 \r\n";
    for (const std::string& text :
         {std::string(kThreeElements), head + " 10 \r\n 10 \r\n 3 \r\n",
          head + " 10 \r\n 10 \r\n -3 \r\n", head + " 1E-30 \r\n 10 \r\n 3 \r\n",
          head + " 3E+38 \r\n 10 \r\n 3 \r\n", head + " 10 \r\n 10 \r\n",
          std::string(" 5000 \r\n 0 \r\n 25 \r\n 25 \r\n 10 \r\n 10 \r\n 3 \r\n"),
          std::string("")}) {
        folder.write("EACH.ANT", text);
        // A fresh Tvx pointed at the folder loads EACH by its bare name.
        Tvx tvx;
        tvx.environment.folder = folder.path();
        const bool loads = loadDesignFile(tvx, "EACH") == LoadResult::loaded;
        const std::string line = analyseFileAsJson((folder.path() / "EACH.ANT").string(), analysed);
        // A refused load must show as "not a design file" in the analysis line, and an accepted
        // one must not.
        EXPECT_EQ(loads, line.find("not a design file") == std::string::npos) << text << line;
    }
}

TEST(BatchAnalysis, FindsDesignsAsTheFileListDoesAndTellsMissingFromMalformed) {
    test::TempFolder folder;
    folder.write("yagi.ant", kThreeElements);
    folder.write("BAD.ANT", "not a design\r\n");
    const std::string dir = folder.path().string() + "/";
    // Lower, upper and mixed case, with and without the extension, all find yagi.ant.
    for (const char* name : {"YAGI", "yagi", "yagi.ant", "YAGI.ANT", "Yagi.Ant"}) {
        bool analysed = false;
        const std::string line = analyseFileAsJson(dir + name, analysed);
        EXPECT_TRUE(analysed) << name << ": " << line;
        // The file field repeats the name as passed, not the name found on disk.
        EXPECT_EQ(line.find("{\"file\":\"" + dir + name + "\",\"frequency\":14.2"), 0u) << line;
    }
    struct Case {
        const char* name;
        const char* error;
    };
    // A missing name and a file that exists but fails to load give different errors, whatever case
    // is used.
    for (const Case& c : {Case{"NONE", "no such file"}, Case{"none.ant", "no such file"},
                          Case{"bad", "not a design file"}, Case{"BAD.ANT", "not a design file"}}) {
        bool analysed = true;
        const std::string line = analyseFileAsJson(dir + c.name, analysed);
        EXPECT_FALSE(analysed) << c.name;
        EXPECT_NE(line.find(std::string("\"error\":\"") + c.error), std::string::npos)
            << c.name << ": " << line;
    }
}

}  // namespace
}  // namespace tvx
