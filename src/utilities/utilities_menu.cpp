/*
 * Runs the utilities program's menu loop: draw the boxed menu, read a letter, ask the operating
 * frequency, run the chosen calculator and wait for a key before redrawing. The shared Utilities
 * value carries the screen, keyboard, colours, frequency and caption row to every calculator. E
 * returns from the loop, and Ctrl+C arrives as ProgramEndRequested and ends it the same way. Both
 * paths restore a plain screen with the cursor shown.
 */
#include "utilities/utilities_menu.h"

#include <cctype>
#include <optional>
#include <string>

#include "model/number_text.h"
#include "utilities/calculators.h"
#include "utilities/utility_keys.h"
#include "utilities/value_entry.h"

namespace tvx {
namespace {

struct MenuItem {
    int row;
    int column;
    const char* hotKey;
    const char* rest;
};

// Each item prints its hot letter in the hot colours, then the rest of its word in the input
// colour. The rows and columns place the items inside the box drawn from row 3 to row 13.
constexpr MenuItem kMenuItems[] = {{7, 25, " B", "aluns (co-ax) "},
                                   {9, 25, " G", "amma match    "},
                                   {7, 43, " F", "eedline Calc  "},
                                   {9, 43, " E", "xit program   "},
                                   {11, 25, " S", "tacking calc  "}};

void drawMenuBox(TextScreen& s) {
    std::string rule;
    for (int i = 0; i < 40; ++i)
        rule += "─";
    s.printAt(3, 20, "┌" + rule + "┐");
    for (int row = 4; row <= 12; ++row)
        s.printAt(row, 20, "│" + std::string(40, ' ') + "│");
    s.printAt(13, 20, "└" + rule + "┘");
    // The title overwrites part of the top rule, so it must be drawn after it.
    s.printAt(3, 23, " Menu Options ");
}

void drawMenu(Utilities& u) {
    const UtilityColours& c = u.colours;
    u.screen.setColour(c.utilTextColor, c.utilBackColor);
    u.screen.clear();
    u.screen.showCursor(false);
    u.screen.printAt(21, 33, "ANTENNA UTILITIES");
    u.screen.printAt(24, 15, "Press a highlighted letter; E or Ctrl+C ends the program.");
    drawMenuBox(u.screen);
    for (const MenuItem& item : kMenuItems) {
        u.screen.setColour(c.utilHotForeColor, c.utilHotBackColor);
        u.screen.printAt(item.row, item.column, item.hotKey);
        u.screen.setColour(c.utilInputColor, c.utilBackColor);
        u.screen.print(item.rest);
    }
    u.screen.setColour(0, c.utilBackColor);
}

char readMenuChoice(Utilities& u) {
    for (;;) {
        const std::string key = readUtilityKey(u);
        // Key texts longer than one character are ignored, so only single letters can choose.
        if (key.size() != 1) continue;
        const char choice = char(std::toupper(static_cast<unsigned char>(key[0])));
        if (choice == 'B' || choice == 'G' || choice == 'F' || choice == 'S' || choice == 'E')
            return choice;
    }
}

// Asks for the frequency until it is usable; nothing when the user cancelled. Every
// result divides by the frequency, so a zero is refused with a beep.
std::optional<float> askFrequency(Utilities& u) {
    for (;;) {
        u.screen.setColour(u.colours.utilTextColor, u.colours.utilBackColor);
        u.screen.clear();
        const std::string entered = enterValue(u, "the operating frequency ");
        // This clears again so the calculators that draw without clearing start on an empty
        // screen.
        u.screen.clear();
        if (entered.empty()) return std::nullopt;
        const float frequency = float(readNumber(entered));
        // This also refuses negatives and NaN, since NaN fails the comparison.
        if (frequency > 0) return frequency;
        u.screen.beep();
    }
}

// Only the choice that matches runs, and E never reaches here because menuLoop returns on it.
void runCalculator(Utilities& u, char choice) {
    if (choice == 'B') balunCalculator(u);
    if (choice == 'G') gammaCalculator(u);
    if (choice == 'F') feedlineCalculator(u);
    if (choice == 'S') stackingCalculator(u);
    u.screen.setColour(u.colours.utilTextColor, u.colours.utilBackColor);
    u.screen.printAt(25, 29, "Press any key for menu....");
    readUtilityKey(u);
}

void menuLoop(Utilities& u) {
    for (;;) {
        drawMenu(u);
        const char choice = readMenuChoice(u);
        if (choice == 'E') return;
        const std::optional<float> frequency = askFrequency(u);
        if (!frequency) continue;
        u.operatingFrequency = *frequency;
        runCalculator(u, choice);
    }
}

}  // namespace

void utilitiesMenu(Utilities& u) {
    // Colours are chosen once from the monochrome setting, before the first draw.
    u.colours = utilityColours(u.monochrome);
    try {
        menuLoop(u);
    } catch (const ProgramEndRequested&) {
        // Ctrl+C ends the program like the Exit item.
    }
    // Resets the colours, clears the screen and shows the cursor, however the loop ended.
    u.screen.setColour(7, 0);
    u.screen.clear();
    u.screen.showCursor(true);
}

void runUtilities(TextScreen& screen, Keyboard& keyboard, bool monochrome) {
    Utilities utilities{screen, keyboard, monochrome};
    utilitiesMenu(utilities);
}

}  // namespace tvx
