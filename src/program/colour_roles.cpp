/*
 * Sets the eight roles read from the colour file for a monochrome display; blinkColor and dimColor
 * are left as they were.
 */
#include "program/colour_roles.h"

namespace tvx {

void applyMonochromePalette(ColourRoles& c) {
    c.borderColor = 7;
    c.backgroundColor = 0;
    c.titleColor = 7;
    c.promptColor = 14;
    c.textColor = 7;
    c.dataColor = 14;
    c.highlightForeColor = 0;
    c.highlightBackColor = 7;
}

}  // namespace tvx
