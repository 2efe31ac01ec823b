/*
 * Runs a program inside a private tmux server so that end-to-end tests can type keys and read the
 * screen. Each TmuxPane owns a temporary home folder holding the server's socket and config, plus
 * the pid and status files written by the shell that wraps the command. start creates the session
 * there, and the methods that drive or read the pane talk to that server through tmux, which
 * runTool spawns without a shell. capture normalises the screen to 25 lines, and the wait methods
 * poll it every 40 ms. The destructor hangs up a command still running, kills the server and
 * removes the home folder.
 */
#include "e2e/tmux_pane.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

// Passed to posix_spawnp so tmux runs with the test's environment; the pane's own variables go to
// new-session as -e entries instead.
extern char** environ;

namespace tvx::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// status stays -1 when the spawn failed or the child did not exit normally.
struct ToolResult {
    int status = -1;
    std::string output;
};

// Runs a program with arguments (no shell), collecting its standard output.
ToolResult runTool(const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("e2e: pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe, and both original ends are closed in the child so that
    // only the parent's descriptors keep the pipe open.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    // stdin and stderr go to /dev/null, so tmux neither waits for input nor prints into the test
    // output.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end first; otherwise read would never see end-of-file and the
    // loop below would hang.
    close(pipeEnds[1]);
    ToolResult result;
    char buffer[4096];
    ssize_t got;
    // Draining before waitpid matters: a child writing more than the pipe holds would block and
    // never exit.
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, got);
    close(pipeEnds[0]);
    if (spawned != 0) return result;
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal reports -1, the same as a failed spawn.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Config of a pane's private server: no status line (the pane gets all 25 rows), the
// pane stays after its command ends, and a known terminal type and locale inside.
std::string serverConfig() {
    // remain-on-exit keeps the pane so it can still be captured after the command ends, and
    // exit-empty off keeps the server alive meanwhile. A short escape-time passes a lone Escape
    // through quickly. The setenv -gu lines stop variables from the runner's environment from
    // reaching the command, so only the entries given to start take effect.
    return "set -g status off\n"
           "set -g remain-on-exit on\n"
           "set -g remain-on-exit-format ''\n"
           "set -g default-terminal xterm-256color\n"
           "set -g default-size 80x25\n"
           "set -g history-limit 200\n"
           "set -g exit-empty off\n"
           "set -g escape-time 10\n"
           "setenv -g LANG C.UTF-8\n"
           "setenv -g LC_ALL C.UTF-8\n"
           "setenv -gu NO_COLOR\n"
           "setenv -gu TVX_PRINTER\n"
           "setenv -gu TVX_GRAPHICS\n"
           "setenv -gu TVX_SNAPSHOTS\n"
           "setenv -gu TMUX\n";
}

// Lets sendKeys take several key names in one string, such as "C-q Enter".
std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

// 25 lines, trailing blanks of each line and missing lines made uniform.
std::string normaliseScreen(const std::string& raw) {
    std::vector<std::string> lines;
    std::istringstream stream(raw);
    for (std::string line; std::getline(stream, line);) {
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
    }
    lines.resize(25);
    std::string screen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) screen += '\n';
        screen += lines[i];
    }
    return screen;
}

// pid and status files may be missing or empty while the wrapper runs, and the fallback covers
// that.
int toInt(const std::string& text, int fallback) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

TmuxPane::TmuxPane(const std::string& command, const std::filesystem::path& dir,
                   const std::vector<std::string>& env, int rows) {
    start(command, dir, env, rows);
}

TmuxPane TmuxPane::shell(const std::filesystem::path& dir, const std::vector<std::string>& env) {
    TmuxPane pane;
    pane.makeHome();
    // --noprofile and this rcfile keep the user's startup files out, so the prompt is exactly the
    // one waitForPrompt looks for.
    std::ofstream(pane.home_ / "bashrc") << "PS1='" << kShellPrompt << "'\n";
    pane.start(
        "exec bash --noprofile --rcfile " + shellQuote((pane.home_ / "bashrc").string()) + " -i",
        dir, env);
    // Returning only after the prompt shows keeps the first typeLine from racing bash's startup.
    if (!pane.waitForPrompt()) throw std::runtime_error("e2e: the shell gave no prompt");
    return pane;
}

