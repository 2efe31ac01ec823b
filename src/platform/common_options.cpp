/*
 * Builds the texts and exit statuses that the package's command-line programs share.
 * answerCommonOptions answers a leading --help or --version and hands anything else to
 * refuseArgument.
 */
#include "platform/common_options.h"

#include <ostream>

#include "platform/package_version.h"

namespace tvx {

std::string versionText(const std::string& program) {
    return program + " " + packageVersion() + "\n";
}

std::string repeatedOption(const std::string& option) {
    return option + " is given more than once";
}

int refuseArgument(const std::string& program, const std::string& argument,
                   const std::string& usage, std::ostream& err) {
    // A leading '-' decides the wording, so a lone '-' is reported as an option and an empty
    // argument as unexpected.
    const bool option = !argument.empty() && argument[0] == '-';
    err << program << (option ? ": unknown option " : ": unexpected argument ") << argument << "\n"
        << usage;
    return kUsageStatus;
}

std::optional<int> answerCommonOptions(const std::string& program, const std::string& usage,
                                       const std::vector<std::string>& arguments, std::ostream& out,
                                       std::ostream& err) {
    if (arguments.empty()) return std::nullopt;
    // Only the first argument is examined, so "--help extra" still prints the usage with status 0.
    if (arguments[0] == "--help") {
        out << usage;
        return 0;
    }
    if (arguments[0] == "--version") {
        out << versionText(program);
        return 0;
    }
    return refuseArgument(program, arguments[0], usage, err);
}

}  // namespace tvx
