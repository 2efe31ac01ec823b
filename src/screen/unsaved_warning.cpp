/*
 * Beeps, puts up the unsaved-data warning and reads one menu key; only F1 counts as a request to
 * save first.
 */
#include "screen/unsaved_warning.h"

#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

bool unsavedWarningWantsSave(Painter paint, Keyboard& keyboard) {
    paint.screen.beep();
    showUnsavedWarning(paint);
    return readMenuKey(keyboard, false) == keys::F1;
}

}  // namespace tvx
