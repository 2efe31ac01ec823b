// The state of one run of the utilities program: where it draws, where its keys come
// from, its colour roles and the values of the calculation in progress.
#pragma once

#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace tvx {

// Colour roles of the utilities program, fixed when the program starts.
struct UtilityColours {
    int utilTextColor = 0;
    int utilBackColor = 0;
    int utilInputColor = 0;
    int utilHotForeColor = 0;
    int utilHotBackColor = 0;
};

// The colour palette, or the one that reads well on a monochrome display.
UtilityColours utilityColours(bool monochrome);

// Cyan and grey, used directly for the calculators' labels and headings.
inline constexpr int kLabelColour = 3;
inline constexpr int kGreyColour = 7;

struct Utilities {
    TextScreen& screen;
    Keyboard& keyboard;
    bool monochrome = false;
    UtilityColours colours{};
    float operatingFrequency = 0;  // MHz, for the calculation in progress
    int captionRow = 0;            // row of the frequency caption
};

}  // namespace tvx
