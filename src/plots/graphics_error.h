// The message shown when a graphics operation fails.
#pragma once

#include "platform/graphics_display.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace tvx {

// Beeps, leaves the graphics screen (when a display is given) for a cleared text
// screen, shows the framed message in the border colour on the background colour and
// waits for a key, which it consumes. The display's framebuffer is kept, so drawing
// can go on and show again with the next present.
void showGraphicsError(TextScreen& screen, Keyboard& keyboard, int borderColor, int backgroundColor,
                       GraphicsDisplay* display = nullptr);

}  // namespace tvx
