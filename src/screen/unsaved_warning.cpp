#include "screen/unsaved_warning.h"

#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

bool unsavedWarningWantsSave(Tvx& tvx) {
    screenOf(tvx).beep();
    showUnsavedWarning(tvx);
    return readMenuKey(*tvx.console.keyboard, false) == keys::F1;
}

}  // namespace tvx
