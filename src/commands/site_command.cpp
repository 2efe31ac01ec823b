/*
 * Reads the site options (--height, --ground, --stack, --stack-spacing, --feet) into a
 * SiteRequest, checks how they combine, and solves a design at that site with the precise engine.
 * withoutSiteOptions passes each word to takeSiteOption, keeps the others, and then applies
 * siteRequestFault and the ban on the designer model. solveSite analyses the design, finds the
 * best stacking spacing when stacking, analyses the beam at the site, and leaves in the
 * SiteSolution both the figures and JSON fields that begin with a comma. analyseSiteFiles splices
 * those fields into each file's --analyze object.
 */
#include "commands/site_command.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "commands/batch_analysis.h"
#include "commands/json_text.h"
#include "model/units.h"
#include "platform/common_options.h"
#include "precise/precise_engine.h"
#include "precise/site_analysis.h"

namespace tvx {

namespace {

// The whole text must be a number and finite: empty text, "3m" or "inf" are refused.
bool readValue(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* stop = nullptr;
    value = std::strtod(text.c_str(), &stop);
    return stop == text.c_str() + text.size() && std::isfinite(value);
}

// Preset names are tried first; otherwise "SIGMA,EPSILON", for example "0.005,13", gives
// conductivity 0.005 and permittivity 13 on real ground.
bool readGround(const std::string& text, precise::Ground& ground) {
    for (const auto& preset : precise::kGroundPresets)
        if (text == preset.name) {
            ground = preset.ground;
            return true;
        }
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    ground.kind = precise::GroundKind::real;
    return readValue(text.substr(0, comma), ground.conductivity) &&
           readValue(text.substr(comma + 1), ground.permittivity);
}

// One value stands for both distances ("2.5" gives 2.5 and 2.5); "2,3" gives vertical 2 and
// horizontal 3; each must be above zero.
bool readSpacing(const std::string& text, double& vertical, double& horizontal) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) {
        if (!readValue(text, vertical)) return false;
        horizontal = vertical;
        return vertical > 0;
    }
    return readValue(text.substr(0, comma), vertical) &&
           readValue(text.substr(comma + 1), horizontal) && vertical > 0 && horizontal > 0;
}

}  // namespace

// Returns false only for a word that is no site option; a consumed option returns true, with
// `fault` set when it is repeated or its value is refused. `once` relies on std::exchange
// returning the flag's old value, so the second sighting sets the fault.
bool takeSiteOption(const std::vector<std::string>& arguments, std::size_t& i, SiteRequest& r,
                    std::string& fault) {
    const std::string& option = arguments[i];
    const auto once = [&](bool& given) {
        if (std::exchange(given, true)) fault = repeatedOption(option);
        return fault.empty();
    };
    // --feet takes no value; a repeated --feet sets the fault but still reports the word as
    // consumed.
    if (option == "--feet") {
        once(r.feetGiven);
        r.feet = true;
        return true;
    }
    bool* given = option == "--height"          ? &r.heightGiven
                  : option == "--ground"        ? &r.groundGiven
                  : option == "--stack"         ? &r.stackGiven
                  : option == "--stack-spacing" ? &r.spacingGiven
                                                : nullptr;
    if (!given) return false;
    // A repeat stops here with the fault set, and its value is not consumed.
    if (!once(*given)) return true;
    // A missing value becomes the empty string, which every reader below refuses; a present value
    // is consumed by advancing `i`.
    const std::string value = i + 1 < arguments.size() ? arguments[++i] : "";
    if (option == "--height") {
        if (!readValue(value, r.height) || !(r.height > 0))
            fault = "--height takes the boom's height above ground, a positive number";
    } else if (option == "--ground") {
        if (!readGround(value, r.ground))
            fault =
                "--ground takes perfect, very-good, average, poor, sea, fresh or "
                "SIGMA,EPSILON (S/m and relative permittivity)";
        else if (const auto bad = precise::groundFault(r.ground); !bad.empty())
            fault = "--ground: " + std::string(bad);
    } else if (option == "--stack") {
        // An unknown word maps to single, and single is what marks the refusal.
        r.stack = value == "2v"   ? precise::StackKind::twoHigh
                  : value == "2h" ? precise::StackKind::twoWide
                  : value == "4"  ? precise::StackKind::fourSquare
                                  : precise::StackKind::single;
        if (r.stack == precise::StackKind::single) fault = "--stack takes 2v, 2h or 4";
    } else if (!readSpacing(value, r.vertical, r.horizontal)) {
        fault = "--stack-spacing takes a positive distance between the beams (V,H for 4)";
    }
    return true;
}

// `designer` records the pair "--model designer" among the kept words, since the site is solved
// only by the precise model. Without any site option the words come back unchecked.
std::optional<std::vector<std::string>> withoutSiteOptions(
    const std::vector<std::string>& arguments, SiteRequest& request, std::string& fault) {
    std::vector<std::string> rest;
    bool designer = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (takeSiteOption(arguments, i, request, fault)) {
            if (!fault.empty()) return std::nullopt;
            continue;
        }
        designer = designer || (arguments[i] == "--model" && i + 1 < arguments.size() &&
                                arguments[i + 1] == "designer");
        rest.push_back(arguments[i]);
    }
    if (!request.any()) return rest;
    fault = siteRequestFault(request);
    if (fault.empty() && designer) fault = "--height, --ground and --stack need the precise model";
    if (!fault.empty()) return std::nullopt;
    return rest;
}

