// `--model designer|precise` on the command-line modes that draw or tabulate a design's
// figures: which engine fills them. Given once at most; any other value is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/batch_analysis.h"

namespace tvx {

inline constexpr const char* kModelSwitch = "--model";

// "designer" or "precise", as the JSON lines name the model.
std::string_view modelName(AnalysisModel model);

// At arguments[i] == "--model": reads the value after it into `model` and steps `i` over
// it. False with `fault` set when a model was given before or the value is neither
// "designer" nor "precise".
bool readModelOption(const std::vector<std::string>& arguments, std::size_t& i,
                     std::optional<AnalysisModel>& model, std::string& fault);

// The arguments without "--model" and its value, the model in `model` (the designer's
// when not given); nothing, with `fault`, as readModelOption refuses.
std::optional<std::vector<std::string>> withoutModelOption(
    const std::vector<std::string>& arguments, AnalysisModel& model, std::string& fault);

// The error text of a design the precise model cannot solve, as --analyze gives it.
std::string preciseFailure(std::string_view cause);

}  // namespace tvx
