// What a drawing operation needs of the designer: the text screen and the colour roles.
//
// Drawing that reads no design, state or keyboard takes a Painter, so it can be used
// (and tested) on any screen with any colours. The aggregate converts implicitly: a
// caller holding it passes it as it stands, and the operation still sees only these two.
#pragma once

#include <string_view>

#include "platform/text_screen.h"
#include "program/colour_roles.h"
#include "program/tvx.h"

namespace tvx {

struct Painter {
    TextScreen& screen;
    const ColourRoles& colours;

    Painter(TextScreen& onScreen, const ColourRoles& roles) : screen(onScreen), colours(roles) {}
    // NOLINTNEXTLINE(google-explicit-constructor): the designer's console and colours
    Painter(Tvx& tvx) : Painter(*tvx.console.screen, tvx.colours) {}
};

}  // namespace tvx
