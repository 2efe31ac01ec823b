/*
 * Maps the ground choice onto the precise model's grounds by its index, names it and gives the
 * lowest boom height. It also runs the site analysis on a design first solved alone in a private
 * engine.
 */
#include "evaluation/site_setting.h"

#include <algorithm>
#include <array>

#include "model/number_text.h"
#include "precise/precise_engine.h"

namespace tvx {
namespace {

constexpr std::array<std::string_view, 8> kNames = {
    "Free space", "Perfect", "Very good", "Average", "Poor", "Sea water", "Fresh water", "Custom"};

static_assert(std::size(precise::kGroundPresets) == 6,
              "GroundChoice lists the presets in their order, between free space and custom");

}  // namespace

precise::Ground groundOf(const ModelSetting& setting) {
    switch (setting.ground) {
        case GroundChoice::freeSpace:
            return {};
        case GroundChoice::custom:
            return {precise::GroundKind::real, setting.conductivity, setting.permittivity};
        default:
            // The presets in their order after free space: perfect, very good ... fresh.
            return precise::kGroundPresets[static_cast<int>(setting.ground) - 1].ground;
    }
}

std::string_view groundName(GroundChoice ground) {
    return kNames[static_cast<std::size_t>(ground)];
}

GroundChoice nextGround(GroundChoice ground) {
    // Modulo 8 makes custom (7) wrap round to free space (0).
    return static_cast<GroundChoice>((static_cast<int>(ground) + 1) % int(kNames.size()));
}

double lowestBoomHeight(const Design& design, bool feet) {
    // The count is the directors plus two elements, numbered from 1 and held within 2 to
    // kElementSlots - 1. Example: 5 directors scan elements 1 to 7.
    const int elements = std::clamp(nearestInt(design.directorCount) + 2, 2, kElementSlots - 1);
    float thickest = 0;
    for (int e = 1; e <= elements; ++e)
        thickest = std::max(thickest, design.elementDiameter[e]);
    // Diameters are held in millimetres, or in inches with the design in feet.
    const double radius = double(thickest) / 2 * (feet ? 0.0254 : 0.001);
    return precise::lowestHeight(radius, design.frequency);
}

bool overGround(const ModelSetting& setting) {
    return setting.ground != GroundChoice::freeSpace && setting.heightMetres > 0;
}

precise::SiteFigures siteFiguresOf(const Design& design, bool feet, const ModelSetting& setting) {
    // A fresh engine on each call leaves the program's shared engine and its solution alone.
    precise::PreciseEngine engine;
    const precise::Solution& alone = engine.analyse(design, feet);
    if (alone.status != precise::Status::solved) {
        precise::SiteFigures refused;
        refused.status = alone.status;
        refused.cause = alone.cause;
        return refused;
    }
    precise::SiteAnalysis site;
    // The site analysis reuses the geometry this engine built while solving the design alone.
    return site.analyse(engine.geometry(), groundOf(setting), setting.heightMetres, {});
}

}  // namespace tvx
