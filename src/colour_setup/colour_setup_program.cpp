#include "colour_setup/colour_setup_program.h"

#include <system_error>

#include "colour_setup/colour_setup_screen.h"
#include "colour_setup/colour_stepping.h"
#include "platform/keys.h"

namespace tvx {

namespace {

constexpr int kSaveErrorRow = 22;

enum class PassResult { goOn, save, leave };

// Moves the selection one row up (-1) or down (+1): the old marker and the help text
// go, and the selection wraps between the first and last rows.
void moveSelection(TextScreen& screen, ColourSetup& setup, int direction) {
    blankColourMarker(screen, setup.selectedRow, setup.startBackground);
    blankColourHelp(screen, setup.startBackground);
    setup.selectedRow += direction;
}

void wrapSelection(ColourSetup& setup) {
    if (setup.selectedRow < kFirstColourRow) setup.selectedRow = kLastColourRow;
    if (setup.selectedRow > kLastColourRow) setup.selectedRow = kFirstColourRow;
}

// One turn of the key loop: every turn redraws the marker, the box and the help text,
// so a changed colour shows at once.
PassResult runPass(TextScreen& screen, Keyboard& keyboard, ColourSetup& setup) {
    screen.showCursor(false);
    std::string key = keyboard.pollKey();
    drawColourMarker(screen, setup.selectedRow, setup.startBackground);
    if (key == keys::Up) moveSelection(screen, setup, -1);
    if (key == keys::Down) moveSelection(screen, setup, +1);
    drawColourBox(screen, setup.values);
    if (key == keys::Right) stepColour(setup.values, setup.selectedRow, +1);
    if (key == keys::Left) stepColour(setup.values, setup.selectedRow, -1);
    wrapSelection(setup);
    if (key == keys::Esc || key == keys::CtrlC) return PassResult::leave;
    if (key == keys::F1) return PassResult::save;
    showColorHelp(screen, setup.selectedRow, setup.values, setup.startBackground);
    return PassResult::goOn;
}

// A file that cannot be written is reported inside the frame and the program goes on, so
// that the chosen colours are not lost; the user may free the file and press F1 again.
void reportSaveFailure(TextScreen& screen, const ColourSetup& setup) {
    const std::string message =
        " Cannot write " + setup.colourFile.filename().string() + " - the colours are not saved ";
    screen.beep();
    screen.setColour(15, setup.startBackground);
    screen.printAt(kSaveErrorRow, static_cast<int>(41 - message.size() / 2), message);
}

void endScreen(TextScreen& screen) {
    screen.setColour(7, 0);
    screen.clear();
}

}  // namespace

bool loadColorFile(ColourSetup& setup, std::string& message) {
    std::error_code error;
    const std::string name = setup.colourFile.filename().string();
    if (!std::filesystem::is_regular_file(setup.colourFile, error)) {
        message = "Cannot find " + name + " in this folder. Run tvxsetup to create it.";
        return false;
    }
    if (readColourFile(setup.colourFile, setup.values) < kColourCount) {
        message = name + " does not hold eight colour numbers: delete it, run tvxsetup.";
        return false;
    }
    return true;
}

bool saveColorFile(const ColourSetup& setup) {
    return writeColourFile(setup.colourFile, setup.values);
}

ColourSetupOutcome runColorSetup(TextScreen& screen, Keyboard& keyboard,
                                 const std::filesystem::path& colourFile) {
    ColourSetup setup;
    setup.colourFile = colourFile;
    screen.clear();
    ColourSetupOutcome outcome;
    if (!loadColorFile(setup, outcome.message)) {
        outcome.end = ColourSetupEnd::noColourFile;
        screen.printAt(2, 1, outcome.message);
        return outcome;
    }
    screen.setColour(0, 7);
    setup.startBackground = colourNumber(setup.values[backgroundLine]);
    drawColourFrame(screen, setup.values);
    for (;;) {
        PassResult result = runPass(screen, keyboard, setup);
        if (result == PassResult::leave) break;
        if (result == PassResult::save) {
            if (saveColorFile(setup)) {
                outcome.end = ColourSetupEnd::saved;
                break;
            }
            reportSaveFailure(screen, setup);
        }
    }
    endScreen(screen);
    return outcome;
}

}  // namespace tvx
