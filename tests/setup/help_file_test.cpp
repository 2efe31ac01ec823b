// tvxsetup and the user's help file: copied from the first place that holds it (beside
// the program, the installation's doc folder relative to it, the configured doc
// folder), an older copy replaced, and its absence reported without failing the set-up.
#include "setup/help_file.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "setup/setup_program.h"
#include "support/temp_folder.h"

namespace tvx {
namespace {

TEST(HelpFile, LookedForBesideTheProgramThenInTheInstalledDocFolders) {
    const auto candidates = helpFileCandidates("/opt/beam/bin");
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], std::filesystem::path("/opt/beam/bin/TVX.DOC"));
    // Under the prefix the program was installed into, whatever the build assumed.
    EXPECT_EQ(candidates[1].filename(), "TVX.DOC");
    EXPECT_TRUE(candidates[1].string().starts_with("/opt/beam/")) << candidates[1];
    EXPECT_NE(candidates[1].string().find("/doc/"), std::string::npos) << candidates[1];
    EXPECT_TRUE(candidates[2].is_absolute()) << candidates[2];
    EXPECT_EQ(helpFileCandidates("").size(), 1u);
}

TEST(HelpFile, SetupCopiesTheFirstHelpFileFoundAndReplacesAnOlderCopy) {
    test::TempFolder install, work;
    install.write("TVX.DOC", "the help\n");
    work.write("TVX.DOC", "an old help\n");
    const std::vector<std::filesystem::path> candidates = {install / "missing/TVX.DOC",
                                                           install / "TVX.DOC"};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(runSetup({"--defaults"}, work.path(), in, out, err, candidates), kSetupOk);
    EXPECT_EQ(work.read("TVX.DOC"), "the help\n");
    EXPECT_NE(out.str().find("Wrote TVX.DOC"), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "");
}

TEST(HelpFile, SetupWithoutAHelpFileSaysSoAndSucceeds) {
    test::TempFolder work;
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(runSetup({"--defaults"}, work.path(), in, out, err, {work / "nowhere/TVX.DOC"}),
              kSetupOk);
    EXPECT_EQ(work.read("TVXD.INF"), " 0 \r\n 12 \r\n");
    EXPECT_EQ(work.read("TVX.DOC"), "<missing>");
    EXPECT_NE(out.str().find("TVX.DOC was not found"), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "");
}

// A disk that fills while the help file is copied (here a file-size limit smaller than
// the help) leaves the older copy whole and no temporary file.
TEST(HelpFile, ACopyThatDoesNotFitLeavesTheOlderCopyWhole) {
    test::TempFolder install, work;
    install.write("TVX.DOC", std::string(4096, 'h'));
    work.write("TVX.DOC", "an old help\n");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::filesystem::path source;
        _exit(copyHelpFile({install / "TVX.DOC"}, work.path(), source) == HelpFileOutcome::Failed
                  ? 7
                  : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(work.read("TVX.DOC"), "an old help\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.path()), {}), 1);
}

// Setting up the folder that already holds the help file it would copy keeps it.
TEST(HelpFile, HelpFileAlreadyInTheFolderIsKept) {
    test::TempFolder work;
    work.write("TVX.DOC", "the help\n");
    std::filesystem::path source;
    EXPECT_EQ(copyHelpFile({work / "TVX.DOC"}, work.path(), source), HelpFileOutcome::Copied);
    EXPECT_EQ(work.read("TVX.DOC"), "the help\n");
}

}  // namespace
}  // namespace tvx
