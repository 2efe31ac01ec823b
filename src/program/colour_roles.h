// The screen's colour roles: every text names the role whose colour it uses.
// Colour numbers are text-mode indices 0..15; adding 16 makes the foreground blink.
#pragma once

#include <array>

namespace tvx {

struct ColourRoles {
    // In the order of the colour file.
    int dataColor = 0;
    int promptColor = 0;
    int titleColor = 0;
    int textColor = 0;
    int backgroundColor = 0;
    int borderColor = 0;
    int highlightForeColor = 0;
    int highlightBackColor = 0;
    // Derived at start-up.
    int blinkColor = 0;  // promptColor + 16
    int dimColor = 0;    // 0 on a grey background (7), else 7
};

// The eight roles in colour-file order, as pointers into a ColourRoles.
inline std::array<int*, 8> colourFileOrder(ColourRoles& c) {
    return {&c.dataColor,       &c.promptColor, &c.titleColor,         &c.textColor,
            &c.backgroundColor, &c.borderColor, &c.highlightForeColor, &c.highlightBackColor};
}

// The palette of a monochrome display.
void applyMonochromePalette(ColourRoles& colours);

}  // namespace tvx
