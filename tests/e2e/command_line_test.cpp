// The four programs' command lines, run as built and without a terminal (input from
// /dev/null, output to files): --help and --version, refused arguments with status 2,
// the message of a program that needs a terminal, and every line of it within 80
// columns.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

// posix_spawn in runProgram hands each child this process's own environment through environ.
extern char** environ;

namespace tvx::e2e {
namespace {

// status stays -1 when posix_spawn fails. Otherwise it holds the exit code, or 128 plus the signal
// number when a signal ended the child, so SIGSEGV (11) gives 139. out and err hold the whole
// stdout and stderr text.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a built program with `arguments`: no terminal anywhere.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments) {
    // Each run gets its own fresh folder, so no output from an earlier run can be read back. The
    // folder is removed before returning.
    const auto dir = freshFolder("command-line");
    const std::string outFile = (dir / "out").string(), errFile = (dir / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // stdin comes from /dev/null and stdout and stderr go to files, so none of the three
    // descriptors is a terminal. FullScreenProgramsWithoutATerminalSayWhy depends on this.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string path = binary(program);
    // argv[0] is the full path. The argument pointers borrow the caller's strings, which outlive
    // the spawn, and the list must end with nullptr.
    std::vector<char*> argv = {const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    ProgramRun run;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // waitpid has no time limit, so a program that never exits stalls this test.
        waitpid(child, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = readFile(outFile);
    run.err = readFile(errFile);
    std::filesystem::remove_all(dir);
    return run;
}

// Lines of `text` wider than a terminal of 80 columns (counting characters, not bytes).
std::vector<std::string> wideLines(const std::string& text) {
    std::vector<std::string> wide;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::size_t columns = 0;
        for (unsigned char byte : line)
            columns += (byte & 0xC0) != 0x80;
        if (columns > 80) wide.push_back(line);
    }
    return wide;
}

// Every test below loops over these four programs, except the terminal tests, which leave some
// out.
const std::vector<std::string> kPrograms = {"tvx", "tvxcolor", "tvxutils", "tvxsetup"};

TEST(CommandLine, HelpNamesTheProgramAndExitsWithZero) {
    for (const std::string& program : kPrograms) {
        const ProgramRun run = runProgram(program, {"--help"});
        EXPECT_EQ(run.status, 0) << program << "\n" << run.err;
        // The text must begin with the program's own name and a blank, e.g. "Usage: tvx ".
        EXPECT_TRUE(run.out.starts_with("Usage: " + program + " ")) << program << "\n" << run.out;
        EXPECT_TRUE(wideLines(run.out).empty()) << program << "\n" << run.out;
        EXPECT_EQ(run.err, "") << program;
    }
}

TEST(CommandLine, VersionIsOneNumberForAllFourPrograms) {
    std::set<std::string> versions;
    for (const std::string& program : kPrograms) {
        const ProgramRun run = runProgram(program, {"--version"});
        EXPECT_EQ(run.status, 0) << program << "\n" << run.err;
        ASSERT_TRUE(run.out.starts_with(program + " ")) << program << "\n" << run.out;
        ASSERT_TRUE(run.out.ends_with("\n")) << program;
        // The version text keeps its trailing newline. All four texts must be identical for the
        // set to end with one entry.
        const std::string version = run.out.substr(program.size() + 1);
        EXPECT_NE(version.find_first_of("0123456789"), std::string::npos) << run.out;
        EXPECT_EQ(version.find(' '), std::string::npos) << run.out;
        versions.insert(version);
    }
    EXPECT_EQ(versions.size(), 1u);
}

TEST(CommandLine, UnknownArgumentsAreNamedWithStatusTwo) {
    struct Case {
        std::string program;
        std::string argument;
        std::string message;
    };
    // An argument starting with '-' is reported as an unknown option; anything else is reported as
    // an unexpected argument. "-h" is refused even though --help is accepted.
    const Case cases[] = {
        {"tvx", "--colour", "tvx: unknown option --colour"},
        {"tvx", "-h", "tvx: unknown option -h"},
        {"tvx", "3EL.ANT", "tvx: unexpected argument 3EL.ANT"},
        {"tvx", "CC", "tvx: unexpected argument CC"},
        {"tvxcolor", "--reset", "tvxcolor: unknown option --reset"},
        {"tvxcolor", "TVX.COL", "tvxcolor: unexpected argument TVX.COL"},
        {"tvxutils", "--frequency=14.2", "tvxutils: unknown option --frequency=14.2"},
        {"tvxutils", "-h", "tvxutils: unknown option -h"},
        {"tvxsetup", "--default", "tvxsetup: unknown option --default"},
        {"tvxsetup", "C", "tvxsetup: unexpected argument C"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(c.program, {c.argument});
        EXPECT_EQ(run.status, 2) << c.program << " " << c.argument;
        // The message must be the first line of stderr, the usage text follows it, and stdout
        // stays empty.
        EXPECT_TRUE(run.err.starts_with(c.message + "\n")) << c.program << "\n" << run.err;
        EXPECT_NE(run.err.find("Usage: " + c.program), std::string::npos) << run.err;
        EXPECT_TRUE(wideLines(run.err).empty()) << run.err;
        EXPECT_EQ(run.out, "") << c.program;
    }
}

// What --help says of --version names the program whose version it prints.
TEST(CommandLine, HelpNamesNoOtherProgramForTheVersion) {
    for (const std::string& program : kPrograms) {
        const ProgramRun run = runProgram(program, {"--help"});
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("--version") == std::string::npos) continue;
            std::istringstream words(line);
            // A word fails when it starts with "tvx", has no hyphen and is not this program. For
            // example, "tvxutils" on a --version line of tvx's help fails.
            for (std::string word; words >> word;)
                if (word != program && word.starts_with("tvx") &&
                    word.find('-') == std::string::npos)
                    ADD_FAILURE() << program << " --help: " << line;
        }
    }
}

// Started on a terminal, tvx refuses arguments it does not take instead of opening the
// designer as if it had understood them; the colour switch still starts it.
TEST(CommandLine, TvxOnATerminalRefusesStrayArguments) {
    const auto dir = preparedFolder("stray-arguments");
    // In "C foo" and "c c" the colour switch is accepted, but the second word is refused, even
    // when it is another c.
    for (const std::string arguments : {"-h", "foo", "3EL.ANT", "C foo", "c c"}) {
        TmuxPane pane(shellQuote(binary("tvx")) + " " + arguments, dir);
        ASSERT_TRUE(pane.waitForExit()) << arguments << "\n" << pane.capture();
        EXPECT_EQ(pane.exitStatus(), 2) << arguments;
        // For a single word, rfind gives npos, and npos + 1 wraps to 0, so the whole string is
        // taken. "C foo" gives "foo".
        const std::string stray = arguments.substr(arguments.rfind(' ') + 1);
        const char* kind = stray[0] == '-' ? "tvx: unknown option " : "tvx: unexpected argument ";
        // The refusal goes to stderr, which the pane shows because the program runs on its
        // terminal.
        EXPECT_NE(pane.capture().find(kind + stray + "\n"), std::string::npos) << arguments << "\n"
                                                                               << pane.capture();
    }
    // The switch starts the designer in either letter case and the program ends with status 0.
    for (const std::string colour : {"C", "c"}) {
        TmuxPane pane(shellQuote(binary("tvx")) + " " + colour, dir);
        ASSERT_NO_FATAL_FAILURE(startDesigner(pane));
        ASSERT_NO_FATAL_FAILURE(quit(pane));
        EXPECT_EQ(pane.exitStatus(), 0) << colour;
    }
    std::filesystem::remove_all(dir);
}

// The full-screen programs refuse to start without a terminal, in lines that fit one.
TEST(CommandLine, FullScreenProgramsWithoutATerminalSayWhy) {
    // tvxsetup is left out: preparedFolder runs it with --defaults and its output redirected to
    // /dev/null.
    for (const std::string program : {"tvx", "tvxcolor", "tvxutils"}) {
        const ProgramRun run = runProgram(program, {});
        // Status 1 marks a missing terminal, apart from status 2 for refused arguments.
        EXPECT_EQ(run.status, 1) << program;
        EXPECT_NE(run.err.find("works on a terminal"), std::string::npos) << run.err;
        EXPECT_TRUE(wideLines(run.err).empty()) << run.err;
    }
}

}  // namespace
}  // namespace tvx::e2e
