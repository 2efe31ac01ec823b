// Replacing a file whole or not at all, and reading files without exceptions.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/atomic_file.h"
#include "platform/file_size_limit.h"
#include "platform/file_test_support.h"
#include "support/child_process.h"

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

std::size_t entriesIn(const testing::TemporaryFolder& folder) {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder.path()), {}));
}

// A design saved onto a link updates the file the link names; the link stays a link.
TEST(AtomicFileTest, ALinkedTargetIsUpdatedWhereItPoints) {
    testing::TemporaryFolder folder;
    std::filesystem::create_directory(folder / "store");
    folder.write("store/REAL.ANT", "old");
    ASSERT_EQ(chmod((folder / "store/REAL.ANT").c_str(), 0640), 0);
    std::filesystem::create_symlink("store/REAL.ANT", folder / "LINK.ANT");
    ASSERT_TRUE(replaceFileAtomically(folder / "LINK.ANT", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "LINK.ANT"));
    EXPECT_EQ(folder.read("store/REAL.ANT"), "new");
    struct stat info {};
    ASSERT_EQ(stat((folder / "store/REAL.ANT").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "store"), {}), 1);
    EXPECT_EQ(entriesIn(folder), 2u);
}

// Only regular files are replaced: a FIFO, a device, a folder behind a link or a link
// to nothing stay exactly what they were.
TEST(AtomicFileTest, TargetsThatAreNoRegularFilesAreRefused) {
    testing::TemporaryFolder folder;
    ASSERT_EQ(mkfifo((folder / "FIFO.PNG").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "adir");
    std::filesystem::create_symlink("/dev/null", folder / "DEV.PNG");
    std::filesystem::create_symlink("adir", folder / "DIR.PNG");
    std::filesystem::create_symlink("nowhere", folder / "DANGLING.PNG");
    for (const char* name : {"FIFO.PNG", "DEV.PNG", "DIR.PNG", "DANGLING.PNG"})
        EXPECT_FALSE(replaceFileAtomically(folder / name, "picture")) << name;
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "FIFO.PNG"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "DEV.PNG"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "DANGLING.PNG"));
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
    EXPECT_EQ(entriesIn(folder), 5u);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "adir"));
    EXPECT_FALSE(replaceFileAtomically("/dev/null", "x"));
}

// Under a file-size limit (ulimit -f) a write past it fails as on a full disk: the
// program lives, the old file stays and no temporary file is left.
TEST(AtomicFileTest, AFileSizeLimitFailsTheWriteAndLeavesNothingBehind) {
    testing::TemporaryFolder folder;
    folder.write("A.ANT", "old");
    const int status = test::exitOfChild([&] {
        letWritesFailAtFileSizeLimit();
        const rlimit limit{0, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        return replaceFileAtomically(folder / "A.ANT", "new contents") ? 1 : 7;
    });
    EXPECT_EQ(status, 7);
    EXPECT_EQ(folder.read("A.ANT"), "old");
    EXPECT_EQ(entriesIn(folder), 1u);
}

TEST(AtomicFileTest, ReadWholeFileGivesBytesOrNothing) {
    testing::TemporaryFolder folder;
    folder.write("F", std::string("a\0b\r\n", 5));
    EXPECT_EQ(readWholeFile(folder / "F"), std::string("a\0b\r\n", 5));
    EXPECT_FALSE(readWholeFile(folder / "missing"));
    EXPECT_FALSE(readWholeFile(folder.path()));
}

// Only regular files are read, and none beyond its reader's limit: a FIFO is not waited
// on, the zero device and a huge file are not swallowed.
TEST(AtomicFileTest, ReadWholeFileRefusesWhatNoFileOfItsKindIs) {
    testing::TemporaryFolder folder;
    ASSERT_EQ(mkfifo((folder / "FIFO").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "ZERO");
    folder.write("BIG", std::string(1001, 'x'));
    folder.write("FITS", std::string(1000, 'x'));
    // A sparse file far beyond any limit, without the disk space.
    const int fd = open((folder / "HUGE").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t{3} << 30), 0);
    close(fd);
    EXPECT_FALSE(readWholeFile(folder / "FIFO", 1000));
    EXPECT_FALSE(readWholeFile(folder / "ZERO", 1000));
    EXPECT_FALSE(readWholeFile(folder / "BIG", 1000));
    EXPECT_FALSE(readWholeFile(folder / "HUGE"));
    EXPECT_EQ(readWholeFile(folder / "FITS", 1000), std::string(1000, 'x'));
}

}  // namespace
}  // namespace tvx
