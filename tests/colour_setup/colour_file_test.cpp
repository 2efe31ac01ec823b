/*
 * Tests the colour file. parseColourText reads up to eight numbers into ColourValues and stops at
 * the first word that is not a number. colourFileText writes values back as CR LF lines,
 * readColourFile does the same reading from a file on disk, and colourNumber folds any float into
 * a screen colour. Values start at -1 (kUnread), so a test can see which roles were filled.
 */
#include "colour_setup/colour_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace tvx {
namespace {

const ColourValues kUnread = {-1, -1, -1, -1, -1, -1, -1, -1};

struct ParseCase {
    const char* name;
    std::string text;
    int count;
    ColourValues values;
};

// Lets gtest print a case by its name rather than as the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseColourText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseColourText, ReadsNumbersUpToTheFirstNonNumber) {
    const ParseCase& c = GetParam();
    ColourValues values = kUnread;
    EXPECT_EQ(parseColourText(c.text, values), c.count);
    EXPECT_EQ(values, c.values);
}

// Values out of colour range are kept as read, and 'D' works as an exponent letter, so '1D1' reads
// as 10. Parsing stops at '15,', at 'NaN', at '1e39', which does not fit a float, and at '1E',
// which has no exponent digits.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ParseColourText,
    ::testing::Values(
        ParseCase{"OneNumberPerCrLfLine",
                  " 14 \r\n 1 \r\n 15 \r\n 7 \r\n 1 \r\n 11 \r\n 0 \r\n 7 \r\n",
                  8,
                  {14, 1, 15, 7, 1, 11, 0, 7}},
        ParseCase{"AllOnOneLine", "14 1 15 7 1 11 0 7", 8, {14, 1, 15, 7, 1, 11, 0, 7}},
        ParseCase{"TabsBlankLinesAndLf",
                  "\n\n14\t1\n\n 15\n7 1\t\t11\n0\n7\n",
                  8,
                  {14, 1, 15, 7, 1, 11, 0, 7}},
        ParseCase{"ExtraNumbersIgnored", "1 2 3 4 5 6 7 0 9 9", 8, {1, 2, 3, 4, 5, 6, 7, 0}},
        ParseCase{"ShortFile", " 14 \r\n 1 \r\n 15 \r\n", 3, {14, 1, 15, -1, -1, -1, -1, -1}},
        ParseCase{"Empty", "", 0, kUnread}, ParseCase{"OnlyBlanks", " \r\n\t ", 0, kUnread},
        ParseCase{"GarbageFirst", "abc 1 2 3 4 5 6 7", 0, kUnread},
        ParseCase{"GarbageInTheMiddle", "14 1 x 7 1 11 0 7", 2, {14, 1, -1, -1, -1, -1, -1, -1}},
        ParseCase{
            "NumberWithTrailingJunk", "14 1 15, 7 1 11 0 7", 2, {14, 1, -1, -1, -1, -1, -1, -1}},
        ParseCase{"NotANumberWord", "14 NaN 15 7 1 11 0 7", 1, {14, -1, -1, -1, -1, -1, -1, -1}},
        ParseCase{"OutOfRangeValuesKept",
                  "99 -3 1e30 2.5 +4 .5 1D1 -0",
                  8,
                  {99, -3, 1e30f, 2.5f, 4, .5f, 10, -0.0f}},
        ParseCase{"TooLargeForASingleStops",
                  "14 1e39 15 7 1 11 0 7",
                  1,
                  {14, -1, -1, -1, -1, -1, -1, -1}},
        ParseCase{
            "ExponentWithoutDigitsIsGarbage", "14 1E 15", 1, {14, -1, -1, -1, -1, -1, -1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourFileText, WritesEightStandardFormLinesWithCrLf) {
    ColourValues values = {14, 7, 15, 11, 1, 10, 0, 7};
    EXPECT_EQ(colourFileText(values),
              " 14 \r\n 7 \r\n 15 \r\n 11 \r\n 1 \r\n 10 \r\n 0 \r\n 7 \r\n");
    // Non-negative values get a leading space; a negative value starts its line with its sign
    // instead.
    EXPECT_EQ(colourFileText({-3, 99, 2.5f, 0, 0, 0, 0, 0}).substr(0, 18),
              "-3 \r\n 99 \r\n 2.5 \r\n");
}

TEST(ColourFileText, ReadsBackWhatIsWritten) {
    ColourValues written = {15, 0, 3, 12.5f, 7, -3, 99, 1e30f};
    ColourValues read = kUnread;
    EXPECT_EQ(parseColourText(colourFileText(written), read), 8);
    EXPECT_EQ(read, written);
}

class ColourFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name carries the random seed and the test name, so concurrent runs and tests
        // do not share a folder. Leftovers from an earlier run are removed first.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tvx_colour_file_" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path file() const { return folder_ / kColourFileName; }
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::filesystem::path folder_;
};

TEST_F(ColourFileOnDisk, MissingFileReadsNothingAndKeepsValues) {
    ColourValues values = kUnread;
    EXPECT_EQ(readColourFile(file(), values), 0);
    EXPECT_EQ(values, kUnread);
}

TEST_F(ColourFileOnDisk, AFolderInsteadOfAFileReadsNothing) {
    // A folder at the file's path must read as nothing rather than fail.
    std::filesystem::create_directories(file());
    ColourValues values = kUnread;
    EXPECT_EQ(readColourFile(file(), values), 0);
    EXPECT_EQ(values, kUnread);
}

TEST_F(ColourFileOnDisk, ShortFileFillsTheFirstRolesOnly) {
    write(" 14 \r\n 1 \r\n 15 \r\n 7 \r\n 1 \r\n");
    ColourValues values = kUnread;
    EXPECT_EQ(readColourFile(file(), values), 5);
    EXPECT_EQ(values, (ColourValues{14, 1, 15, 7, 1, -1, -1, -1}));
}

TEST_F(ColourFileOnDisk, FullFileFillsAllRoles) {
    write(" 14 \r\n 1 \r\n 15 \r\n 7 \r\n 1 \r\n 11 \r\n 0 \r\n 7 \r\n");
    ColourValues values = kUnread;
    EXPECT_EQ(readColourFile(file(), values), 8);
    EXPECT_EQ(values, (ColourValues{14, 1, 15, 7, 1, 11, 0, 7}));
}

struct NumberCase {
    float value;
    int colour;
};

TEST(ColourNumber, BringsAnyValueIntoScreenColours) {
    // Whole values wrap modulo 32: 99 gives 3 and -3 gives 29. Halves round to even, so 2.5 gives
    // 2 and 3.5 gives 4. Huge values, NaN and infinities give 0.
    const NumberCase cases[] = {{0, 0},
                                {15, 15},
                                {7, 7},
                                {16, 16},
                                {31, 31},
                                {32, 0},
                                {99, 3},
                                {-1, 31},
                                {-3, 29},
                                {2.5f, 2},
                                {3.5f, 4},
                                {1e30f, 0},
                                {-1e30f, 0},
                                {std::numeric_limits<float>::quiet_NaN(), 0},
                                {std::numeric_limits<float>::infinity(), 0},
                                {-std::numeric_limits<float>::infinity(), 0}};
    for (const NumberCase& c : cases) {
        EXPECT_EQ(colourNumber(c.value), c.colour) << "value " << c.value;
    }
}

}  // namespace
}  // namespace tvx
