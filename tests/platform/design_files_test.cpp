// Listing, finding, reading and deleting design files regardless of case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/design_files.h"
#include "platform/file_test_support.h"

namespace tvx {
namespace {

// Names are upper-cased and merged, so ABC.ANT and abc.ant give one "ABC". Excluded are other
// extensions, a bare "ant", a base of nine characters, a base with a dot, an empty base, and a
// directory ending in .ANT. "6M" sorts first by character order.
TEST(DesignFilesTest, ListsDesignNamesInUpperCaseSortedOnce) {
    testing::TemporaryFolder folder;
    for (const char* name : {"yagi.ant", "Beam2.Ant", "ABC.ANT", "abc.ant", "6M.aNt", "X.ANT"})
        folder.write(name, "x");
    for (const char* other :
         {"notes.txt", "TVX.COL", "TVXD.INF", "ant", "ANT.TXT", "NINECHARS.ANT", "A.B.ANT", ".ANT"})
        folder.write(other, "x");
    std::filesystem::create_directory(folder / "DIR.ANT");
    EXPECT_EQ(listDesignNames(folder.path()),
              (std::vector<std::string>{"6M", "ABC", "BEAM2", "X", "YAGI"}));
}

// Files are written from D399 down, so the result shows the names are sorted before being cut to
// kMaxDesignNames, keeping D000 to D299 rather than whichever 300 came first.
TEST(DesignFilesTest, ListingStopsAtThreeHundredNamesInOrder) {
    testing::TemporaryFolder folder;
    for (int i = 399; i >= 0; --i) {
        char name[16];
        std::snprintf(name, sizeof name, "D%03d.ant", i);
        folder.write(name, "x");
    }
    const auto names = listDesignNames(folder.path());
    ASSERT_EQ(names.size(), kMaxDesignNames);
    EXPECT_EQ(names.front(), "D000");
    EXPECT_EQ(names.back(), "D299");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

// A folder that does not exist gives an empty list rather than an error.
TEST(DesignFilesTest, MissingFolderListsNothing) {
    EXPECT_TRUE(listDesignNames("/nonexistent/folder/for/tvx").empty());
}

TEST(DesignFilesTest, FindsReadsAndDeletesWhateverTheCase) {
    testing::TemporaryFolder folder;
    folder.write("yagi.ant", "lower case file");
    folder.write("Quad.AnT", "mixed case file");

    // Lookup ignores case in both the stored name and the asked name; designFilePath keeps an
    // existing spelling and only for a new design builds NAME.ANT in upper case.
    EXPECT_EQ(findDesignFile(folder.path(), "YAGI"), folder / "yagi.ant");
    EXPECT_EQ(findDesignFile(folder.path(), "yagi"), folder / "yagi.ant");
    EXPECT_EQ(readDesignFile(folder.path(), "QUAD"), "mixed case file");
    EXPECT_EQ(designFilePath(folder.path(), "Yagi"), folder / "yagi.ant");
    EXPECT_EQ(designFilePath(folder.path(), "new"), folder / "NEW.ANT");

    EXPECT_FALSE(findDesignFile(folder.path(), "NONE"));
    EXPECT_FALSE(readDesignFile(folder.path(), "NONE"));
    EXPECT_FALSE(deleteDesignFile(folder.path(), "NONE"));
    // An empty name finds no file.
    EXPECT_FALSE(findDesignFile(folder.path(), ""));

    EXPECT_TRUE(deleteDesignFile(folder.path(), "YAGI"));
    EXPECT_FALSE(std::filesystem::exists(folder / "yagi.ant"));
    EXPECT_EQ(listDesignNames(folder.path()), std::vector<std::string>{"QUAD"});
}

// When both spellings exist, reading takes the upper-case file and the listing shows the name
// once.
TEST(DesignFilesTest, UpperCaseSpellingWinsWhenBothExist) {
    testing::TemporaryFolder folder;
    folder.write("yagi.ant", "lower");
    folder.write("YAGI.ANT", "upper");
    EXPECT_EQ(readDesignFile(folder.path(), "yagi"), "upper");
    EXPECT_EQ(listDesignNames(folder.path()), std::vector<std::string>{"YAGI"});
}

}  // namespace
}  // namespace tvx
