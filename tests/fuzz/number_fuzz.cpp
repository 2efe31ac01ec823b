// Numbers as users and files give them: readNumber on any bytes, and the same bytes as
// keys typed into the main form's fields (digits, signs, points, exponents, Backspace,
// Enter, Tab and the arrows). Nothing crashes, a number read is never NaN, and the
// design the form stores stays finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/main_form.h"
#include "fuzz_check.h"
#include "model/number_text.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/results_box.h"
#include "screen/screen_toolkit.h"

namespace {

using namespace tvx;

std::string keyOf(std::uint8_t byte) {
    static const std::string kKeys[] = {keys::Enter, keys::Backspace, keys::Tab,   keys::Up,
                                        keys::Down,  keys::Left,      keys::Right, keys::Esc};
    const std::string typed = "0123456789.-+EeD Yy";
    if (byte < typed.size()) return std::string(1, typed[byte]);
    byte = static_cast<std::uint8_t>(byte - typed.size());
    if (byte < std::size(kKeys)) return kKeys[byte];
    return std::string(1, static_cast<char>(byte % 10 + '0'));
}

void requireFiniteDesign(const Design& d) {
    bool finite = std::isfinite(d.frequency) && std::isfinite(d.directorCount) &&
                  std::isfinite(d.foldSeparation);
    for (std::size_t i = 0; i < d.elementLength.size(); ++i)
        finite = finite && std::isfinite(d.elementLength[i]) &&
                 std::isfinite(d.elementDiameter[i]) && std::isfinite(d.directorSpacing[i]);
    fuzz::require(finite, "the form stores finite values");
}

void typeIntoForm(const std::uint8_t* data, std::size_t size) {
    TextScreen screen;
    ScriptedKeyboard keyboard;
    auto tvx = std::make_unique<Tvx>();
    tvx->console = {&screen, &keyboard};
    tvx->state.adapterCode = 12;
    tvx->state.modeCode = EntryMode::manual;
    tvx->state.diameterElement = 1;
    setUnitLabels(tvx->labels, false);
    for (std::size_t i = 0; i < size && i < 400; ++i)
        keyboard.press(keyOf(data[i]));
    FormServices services;
    services.commandKey = [](Tvx&, const std::string&) { return CommandResult::resumeField; };
    drawMainFrame(*tvx);
    drawResultsBox(*tvx);
    drawKeyHelp(*tvx);
    try {
        runMainForm(*tvx, services);
    } catch (const ScriptExhausted&) {
    }
    requireFiniteDesign(tvx->design);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double value = readNumber(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::require(!std::isnan(value), "a number read is never NaN");
    typeIntoForm(data, size);
    return 0;
}
