// `tvx --plot KIND FILE.ANT -o PICTURE.png [switches of the kind]`: a plot of the
// designer drawn without a terminal and written as a PNG picture. The design is found,
// read and analysed as `tvx --analyze` does it, and fails with the same JSON error
// object (on stdout, exit status 1); a command line it cannot follow gets a message on
// stderr and exit status 2.
//
// Each kind of plot is one entry of plotKinds(): its name, the switches it takes and
// the function that draws it. The function opens the graphics mode it wants on the
// display it is given and draws exactly what the program draws on screen; the command
// then writes that mode's framebuffer as the picture. Nothing is presented. A kind that
// lists "--model" takes `--model designer|precise`: which engine fills what it draws.
#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "commands/batch_analysis.h"
#include "commands/site_command.h"
#include "platform/graphics_display.h"

namespace tvx {

// The switches given on the command line, each one of the kind's own.
struct PlotSwitches {
    std::vector<std::string> given;
    AnalysisModel model = AnalysisModel::designer;  // --model, for the kinds that take it
    SiteRequest site;  // --height, --ground, --stack, ..., for the kinds that take them
    bool has(std::string_view name) const;
};

// Thrown by a drawing function when the chosen model cannot give what it draws; the
// command writes the JSON error object of the message, as for a design that fails.
// `status` 2: a height or spacing the design cannot take, named on stderr as well.
struct PlotRefusal : std::runtime_error {
    explicit PlotRefusal(const std::string& why, int exitStatus = 1)
        : std::runtime_error(why), status(exitStatus) {}
    int status;
};

struct PlotKind {
    std::string_view name;  // the word after --plot
    // e.g. "--linear"; anything else is refused. "--height" stands for all the site
    // options (--height, --ground, --stack, --stack-spacing, --feet).
    std::vector<std::string_view> switches;
    std::string_view help;  // one line for the usage text
    // Draws the analysed design (metric, no console) on the display: it must open a mode.
    std::function<void(LoadedDesign& loaded, const PlotSwitches& switches,
                       GraphicsDisplay& display)>
        draw;
    bool needsHeight = false;  // refused without --height
};

inline constexpr std::string_view kSiteSwitch = "--height";

// Every kind of plot the command knows.
std::span<const PlotKind> plotKinds();

// The command after "--plot". `fontDirectory` is where the console fonts are read
// (tests give their own); a missing font leaves the texts out with a warning on `err`.
int plotCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                std::span<const PlotKind> kinds = plotKinds(),
                const std::filesystem::path& fontDirectory = kConsoleFontDirectory);

}  // namespace tvx
