// What tvxcolor draws: the frame with its title and key line, the CUSTOM COLOR SETUP
// box with labels in their own colours, the selection marker and the help line.
#pragma once

#include "colour_setup/colour_file.h"
#include "platform/text_screen.h"

namespace tvx {

// The frame in the border colour on the background colour of `values`, the title and
// the bottom key line. Drawn once, so it keeps the colours the program started with.
void drawColourFrame(TextScreen& screen, const ColourValues& values);

// The box at rows 6 to 15, columns 25 to 54, drawn with the current values so that a
// changed colour shows at once.
void drawColourBox(TextScreen& screen, const ColourValues& values);

// The marker beside the selected row (column 57), and blanking it.
void drawColourMarker(TextScreen& screen, int row, int startBackground);
void blankColourMarker(TextScreen& screen, int row, int startBackground);

// The help text of the selected row on row 20, centred, in the text colour on the
// starting background; and blanking that row.
void showColorHelp(TextScreen& screen, int row, const ColourValues& values, int startBackground);
void blankColourHelp(TextScreen& screen, int startBackground);

}  // namespace tvx
