// Highlight moves over the design file list: columns of nine, pages of 26.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "files/file_list_paging.h"
#include "platform/keys.h"

namespace tvx {
namespace {

// A starting cursor (name count, page, and a highlight counted over the whole list, so page 1
// starts at 26), the keys to apply, and the expected page and highlight.
struct MoveCase {
    const char* what;
    int nameCount;
    int startPage;
    int startHighlight;
    std::vector<std::string> moves;
    int page;
    int highlight;
};

// Lets gtest name a failing parameter by its description.
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.what;
}

// "down on the last name stays" -> DownOnTheLastNameStays
std::string caseName(const ::testing::TestParamInfo<MoveCase>& info) {
    // Builds the parameter name in CamelCase: each run of letters or digits starts with a capital
    // and every other character is dropped. For example, "page's first" becomes "PageSFirst".
    std::string name;
    bool wordStart = true;
    for (const char* c = info.param.what; *c != '\0'; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            wordStart = true;
        } else {
            name +=
                wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            wordStart = false;
        }
    }
    return name;
}

class ListMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ListMoves, EndWhereExpected) {
    const MoveCase& c = GetParam();
    // Aggregate order is name count, page, highlight.
    FileListCursor cursor{c.nameCount, c.startPage, c.startHighlight};
    for (const auto& key : c.moves)
        applyListMove(cursor, key);
    EXPECT_EQ(cursor.page, c.page) << c.what;
    EXPECT_EQ(cursor.highlight, c.highlight) << c.what;
}

const std::string D = keys::Down, U = keys::Up, R = keys::Right, L = keys::Left, PD = keys::PgDn,
                  PU = keys::PgUp;

// A page shows 26 names, one short of three columns of nine. Moving into the ninth cell of the
// third column (index 26) therefore opens the next page, and only when a 27th name exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListMoves,
    ::testing::Values(
        MoveCase{"down from the ninth name heads the second column", 15, 0, 8, {D}, 0, 9},
        MoveCase{"down on the last name stays", 15, 0, 14, {D}, 0, 14},
        MoveCase{"up on the first name stays", 15, 0, 0, {U}, 0, 0},
        MoveCase{"up from a column head to the foot before", 15, 0, 9, {U}, 0, 8},
        MoveCase{"down from the 26th name opens the next page", 27, 0, 25, {D}, 1, 26},
        MoveCase{"up from a page's first name to the page before", 27, 1, 26, {U}, 0, 25},
        MoveCase{"right moves one column", 27, 0, 3, {R}, 0, 12},
        MoveCase{"right never beyond the last name", 15, 0, 8, {R}, 0, 8},
        MoveCase{"right never out of the third column", 60, 0, 20, {R}, 0, 20},
        MoveCase{"right into the ninth cell of the third column", 60, 0, 17, {R}, 1, 26},
        MoveCase{"right into that cell without a next page stays", 26, 0, 17, {R}, 0, 17},
        MoveCase{"left moves one column back", 27, 0, 12, {L}, 0, 3},
        MoveCase{"left never out of the first column", 27, 0, 5, {L}, 0, 5},
        MoveCase{"page down shows the 27th name alone", 27, 0, 4, {PD}, 1, 26},
        MoveCase{"page down without names following stays", 26, 0, 4, {PD}, 0, 4},
        MoveCase{"page up to the last name of the page before", 60, 2, 55, {PU}, 1, 51},
        MoveCase{"page up on the first page stays", 60, 0, 7, {PU}, 0, 7},
        MoveCase{"an empty list never moves", 0, 0, 0, {D, U, R, L, PD, PU}, 0, 0}),
    caseName);

// Rows run from 16 to 24 and columns start at 52, 61 and 70, nine apart. Index 25 is column 2, row
// 16 + 7 = 23, and index 26 starts the next page at row 16, column 52.
TEST(ListCells, ThreeColumnsOfNineFromRowSixteen) {
    EXPECT_EQ(listCellOf(0).row, 16);
    EXPECT_EQ(listCellOf(0).column, 52);
    EXPECT_EQ(listCellOf(8).row, 24);
    EXPECT_EQ(listCellOf(9).row, 16);
    EXPECT_EQ(listCellOf(9).column, 61);
    EXPECT_EQ(listCellOf(25).row, 23);
    EXPECT_EQ(listCellOf(25).column, 70);
    EXPECT_EQ(listCellOf(26).row, 16);  // next page starts over
    EXPECT_EQ(listCellOf(26).column, 52);
}

// endOfPage is one past the page's last index, capped by the name count: 26 for page 0 of 27
// names, 27 for page 1.
TEST(ListPages, EndOfPageAndFollowingNames) {
    FileListCursor cursor{27, 0, 0};
    EXPECT_EQ(endOfPage(cursor), 26);
    EXPECT_TRUE(namesFollowPage(cursor));
    cursor.page = 1;
    EXPECT_EQ(endOfPage(cursor), 27);
    EXPECT_FALSE(namesFollowPage(cursor));
    FileListCursor exactlyOnePage{26, 0, 0};
    EXPECT_FALSE(namesFollowPage(exactlyOnePage));
}

}  // namespace
}  // namespace tvx
