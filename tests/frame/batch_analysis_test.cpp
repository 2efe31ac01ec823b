/*
 * Tests the batch analysis, which reads design files and writes one JSON line for each path it is
 * given. The first test writes a valid three-element design and a malformed file into a temporary
 * folder, and also names a path that does not exist. It then checks the result fields, the
 * trailing newline, and an exit status of 0 when every file analyses and 1 when any one fails. The
 * second test calls the single-file function directly to check the error text and the escaping of
 * the path.
 */
#include "frame/batch_analysis.h"

#include <gtest/gtest.h>

#include <sstream>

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
    const std::string missing = (folder.path() / "NONE.ANT").string();

    std::ostringstream out;
    EXPECT_EQ(analyseFiles({good}, out), 0);
    const std::string line = out.str();
    // A find result of 0 means the line begins with the file, frequency and element count in this
    // order, so field order is part of what is checked.
    EXPECT_EQ(line.find("{\"file\":\"" + good + "\",\"frequency\":14.2,\"elementCount\":3,"), 0u)
        << line;
    EXPECT_NE(line.find("\"forwardGain\":7.46"), std::string::npos) << line;
    EXPECT_NE(line.find("\"frontToBack\":18.0"), std::string::npos) << line;
    EXPECT_NE(line.find("\"feedResistance\":40.3"), std::string::npos) << line;
    EXPECT_NE(line.find("\"feedReactance\":-13.99"), std::string::npos) << line;
    EXPECT_NE(line.find("\"arrayLength\":6.338028}"), std::string::npos) << line;
    EXPECT_EQ(line.back(), '\n');

    std::ostringstream mixed;
    // One good file does not offset the others: a malformed file and a missing file each get an
    // error line in input order, and together they give status 1.
    EXPECT_EQ(analyseFiles({good, bad, missing}, mixed), 1);
    std::istringstream lines(mixed.str());
    std::string l1, l2, l3;
    std::getline(lines, l1);
    std::getline(lines, l2);
    std::getline(lines, l3);
    EXPECT_NE(l1.find("forwardGain"), std::string::npos);
    EXPECT_EQ(l2.find("{\"file\":\"" + bad + "\",\"error\":"), 0u) << l2;
    EXPECT_EQ(l3.find("{\"file\":\"" + missing + "\",\"error\":"), 0u) << l3;
}

TEST(BatchAnalysis, UnanalysableDesignAndFileNamesNeedingEscapes) {
    test::TempFolder folder;
    folder.write("a\"b.ANT", " 14.2 \r\n 0 \r\n 0 \r\n 25 \r\n 10 \r\n 10 \r\n 3 \r\n");
    // The flag starts true, so the false result below shows that analyseFileAsJson writes to it
    // for a design the analysis cannot take.
    bool analysed = true;
    const std::string path = (folder.path() / "a\"b.ANT").string();
    const std::string line = analyseFileAsJson(path, analysed);
    EXPECT_FALSE(analysed);
    // The double quote in the file name must appear backslash-escaped in the JSON string.
    EXPECT_NE(line.find("a\\\"b.ANT"), std::string::npos) << line;
    EXPECT_NE(line.find("\"error\":\"the design is outside"), std::string::npos) << line;
}

}  // namespace
}  // namespace tvx
