/*
 * Centres the frequency caption on the template's length, not on the formatted text's, and prints
 * it on captionRow with the frequency filled in.
 */
#include "utilities/frequency_caption.h"

#include <string_view>

#include "model/number_text.h"

namespace tvx {
namespace {

constexpr std::string_view kCaptionTemplate = "_FOR CENTER FREQUENCY OF ###.## _MHZ.";

}  // namespace

void showFrequencyCaption(Utilities& u) {
    const double length = double(kCaptionTemplate.size());
    const int column = nearestInt((TextScreen::kColumns - length) / 2 + 1);
    u.screen.printAt(u.captionRow, column, formatNumber(kCaptionTemplate, u.operatingFrequency));
}

}  // namespace tvx
