// The four items of a menu in the message box.
#include "screen/screen_toolkit.h"

namespace tvx {

void drawMenu(Tvx& tvx, const MenuTexts& hotKeys, const MenuTexts& texts) {
    for (int k = 0; k < 4; ++k) {
        if (hotKeys[k].empty() && texts[k].empty()) continue;
        useHighlight(tvx);
        screenOf(tvx).printAt(17 + 2 * k, 56, hotKeys[k]);
        useColour(tvx, tvx.colours.textColor);
        screenOf(tvx).print(texts[k]);
    }
}

void drawDisabledItems(Tvx& tvx, const MenuTexts& texts) {
    for (int k = 0; k < 4; ++k)
        if (!texts[k].empty()) printIn(tvx, tvx.colours.dimColor, 17 + 2 * k, 57, texts[k]);
}

}  // namespace tvx
