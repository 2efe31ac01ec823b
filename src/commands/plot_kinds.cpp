// The table of `tvx --plot` kinds: one entry per kind, in the order the usage lists them.
#include "commands/plot_kinds.h"

namespace tvx {

std::span<const PlotKind> plotKinds() {
    static const std::vector<PlotKind> kinds = {
        {"pattern",
         {"--linear", "--elevation", "--model", kSiteSwitch},
         "the F3 polar plot: azimuth and log scale unless --elevation, --linear;\n"
         "      over ground the azimuth at the take-off angle",
         drawPatternPicture},
        {"elevation",
         {"--linear", "--model", kSiteSwitch},
         "the elevation pattern over ground, the take-off angle marked (precise model)",
         drawElevationPicture,
         true},
        {"bandwidth",
         {"--model"},
         "the F6 bandwidth graph of gain, F/B and VSWR (VGA layout)",
         drawBandwidthPicture},
        {"view",
         {},
         "the Options V antenna view: the design to scale, seen from above (VGA layout)",
         drawViewPicture},
    };
    return kinds;
}

}  // namespace tvx
