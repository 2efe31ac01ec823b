// The user's documentation: TVX.DOC in plain UTF-8 of at most 80 columns, the manual
// pages as the build makes them, and tvx --help; every command-line mode appears in all
// three with an example, and tvxsetup puts TVX.DOC into the folder it prepares.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/tmux_pane.h"
#include "platform/program_run.h"

namespace tvx::e2e {
namespace {

// Each mode must appear with an example in TVX.DOC, in the tvx manual page and in tvx --help.
const std::vector<std::string> kModes = {"--analyze", "--pattern", "--sweep",     "--report",
                                         "--plot",    "--nec",     "--crosscheck"};
const std::vector<std::string> kPages = {"tvx", "tvxcolor", "tvxutils", "tvxsetup"};

std::string sourceFile(const std::string& relative) {
    return readFile(std::filesystem::path(TVX_SOURCE_DIR) / relative);
}

std::string manPage(const std::string& page) {
    // The pages are read as generated into the build tree, not from the sources.
    return readFile(std::filesystem::path(TVX_BUILD_DIR) / "man/man1" / (page + ".1"));
}

// The number of characters of a line of UTF-8, or -1 when it is not well-formed.
int columnsOf(const std::string& line) {
    int columns = 0;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        // The lead byte sets the length: 0xxxxxxx is 1 byte, 110xxxxx is 2, 1110xxxx is 3 and
        // 11110xxx is 4. A stray continuation byte is malformed. "Ω" (0xCE 0xA9) has 0xCE >> 5 ==
        // 6, so it is 2 bytes and 1 column.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        // A sequence cut off at the end of the line is malformed.
        if (length == 0 || i + length > line.size()) return -1;
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return -1;
        }
        i += length;
        ++columns;
    }
    return columns;
}

// Runs a built program in `folder`, its output in one text.
std::string runIn(const std::filesystem::path& folder, const std::string& program,
                  const std::vector<std::string>& arguments, int& status) {
    const auto before = std::filesystem::current_path();
    // tvxsetup writes into the current directory, so the folder becomes the working directory for
    // the run and the previous one is restored afterwards.
    std::filesystem::current_path(folder);
    const auto output = folder / "program-output";
    const ProgramOutcome run =
        runProgram(binary(program), arguments, output, std::chrono::seconds(30));
    std::filesystem::current_path(before);
    // -1 means the program never started or ran past 30 seconds.
    status = run.started && !run.timedOut ? run.status : -1;
    return readFile(output);
}

TEST(Documentation, HelpFileIsPlainUtf8OfAtMostEightyColumns) {
    const std::string doc = sourceFile("doc/TVX.DOC");
    // The size floor ensures the real document was read and not an empty file.
    ASSERT_GT(doc.size(), 10000u);
    std::istringstream lines(doc);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const int columns = columnsOf(line);
        EXPECT_GE(columns, 0) << "line " << number << " is not UTF-8";
        EXPECT_LE(columns, 80) << "line " << number << ": " << line;
        // Tabs, CR and form feed are forbidden on any line, and so are trailing blanks.
        EXPECT_EQ(line.find_first_of("\t\r\f"), std::string::npos) << "line " << number;
        EXPECT_FALSE(line.ends_with(" ")) << "line " << number << ": " << line;
    }
    EXPECT_TRUE(doc.ends_with("\n"));
}

TEST(Documentation, HelpFileCoversTheProgramsSettingsAndModes) {
    const std::string doc = sourceFile("doc/TVX.DOC");
    for (const std::string& mode : kModes)
        EXPECT_NE(doc.find("Example:  tvx " + mode), std::string::npos) << mode;
    for (const char* topic : {"NO_COLOR",
                              "TVX_PRINTER",
                              "TVX_GRAPHICS",
                              "TVX_SNAPSHOTS",
                              "TVXD.INF",
                              "TVX.COL",
                              "TVX.PRN",
                              ".ANT",
                              "tvxcolor",
                              "tvxutils",
                              "tvxsetup",
                              "Select Mode",
                              "File Menu",
                              "Options Menu",
                              "Auto Options",
                              "Select Optimize",
                              "Boom Compensation",
                              "Taper Schedule",
                              "Scaling",
                              "free space",
                              "NEC-2"})
        EXPECT_NE(doc.find(topic), std::string::npos) << topic;
}