// The first failing rule wins; --feet alone is refused because it scales only --height and
// --stack-spacing.
std::string siteRequestFault(const SiteRequest& r) {
    if (r.heightGiven && !r.groundGiven)
        return "--height needs --ground (perfect, very-good, average, poor, sea, fresh or "
               "SIGMA,EPSILON)";
    if (r.groundGiven && !r.heightGiven) return "--ground needs --height";
    if (r.spacingGiven && !r.stackGiven) return "--stack-spacing needs --stack";
    if (r.feet && !r.heightGiven && !r.spacingGiven)
        return "--feet takes its unit for --height and --stack-spacing";
    return {};
}

namespace {

std::string impedanceJson(precise::Complex z) {
    return "{\"r\":" + jsonNumber(z.real()) + ",\"x\":" + jsonNumber(z.imag()) + "}";
}

}  // namespace

bool solveSite(const Design& design, const SiteRequest& r, SiteSolution& solution,
               std::string& cause) {
    precise::PreciseEngine engine;
    // The design is analysed first; if it does not solve, `cause` stays empty and callers fall
    // back to their generic message.
    if (engine.analyse(design, false).status != precise::Status::solved) return false;
    const precise::WireGeometry beam = engine.geometry();
    // Lengths given in feet are turned into metres for the engine and divided back by `unit` for
    // output: in feet a vertical spacing of 3.048 m prints as 10.
    const double unit = r.feet ? kMetresPerFoot : 1.0;
    precise::SiteAnalysis& site = solution.analysis;
    precise::StackLayout layout{r.stack, r.vertical * unit, r.horizontal * unit};
    std::string stackFields;
    if (r.stack != precise::StackKind::single) {
        // The best spacing is computed for every stack, also when a spacing is given, so the
        // fields can report both.
        const precise::StackSpacing best = precise::bestStackSpacing(site, beam, r.stack);
        if (best.status != precise::Status::solved) {
            cause = std::string(best.cause);
            return false;
        }
        const bool four = r.stack == precise::StackKind::fourSquare;
        const bool high = r.stack == precise::StackKind::twoHigh;
        // Without --stack-spacing the best spacing found is the one analysed.
        if (!r.spacingGiven) layout = {r.stack, best.vertical, best.horizontal};
        // A four-square stack reports both distances as an object; 2v reports the vertical
        // distance, 2h the horizontal.
        const auto spacing = [&](double v, double h) {
            if (four)
                return "{\"vertical\":" + jsonNumber(v / unit) +
                       ",\"horizontal\":" + jsonNumber(h / unit) + "}";
            return jsonNumber((high ? v : h) / unit);
        };
        stackFields = ",\"stackSpacing\":" + spacing(layout.vertical, layout.horizontal) +
                      ",\"bestStackSpacing\":" + spacing(best.vertical, best.horizontal) +
                      ",\"bestStackGain\":" + jsonNumber(best.gain) +
                      ",\"ruleOfThumbSpacing\":" + spacing(best.ruleVertical, best.ruleHorizontal);
    }
    const bool over = r.groundGiven;
    const precise::SiteFigures& f =
        site.analyse(beam, over ? r.ground : precise::Ground{}, r.height * unit, layout);
    if (f.status != precise::Status::solved) {
        cause = std::string(f.cause);
        return false;
    }
    std::string fields = ",\"takeOffAngle\":" + jsonNumber(f.lobe.takeOff) +
                         ",\"gainAtTakeOff\":" + jsonNumber(f.lobe.gain) +
                         ",\"elevationBeamwidth\":" + jsonNumber(f.lobe.beamwidth) +
                         ",\"frontToBackAtTakeOff\":" + jsonNumber(f.lobe.frontToBack) +
                         ",\"feedImpedance\":" + impedanceJson(f.feedImpedance[0]);
    // The height is printed as it was given, in the user's unit.
    if (over) fields += ",\"height\":" + jsonNumber(r.height);
    if (r.stack != precise::StackKind::single) {
        // stackGain repeats the lobe gain; `feeds` lists the impedance of each of the f.feeds feed
        // points.
        fields += ",\"stackGain\":" + jsonNumber(f.lobe.gain) + stackFields + ",\"feeds\":[";
        for (int i = 0; i < f.feeds; ++i)
            fields += (i ? "," : "") + impedanceJson(f.feedImpedance[i]);
        fields += "]";
    }
    // Stores the address of the figures that analyse returned by reference; readers such as
    // sitePattern use it while `solution` is alive.
    solution.figures = &f;
    solution.fields = std::move(fields);
    return true;
}

int analyseSiteFiles(const std::vector<std::string>& files, const SiteRequest& request,
                     std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const auto& path : files) {
        bool analysed = false;
        // Each file is first analysed as --analyze does it; a failure there gives its JSON line
        // and raises the status to at least 1.
        std::string line = analyseFileAsJson(path, analysed, AnalysisModel::precise);
        if (!analysed) {
            out << line << '\n';
            status = std::max(status, 1);
            continue;
        }
        std::string error;
        const auto loaded = loadAnalysedDesign(path, error);
        std::string cause;
        SiteSolution site;
        // A site that cannot be solved is reported on both streams and sets status 2.
        if (!loaded || !solveSite(loaded->design, request, site, cause)) {
            out << errorLine(path, cause) << '\n';
            err << "tvx: " << path << ": " << cause << "\n";
            status = 2;
            continue;
        }
        // Drops the object's closing brace so that the site fields join it before a new "}".
        line.pop_back();
        out << line << site.fields << "}\n";
    }
    out.flush();
    return status;
}

}  // namespace tvx
