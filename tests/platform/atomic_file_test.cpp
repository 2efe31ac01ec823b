// Replacing a file whole or not at all, and reading files without exceptions.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/atomic_file.h"
#include "platform/file_test_support.h"

namespace tvx {
namespace {

TEST(AtomicFileTest, WritesNewAndReplacesOldFiles) {
    testing::TemporaryFolder folder;
    EXPECT_TRUE(replaceFileAtomically(folder / "A.ANT", "first\r\n"));
    EXPECT_EQ(folder.read("A.ANT"), "first\r\n");
    EXPECT_TRUE(replaceFileAtomically(folder / "A.ANT", "second"));
    EXPECT_EQ(folder.read("A.ANT"), "second");
    EXPECT_TRUE(replaceFileAtomically(folder / "A.ANT", ""));
    EXPECT_EQ(folder.read("A.ANT"), "");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(AtomicFileTest, NewFilesAreReadableAndReplacedFilesKeepTheirPermissions) {
    testing::TemporaryFolder folder;
    ASSERT_TRUE(replaceFileAtomically(folder / "NEW.ANT", "x"));
    struct stat info {};
    ASSERT_EQ(stat((folder / "NEW.ANT").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0444, 0444u);
    ASSERT_EQ(chmod((folder / "NEW.ANT").c_str(), 0640), 0);
    ASSERT_TRUE(replaceFileAtomically(folder / "NEW.ANT", "y"));
    ASSERT_EQ(stat((folder / "NEW.ANT").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(AtomicFileTest, FailuresReturnFalseAndLeaveTheOldContents) {
    testing::TemporaryFolder folder;
    // The target is a folder holding a file: nothing may replace it.
    std::filesystem::create_directory(folder / "TAKEN.ANT");
    folder.write("TAKEN.ANT/inside", "kept");
    EXPECT_FALSE(replaceFileAtomically(folder / "TAKEN.ANT", "new"));
    EXPECT_EQ(folder.read("TAKEN.ANT/inside"), "kept");
    // A folder that does not exist.
    EXPECT_FALSE(replaceFileAtomically(folder / "missing" / "A.ANT", "new"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // Nothing half-written stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(AtomicFileTest, ReadWholeFileGivesBytesOrNothing) {
    testing::TemporaryFolder folder;
    folder.write("F", std::string("a\0b\r\n", 5));
    EXPECT_EQ(readWholeFile(folder / "F"), std::string("a\0b\r\n", 5));
    EXPECT_FALSE(readWholeFile(folder / "missing"));
    EXPECT_FALSE(readWholeFile(folder.path()));
}

}  // namespace
}  // namespace tvx