// The text with every run of blanks and line ends made one blank, so that a phrase is
// found wherever the lines break.
std::string flowing(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        // A blank is added only when the last character kept is not already one. "a \n  b" becomes
        // "a b", and a leading run also becomes one blank.
        if (!(blank && !out.empty() && out.back() == ' ')) out += blank ? ' ' : c;
    }
    return out;
}

// Where TVX.DOC once described other behaviour than the program's: the old statement is
// gone and the program's behaviour is stated.
TEST(Documentation, HelpFileDescribesWhatTheProgramDoes) {
    const std::string doc = flowing(sourceFile("doc/TVX.DOC"));
    struct Statement {
        const char* gone;
        const char* present;
    };
    // For each pair, gone must be absent from the flowed text and present must be found in it.
    const Statement statements[] = {
        {"The next key (or Backspace) clears the entry",
         "Backspace removes its last character as usual"},
        {"vary the spacings, keep the lengths",
         "also raises it with the reflector and director lengths"},
        {"an ordinary design in mode A", "the mode indicator reads \"M\" again"},
        {"each element's new length and the compensation",
         "before the compensation (the column \"Computed length\")"},
        {"Driven element (D). Lengthens or shortens the fed element until the feed reactance "
         "is within 0.05 ohm of zero. Use it",
         "the reactance ends near zero (a few tenths of an ohm), not within 0.05 ohm"},
        {"within several ohms",
         "check the resonant length and the match in NEC-2 (tvx --crosscheck) before you cut"},
    };
    for (const Statement& s : statements) {
        EXPECT_EQ(doc.find(s.gone), std::string::npos) << s.gone;
        EXPECT_NE(doc.find(s.present), std::string::npos) << s.present;
    }
}

TEST(Documentation, ManualPagesHaveTheUsualSections) {
    for (const std::string& page : kPages) {
        const std::string text = manPage(page);
        ASSERT_FALSE(text.empty()) << page;
        // Any '@' counts as a placeholder that the build did not fill in.
        EXPECT_EQ(text.find('@'), std::string::npos) << page << ": a placeholder is left";
        for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES",
                                    "ENVIRONMENT", "EXIT STATUS", "EXAMPLES"})
            EXPECT_NE(text.find(std::string("\n.SH ") + section + "\n"), std::string::npos)
                << page << " " << section;
    }
}

TEST(Documentation, EveryModeInTheManualPageAndInHelpWithAnExample) {
    const std::string page = manPage("tvx");
    int status = -1;
    // tvx runs in the build tree, so its output file is written there.
    const std::string help = runIn(TVX_BUILD_DIR, "tvx", {"--help"}, status);
    EXPECT_EQ(status, 0);
    for (const std::string& mode : kModes) {
        std::string escaped = mode;
        // A backslash is inserted before each '-', as roff writes hyphens, so "--plot" becomes
        // "\-\-plot". Adding 2 to at steps past the backslash and its hyphen.
        for (std::size_t at = 0; (at = escaped.find('-', at)) != std::string::npos; at += 2)
            escaped.insert(at, "\\");
        EXPECT_NE(page.find("\n.BI " + escaped), std::string::npos) << mode;        // in OPTIONS
        EXPECT_NE(page.find("\ntvx " + escaped + " "), std::string::npos) << mode;  // EXAMPLES
        // In the help text, the mode must appear once after seven blanks and once at a line start
        // after two blanks.
        EXPECT_NE(help.find("       tvx " + mode + " "), std::string::npos) << mode;
        EXPECT_NE(help.find("\n  tvx " + mode + " "), std::string::npos) << mode;
    }
    EXPECT_NE(help.find("TVX.DOC"), std::string::npos) << help;
    EXPECT_NE(help.find("man tvx"), std::string::npos) << help;
}

TEST(Documentation, SetupCopiesTheHelpFileIntoTheWorkingFolder) {
    const auto folder = freshFolder("documentation");
    int status = -1;
    const std::string said = runIn(folder, "tvxsetup", {"--defaults"}, status);
    EXPECT_EQ(status, 0) << said;
    // The copy must match the source file byte for byte.
    EXPECT_EQ(readFile(folder / "TVX.DOC"), sourceFile("doc/TVX.DOC")) << said;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tvx::e2e