// tmux loses a pane's exit status now and then (it sees the terminal close before it
// collects the child), so a small shell around the command records the status and
// the command's process id itself. The outer shell catches the terminal's signals so
// that it outlives the command; caught signals are reset in the command.
std::string TmuxPane::wrapped(const std::string& command) const {
    // The inner sh writes its own $$ and then execs, so the pid file holds the process the command
    // runs as. The status is written to a .new file and renamed, so exited() never sees a
    // half-written status.
    std::string pidFile = shellQuote((home_ / "pid").string());
    std::string statusFile = shellQuote((home_ / "status").string());
    return "trap : INT TERM HUP QUIT; sh -c 'echo $$ > \"$1\"; exec sh -c \"$2\"' e2e " + pidFile +
           " " + shellQuote(command) + "; echo $? > " + statusFile + ".new && mv " + statusFile +
           ".new " + statusFile;
}

void TmuxPane::makeHome() {
    // mkdtemp fills in the XXXXXX in place, hence the writable pattern.data().
    std::string pattern = (std::filesystem::temp_directory_path() / "tvx-tmux-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("e2e: mkdtemp failed");
    home_ = pattern;
    std::ofstream(home_ / "tmux.conf") << serverConfig();
}

void TmuxPane::start(const std::string& command, const std::filesystem::path& dir,
                     const std::vector<std::string>& env, int rows) {
    // shell() has already made the home and written its bashrc there, so a second home is not
    // created.
    if (home_.empty()) makeHome();
    socket_ = (home_ / "socket").string();
    target_ = "e2e:0.0";
    std::vector<std::string> args = {"new-session", "-d",        "-s", "e2e",
                                     "-x",          "80",        "-y", std::to_string(rows),
                                     "-c",          dir.string()};
    for (const auto& entry : env) {
        args.push_back("-e");
        args.push_back(entry);
    }
    args.push_back(wrapped(command));
    int status = -1;
    tmux(args, &status);
    if (status != 0) throw std::runtime_error("e2e: tmux could not start: " + command);
}

// The moved-from pane has socket_ and home_ cleared, so its destructor neither kills the server
// nor deletes the folder the new pane now owns.
TmuxPane::TmuxPane(TmuxPane&& other) noexcept
    : home_(std::move(other.home_)),
      socket_(std::move(other.socket_)),
      target_(std::move(other.target_)) {
    other.socket_.clear();
    other.home_.clear();
}

// A command still running when the test ends (a failed test, a hung program) is
// hung up on like a closed terminal window, and killed if it outlives that, so no
// test leaves processes behind.
void TmuxPane::endCommand() const {
    const int command = pid();
    // kill with signal 0 only probes whether the process exists; a missing pid file gives -1 and
    // skips everything.
    if (command <= 0 || exited() || ::kill(command, 0) != 0) return;
    ::kill(command, SIGHUP);
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (!exited() && Clock::now() < deadline)
        pause(20);
    // After 2 s of polling every 20 ms, a command that ignored the hang-up is killed outright.
    if (!exited()) ::kill(command, SIGKILL);
}

TmuxPane::~TmuxPane() {
    if (!socket_.empty()) {
        // Errors are swallowed because a destructor must not throw.
        try {
            endCommand();
            tmux({"kill-server"});
        } catch (...) {
        }
    }
    if (!home_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }
}

std::string TmuxPane::tmux(const std::vector<std::string>& args, int* status) const {
    // -S keeps every call on this pane's own server, -f loads its config, and -u forces UTF-8
    // output.
    std::vector<std::string> full = {"tmux",  "-u", "-S",
                                     socket_, "-f", (home_ / "tmux.conf").string()};
    full.insert(full.end(), args.begin(), args.end());
    ToolResult result = runTool(full);
    if (status != nullptr) *status = result.status;
    return result.output;
}

void TmuxPane::sendKeys(const std::string& keyNames) const {
    std::vector<std::string> args = {"send-keys", "-t", target_};
    for (const auto& name : splitWords(keyNames))
        args.push_back(name);
    tmux(args);
}

void TmuxPane::sendText(const std::string& text) const {
    // -l sends the characters literally instead of as key names, and -- keeps text starting with
    // '-' from being read as an option.
    tmux({"send-keys", "-t", target_, "-l", "--", text});
}

void TmuxPane::typeLine(const std::string& line) const {
    sendText(line);
    sendKeys("Enter");
}

std::string TmuxPane::capture() const {
    return normaliseScreen(tmux({"capture-pane", "-p", "-t", target_}));
}

std::string TmuxPane::captureWithEscapes() const {
    return tmux({"capture-pane", "-p", "-e", "-t", target_});
}

// Rows are 1-based. Row 0, a negative row or a row past 25 returns an empty string, because a
// failed getline clears the string.
std::string TmuxPane::row(int row) const {
    std::istringstream stream(capture());
    std::string line;
    for (int i = 1; i <= row && std::getline(stream, line); ++i) {
    }
    return line;
}

bool TmuxPane::waitFor(const std::string& text, int timeoutMs) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // The screen is checked before the deadline test, so even a zero timeout captures once.
        if (capture().find(text) != std::string::npos) return true;
        if (Clock::now() > deadline) return false;
        pause(40);
    }
}

