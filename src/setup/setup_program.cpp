#include "setup/setup_program.h"

#include <istream>
#include <ostream>
#include <utility>

#include "platform/common_options.h"
#include "setup/help_file.h"

namespace tvx {
namespace {

// Reads a choice 1..count; an empty line gives 1. -1 when the input has ended.
int askChoice(std::istream& in, std::ostream& out, const std::string& question, int count) {
    // The question repeats until an answer is valid or the input ends.
    while (true) {
        out << question << " [1]: " << std::flush;
        std::string answer;
        if (!std::getline(in, answer)) return -1;
        // Trailing carriage returns and blanks are trimmed, so a line ended by CR LF or typed with
        // spaces still counts. For example, " 2\r" becomes "2".
        while (!answer.empty() && (answer.back() == '\r' || answer.back() == ' '))
            answer.pop_back();
        while (!answer.empty() && answer.front() == ' ')
            answer.erase(0, 1);
        if (answer.empty()) return 1;
        // Only a single digit is accepted, so the check works for counts up to 9. With a count of
        // 6, "1" to "6" pass, while "7", "12" and "x" ask again.
        if (answer.size() == 1 && answer[0] >= '1' && answer[0] < '1' + count)
            return answer[0] - '0';
        out << "Please answer with a number from 1 to " << count << ".\n";
    }
}

// The adapter is named from kAdapterChoices. A code missing from that table shows as "code N",
// e.g. "code 4".
std::string describe(const SetupChoices& choices) {
    std::string adapter = "code " + std::to_string(choices.adapterCode);
    for (const AdapterChoice& choice : kAdapterChoices) {
        if (choice.code == choices.adapterCode) adapter = choice.name;
    }
    return std::string(choices.feet ? "feet and inches" : "metric units") + ", " + adapter;
}

// The colour file is tried only after TVXD.INF was written. Finding a colour file already there is
// reported but is not a failure.
int writeFiles(const std::filesystem::path& folder, const SetupChoices& choices, std::ostream& out,
               std::ostream& err) {
    if (!writeSetupFile(folder, choices)) {
        err << "tvxsetup: cannot write " << (folder / kSetupFileName).string() << "\n";
        return kSetupFailed;
    }
    out << "Wrote " << kSetupFileName << ": " << describe(choices) << ".\n";
    switch (writeDefaultColourFile(folder)) {
        case ColourFileOutcome::Written:
            out << "Wrote " << kDefaultColourFileName << " with the standard colours.\n";
            break;
        case ColourFileOutcome::AlreadyThere:
            out << "Kept the existing " << kDefaultColourFileName << ".\n";
            break;
        case ColourFileOutcome::Failed:
            err << "tvxsetup: cannot write " << (folder / kDefaultColourFileName).string() << "\n";
            return kSetupFailed;
    }
    return kSetupOk;
}

// The help file is a convenience: setting up goes on without it.
void copyHelp(const std::vector<std::filesystem::path>& helpFiles,
              const std::filesystem::path& folder, std::ostream& out) {
    // copyHelpFile sets source whenever it took a candidate, so the Failed message names the file
    // that could not be copied.
    std::filesystem::path source;
    switch (copyHelpFile(helpFiles, folder, source)) {
        case HelpFileOutcome::Copied:
            out << "Wrote " << kHelpFileName << ", the user's help (from " << source.string()
                << ").\n";
            break;
        case HelpFileOutcome::Failed:
            out << "Could not copy " << source.string() << " here; read it there.\n";
            break;
        case HelpFileOutcome::NotFound:
            out << "The user's help " << kHelpFileName
                << " was not found beside tvxsetup or in its doc folder;\n"
                   "read man tvx instead.\n";
            break;
    }
}

}  // namespace

std::string setupUsage() {
    return "Usage: tvxsetup [--defaults]\n"
           "Prepares the current folder for tvx: writes TVXD.INF (units and graphics\n"
           "adapter), a TVX.COL with the standard colours when there is none, and\n"
           "TVX.DOC, the user's help.\n"
           "\n"
           "  --defaults  metric units and VGA graphics, without questions\n"
           "  --help      this text\n"
           "  --version   the version of tvxsetup\n";
}

// choices is changed only after both answers have been read. An input that ends early therefore
// leaves it as it was.
bool askSetupChoices(std::istream& in, std::ostream& out, SetupChoices& choices) {
    out << "Units:\n"
           "  1  Metric (metres and millimetres)\n"
           "  2  Feet and inches\n";
    const int units = askChoice(in, out, "Units, 1 or 2", 2);
    if (units < 0) return false;
    // The plots draw in the chosen adapter's picture size and colours; any terminal of
    // today shows the VGA one best, and a user who never saw these adapters must be told.
    out << "\nGraphics adapter (how the plots are drawn):\n";
    for (std::size_t i = 0; i < kAdapterChoices.size(); ++i) {
        out << "  " << i + 1 << "  " << kAdapterChoices[i].name;
        // The hint sits next to the entry whose code equals the SetupChoices default (12, VGA), so
        // it moves if that default changes.
        if (kAdapterChoices[i].code == SetupChoices{}.adapterCode)
            out << "  - for a modern terminal";
        out << "\n";
    }
    const int adapter = askChoice(in, out, "Graphics adapter, 1 to 6 (1 on a modern terminal)",
                                  static_cast<int>(kAdapterChoices.size()));
    if (adapter < 0) return false;
    choices.feet = units == 2;
    // askChoice returns 1..6 here, so adapter - 1 is always a valid index.
    choices.adapterCode = kAdapterChoices[adapter - 1].code;
    return true;
}

int runSetup(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
             std::istream& in, std::ostream& out, std::ostream& err,
             const std::vector<std::filesystem::path>& helpFiles) {
    bool defaults = false;
    // --help and --version return at once wherever they stand. An argument that is not recognised
    // stops the run through refuseArgument before any file is written.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            out << setupUsage();
            return kSetupOk;
        }
        if (argument == "--version") {
            out << versionText("tvxsetup");
            return kSetupOk;
        }
        if (argument == "--defaults") {
            // std::exchange returns the previous flag, so a second --defaults is refused as a
            // usage error.
            if (std::exchange(defaults, true)) {
                err << "tvxsetup: " << repeatedOption(argument) << "\n" << setupUsage();
                return kSetupUsage;
            }
            continue;
        }
        return refuseArgument("tvxsetup", argument, setupUsage(), err);
    }
    SetupChoices choices;
    if (!defaults) {
        out << "Setting up tvx in " << folder.string() << "\n\n";
        if (!askSetupChoices(in, out, choices)) {
            err << "\ntvxsetup: no answer; nothing written.\n";
            return kSetupFailed;
        }
        out << "\n";
    }
    const int status = writeFiles(folder, choices, out, err);
    // The help file is copied only after both set-up files succeeded. Its outcome never changes
    // the exit status.
    if (status == kSetupOk) copyHelp(helpFiles, folder, out);
    return status;
}

}  // namespace tvx
