// The four items of a menu in the message box.
#include "screen/screen_toolkit.h"

namespace tvx {

void drawMenu(Painter paint, const MenuTexts& hotKeys, const MenuTexts& texts) {
    for (int k = 0; k < 4; ++k) {
        if (hotKeys[k].empty() && texts[k].empty()) continue;
        useHighlight(paint);
        paint.screen.printAt(17 + 2 * k, 56, hotKeys[k]);
        useColour(paint, paint.colours.textColor);
        paint.screen.print(texts[k]);
    }
}

void drawDisabledItems(Painter paint, const MenuTexts& texts) {
    for (int k = 0; k < 4; ++k)
        if (!texts[k].empty()) printIn(paint, paint.colours.dimColor, 17 + 2 * k, 57, texts[k]);
}

}  // namespace tvx
