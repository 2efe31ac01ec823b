/*
 * Reads --model from a command line. withoutModelOption copies every other argument and passes
 * each --model to readModelOption. readModelOption refuses a second --model or a value that is
 * neither "designer" nor "precise". When the switch is absent, the designer's model is the
 * default.
 */
#include "commands/model_option.h"

#include "platform/common_options.h"

namespace tvx {

std::string_view modelName(AnalysisModel model) {
    return model == AnalysisModel::precise ? "precise" : "designer";
}

bool readModelOption(const std::vector<std::string>& arguments, std::size_t& i,
                     std::optional<AnalysisModel>& model, std::string& fault) {
    if (model) {
        fault = repeatedOption(kModelSwitch);
        return false;
    }
    // A --model at the end reads as an empty value and is refused. The next argument is consumed
    // even when it looks like a switch: "--model --feet" is refused with --feet taken as the
    // value.
    const std::string value = i + 1 < arguments.size() ? arguments[++i] : "";
    if (value != modelName(AnalysisModel::designer) && value != modelName(AnalysisModel::precise)) {
        fault = "--model takes designer or precise";
        return false;
    }
    model = value == "precise" ? AnalysisModel::precise : AnalysisModel::designer;
    return true;
}

std::optional<std::vector<std::string>> withoutModelOption(
    const std::vector<std::string>& arguments, AnalysisModel& model, std::string& fault) {
    std::vector<std::string> rest;
    std::optional<AnalysisModel> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != kModelSwitch) {
            rest.push_back(arguments[i]);
        } else if (!readModelOption(arguments, i, given, fault)) {
            return std::nullopt;
        }
    }
    model = given.value_or(AnalysisModel::designer);
    return rest;
}

std::string preciseFailure(std::string_view cause) {
    return "the precise model cannot solve the design: " + std::string(cause);
}

}  // namespace tvx
