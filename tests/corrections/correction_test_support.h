// The correction dialogs run on the in-memory screen, and the designs they are tried on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/units.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/analyze_design.h"
#include "screen/dialog_run.h"
#include "screen/results_box.h"
#include "screen/screen_toolkit.h"
#include "support/screen_checks.h"

namespace tvx::testing {}  // namespace tvx::testing

#include "corrections/taper_compensation.h"
#include "model/number_text.h"

namespace tvx::testing {

// The 3-element design built from tubes of 31.75, 25.4 and 19.05 mm: a 120 cm and a
// 180 cm section and a tip that makes up each element's length; taper-compensated.
inline void makeTapered(Tvx& tvx) {
    Design& d = tvx.design;
    d.taperSectionCount = 3;
    d.taperDiameter[1] = 31.75f;
    d.taperDiameter[2] = 25.4f;
    d.taperDiameter[3] = 19.05f;
    for (int e = 1; e <= 3; ++e) {
        d.taperSchedule[0][e] = " 120";
        d.taperSchedule[1][e] = " 180";
        d.taperSchedule[2][e] = numberTextDouble(double(d.elementLength[e]) * 50 - 300);
    }
    d.compensationState = 2;
    compensateTaper(tvx.design, tvx.state);
}

}  // namespace tvx::testing
