// The drawing functions of the kinds of `tvx --plot` (plot_command.h), each defined in
// the file of its own command-line mode.
#pragma once

#include "commands/plot_command.h"

namespace tvx {

// The pictures are drawn as on a VGA screen (adapter code 12); the graphs in the colour
// the designer starts with.
inline constexpr int kPictureAdapterCode = 12;
inline constexpr int kPictureGraphColour = 10;

// pattern_picture_command.cpp: the F3 polar plot.
void drawPatternPicture(LoadedDesign& loaded, const PlotSwitches& switches,
                        GraphicsDisplay& display);
// elevation_picture_command.cpp: the elevation pattern over ground, half-polar.
void drawElevationPicture(LoadedDesign& loaded, const PlotSwitches& switches,
                          GraphicsDisplay& display);
// The design solved where the switches' site options put it; a PlotRefusal when it
// cannot be (status 2 for a height or spacing the design cannot take).
void solveSiteOrRefuse(const Design& design, const SiteRequest& site, SiteSolution& solution);
// bandwidth_picture_command.cpp: the F6 bandwidth graph.
void drawBandwidthPicture(LoadedDesign& loaded, const PlotSwitches& switches,
                          GraphicsDisplay& display);
// view_picture_command.cpp: the Options V antenna view.
void drawViewPicture(LoadedDesign& loaded, const PlotSwitches& switches, GraphicsDisplay& display);

}  // namespace tvx
