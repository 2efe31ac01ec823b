// End-to-end test harness: a program running in a detached 80 x 25 tmux pane (or one
// row less), driven by key presses and read back as screen text, the way a user sees
// it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tvx::e2e {

// A program running in a detached 80 x 25 tmux session.
//
// Each pane has a tmux server of its own (a unique -L socket), so tests never touch
// the user's tmux and may run in parallel. Inside the pane TERM is xterm-256color,
// the locale C.UTF-8, and the settings NO_COLOR, TVX_PRINTER, TVX_GRAPHICS and
// TVX_SNAPSHOTS are unset unless `env` sets them. The pane stays on screen after its
// command ends, so a test can read the last screen and the exit status.
class TmuxPane {
  public:
    // Runs `command` (a shell command line) in working folder `dir`, with extra
    // environment entries "K=V", in a pane of 80 x `rows` (24: what most terminal
    // windows open with).
    TmuxPane(const std::string& command, const std::filesystem::path& dir,
             const std::vector<std::string>& env = {}, int rows = 25);
    // An interactive bash (no start-up files) with the prompt kShellPrompt, for tests
    // that check the shell is left usable after a program ends. capture() cuts
    // trailing blanks, so look for "e2e$" rather than the whole prompt.
    static TmuxPane shell(const std::filesystem::path& dir,
                          const std::vector<std::string>& env = {});
    static constexpr const char* kShellPrompt = "e2e$ ";

    ~TmuxPane();  // kills the session and its server
    TmuxPane(TmuxPane&& other) noexcept;
    TmuxPane& operator=(TmuxPane&&) = delete;
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    // tmux key names separated by blanks: "F1", "Enter", "C-q", "Up", "Escape", "BSpace".
    void sendKeys(const std::string& keyNames) const;
    // Literal text, typed character by character.
    void sendText(const std::string& text) const;
    // In a shell pane: waits until the shell prompts for a command line (with the
    // cursor after an empty prompt). Type the next line only then: bash may drop
    // type-ahead while it switches the terminal between its editor and a program.
    bool waitForPrompt(int timeoutMs = 5000) const;
    // Types a line and Enter.
    void typeLine(const std::string& line) const;

    // The pane's text: 25 lines (trailing blanks cut) joined with '\n'.
    std::string capture() const;
    // The same with the colour and attribute escapes tmux keeps for each cell.
    std::string captureWithEscapes() const;
    // One screen row, 1 to 25, with its trailing blanks cut.
    std::string row(int row) const;

    // Waits until `text` is on the screen.
    bool waitFor(const std::string& text, int timeoutMs = 5000) const;
    // Waits until `text` is no longer on the screen.
    bool waitForGone(const std::string& text, int timeoutMs = 5000) const;
    // Waits until the screen has not changed for `quietMs`.
    bool waitForQuiet(int quietMs = 300, int timeoutMs = 5000) const;
    // Waits until the command has ended.
    bool waitForExit(int timeoutMs = 5000) const;
    bool exited() const;
    // The command's exit status once it has ended (-1 while it runs), as a shell
    // gives it: 128 + N when signal N ended the command.
    int exitStatus() const;
    // The signal that ended the command (exit status above 128), else 0.
    int exitSignal() const;
    // Process id of the pane's command (for sending it signals).
    int pid() const;

    bool cursorVisible() const;  // #{cursor_flag}
    int cursorRow() const;       // 1-based
    int cursorColumn() const;    // 1-based
    // Closes the pane's window from outside, as a user closes a terminal window: the
    // pane's terminal goes away under whatever runs in it.
    void killWindow() const;
    // Resizes the pane's window (to test small terminals).
    void resize(int columns, int rows) const;
    // Any tmux format (#{...}) for the pane.
    std::string format(const std::string& fmt) const;

  private:
    TmuxPane() = default;
    void makeHome();
    void endCommand() const;
    std::string wrapped(const std::string& command) const;
    void start(const std::string& command, const std::filesystem::path& dir,
               const std::vector<std::string>& env, int rows = 25);
    std::string tmux(const std::vector<std::string>& args, int* status = nullptr) const;

    std::filesystem::path home_;  // holds the server's config file
    std::string socket_;
    std::string target_;
};

// An empty temporary working folder for one test.
std::filesystem::path freshFolder(const std::string& name);
// The full path of a built program ("tvx", "tvxsetup" ...).
std::string binary(const std::string& program);
// A text quoted for a POSIX shell.
std::string shellQuote(const std::string& text);
// Reads a whole file as bytes ("" when missing).
std::string readFile(const std::filesystem::path& path);

}  // namespace tvx::e2e
