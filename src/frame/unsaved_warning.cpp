/*
 * Beeps, shows the unsaved-changes warning, and reports whether the next menu key read was F1.
 */
#include "frame/unsaved_warning.h"

#include "frame/menu_keys.h"
#include "frame/screen_toolkit.h"
#include "platform/keys.h"

namespace tvx {

bool unsavedWarningWantsSave(Tvx& tvx) {
    screenOf(tvx).beep();
    showUnsavedWarning(tvx);
    return readMenuKey(tvx, false) == keys::F1;
}

}  // namespace tvx
