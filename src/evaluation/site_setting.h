// The designer's ground choice as the precise model takes it, its names, and the
// heights it accepts.
#pragma once

#include <string_view>

#include "model/design.h"
#include "precise/ground.h"
#include "precise/site_analysis.h"
#include "program/model_setting.h"

namespace tvx {

// The ground of the setting: a preset's constants, a custom ground's own, or none.
precise::Ground groundOf(const ModelSetting& setting);

// "Free space", "Perfect", "Very good", "Average", "Poor", "Sea water", "Fresh water",
// "Custom".
std::string_view groundName(GroundChoice ground);

// The next choice after `ground`, from free space round to custom and back.
GroundChoice nextGround(GroundChoice ground);

// The lowest boom height (m) the precise model takes for the design held in its own
// units: the larger of 0.001 wavelength and twice the thickest element's radius.
double lowestBoomHeight(const Design& design, bool feet);

// True when the setting puts the beam over a ground at a height.
bool overGround(const ModelSetting& setting);

// The design held in its own units (`feet`: feet and inches) alone at the setting's
// height over its ground, by the precise model: the take-off angle, the gain there, the
// elevation beamwidth, the front-to-back ratio at the take-off angle and the feed
// impedance. A design or a height the model cannot take comes back unsolved with the
// cause.
precise::SiteFigures siteFiguresOf(const Design& design, bool feet, const ModelSetting& setting);

}  // namespace tvx
