/*
 * Picks the utilities program's colour roles; the monochrome palette differs from the normal one
 * only in its background and input colours.
 */
#include "utilities/utilities_state.h"

namespace tvx {

UtilityColours utilityColours(bool monochrome) {
    if (monochrome)
        return {.utilTextColor = 7,
                .utilBackColor = 0,
                .utilInputColor = 14,
                .utilHotForeColor = 0,
                .utilHotBackColor = 7};
    return {.utilTextColor = 7,
            .utilBackColor = 1,
            .utilInputColor = 15,
            .utilHotForeColor = 0,
            .utilHotBackColor = 7};
}

}  // namespace tvx
