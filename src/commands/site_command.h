// tvx --analyze over ground and in stacks: the options --height, --ground, --stack and
// --stack-spacing (with --feet for both lengths), which imply the precise model, and the
// figures they add to each design's JSON line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/design.h"
#include "precise/ground.h"
#include "precise/site_analysis.h"
#include "precise/stack_geometry.h"

namespace tvx {

struct SiteRequest {
    bool heightGiven = false, groundGiven = false, stackGiven = false, spacingGiven = false;
    bool feet = false, feetGiven = false;
    double height = 0;  // in metres or feet as given
    precise::Ground ground;
    precise::StackKind stack = precise::StackKind::single;
    double vertical = 0, horizontal = 0;  // as given; both the one value unless "V,H"

    bool any() const { return heightGiven || groundGiven || stackGiven || spacingGiven || feet; }
};

// Takes arguments[i] (and its value, advancing i) when it is a site option: true, with
// `fault` set when it is repeated or its value is not one it takes. False for any
// other argument.
bool takeSiteOption(const std::vector<std::string>& arguments, std::size_t& i, SiteRequest& request,
                    std::string& fault);

// The fault of the options taken together (--height without --ground, a spacing without
// a stack), or empty.
std::string siteRequestFault(const SiteRequest& request);

// The arguments without the site options, which go into `request`: the one parser of
// --analyze, --pattern and --plot. Nothing, with `fault`, when an option is refused
// (takeSiteOption), the options do not go together (siteRequestFault), or site options
// come with "--model designer" (ground and stacks exist only in the precise model).
std::optional<std::vector<std::string>> withoutSiteOptions(
    const std::vector<std::string>& arguments, SiteRequest& request, std::string& fault);

// A design put where the request says and solved by the precise model: the analysis
// (its solver holds the solution, for the patterns) and the JSON fields the site adds
// to a line (as analyseSiteFiles writes them, without the closing brace).
struct SiteSolution {
    precise::SiteAnalysis analysis;
    const precise::SiteFigures* figures = nullptr;
    std::string fields;
};

// False when the design cannot be put there: `cause` then says why (a height or
// spacing the design cannot take, status 2), or is empty when the precise model cannot
// solve the design at all (the error line of --analyze, status 1).
bool solveSite(const Design& design, const SiteRequest& request, SiteSolution& solution,
               std::string& cause);

// One JSON line per file: the precise model's figures of the design with the site's
// added (takeOffAngle, gainAtTakeOff, elevationBeamwidth, frontToBackAtTakeOff,
// feedImpedance; for a stack also stackGain, stackSpacing, bestStackSpacing,
// ruleOfThumbSpacing and feeds). A design that cannot be read or solved gives its error
// object (status 1); a height or spacing the design cannot take gives its error object
// and its cause on `err` (status 2).
int analyseSiteFiles(const std::vector<std::string>& files, const SiteRequest& request,
                     std::ostream& out, std::ostream& err);

}  // namespace tvx