bool TmuxPane::waitForPrompt(int timeoutMs) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::string prompt = "e2e$";
    while (true) {
        // "e2e$" plus its trailing space puts the cursor at 1-based column 6; capture trims the
        // space, so the cursor's row must equal "e2e$" exactly.
        if (cursorColumn() == static_cast<int>(prompt.size()) + 2 && row(cursorRow()) == prompt)
            return true;
        if (Clock::now() > deadline) return false;
        pause(40);
    }
}

bool TmuxPane::waitForGone(const std::string& text, int timeoutMs) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        if (capture().find(text) == std::string::npos) return true;
        if (Clock::now() > deadline) return false;
        pause(40);
    }
}

// Succeeds once the capture has stayed the same for quietMs; any change restarts that clock, so a
// screen still redrawing at the deadline fails.
bool TmuxPane::waitForQuiet(int quietMs, int timeoutMs) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string last = capture();
    auto stableSince = Clock::now();
    while (Clock::now() < deadline) {
        pause(40);
        std::string now = capture();
        if (now != last) {
            last = now;
            stableSince = Clock::now();
        } else if (Clock::now() - stableSince >= std::chrono::milliseconds(quietMs)) {
            return true;
        }
    }
    return false;
}

bool TmuxPane::waitForExit(int timeoutMs) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        if (exited()) return true;
        if (Clock::now() > deadline) return false;
        pause(40);
    }
}

std::string TmuxPane::format(const std::string& fmt) const {
    std::string out = tmux({"display-message", "-p", "-t", target_, fmt});
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

bool TmuxPane::exited() const {
    // The wrapper creates the status file only after the command has ended.
    return std::filesystem::exists(home_ / "status");
}

int TmuxPane::exitStatus() const {
    if (!exited()) return -1;
    return toInt(readFile(home_ / "status"), -1);
}

int TmuxPane::exitSignal() const {
    int status = exitStatus();
    // Follows the shell's 128 + signal convention: 129 gives 1 (SIGHUP), and 128 or less gives 0.
    return status > 128 ? status - 128 : 0;
}

int TmuxPane::pid() const {
    return toInt(readFile(home_ / "pid"), -1);
}

bool TmuxPane::cursorVisible() const {
    return format("#{cursor_flag}") == "1";
}

int TmuxPane::cursorRow() const {
    // tmux counts from 0; adding 1 matches row(), and a failed format yields 0.
    return toInt(format("#{cursor_y}"), -1) + 1;
}

int TmuxPane::cursorColumn() const {
    return toInt(format("#{cursor_x}"), -1) + 1;
}

void TmuxPane::killWindow() const {
    // Closes the pane's terminal as a closed window would; the server keeps running because
    // exit-empty is off.
    tmux({"kill-window", "-t", "e2e"});
}

void TmuxPane::resize(int columns, int rows) const {
    tmux({"resize-window", "-t", "e2e", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

std::filesystem::path freshFolder(const std::string& name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("tvx-e2e-" + name + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("e2e: mkdtemp failed");
    return pattern;
}

std::string binary(const std::string& program) {
    // TVX_BUILD_DIR is a macro supplied when the tests are compiled.
    return std::string(TVX_BUILD_DIR) + "/" + program;
}

std::string shellQuote(const std::string& text) {
    // Each quote ends the quoted run, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tvx::e2e
