// tvxcolor: shows the eight screen colours of "TVX.COL" in one box, lets the user step
// them with the arrow keys and writes the file on F1.
#pragma once

#include <filesystem>
#include <string>

#include "colour_setup/colour_file.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace tvx {

// The program's state for one run.
struct ColourSetup {
    ColourValues values{};    // in colour-file order
    int selectedRow = 8;      // 8..14, the box row the arrows step
    int startBackground = 0;  // the background found in the file, kept for the whole run
    std::filesystem::path colourFile = kColourFileName;
};

enum class ColourSetupEnd {
    saved,         // F1: the file was written
    leftUnsaved,   // Esc or Ctrl+C: nothing written
    noColourFile,  // the file was missing or short: nothing shown but the message
};

struct ColourSetupOutcome {
    ColourSetupEnd end = ColourSetupEnd::leftUnsaved;
    std::string message;  // for noColourFile: what went wrong, for the user
};

// Runs the program on `colourFile`. The colour file must exist and hold eight numbers:
// otherwise the message is shown on the cleared screen (and returned) and nothing is
// written. Ends with F1 (write, then end), Esc or Ctrl+C (end without writing); a
// normal end leaves the screen cleared in grey on black.
ColourSetupOutcome runColorSetup(TextScreen& screen, Keyboard& keyboard,
                                 const std::filesystem::path& colourFile = kColourFileName);

// Reads the colour file into `setup`; false (with the message for the user in `message`)
// when it is missing or holds fewer than eight numbers.
bool loadColorFile(ColourSetup& setup, std::string& message);

// Writes the eight values; false when the file could not be written.
bool saveColorFile(const ColourSetup& setup);

}  // namespace tvx
