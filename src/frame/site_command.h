// tvx --analyze over ground and in stacks: the options --height, --ground, --stack and
// --stack-spacing (with --feet for both lengths), which imply the precise model, and the
// figures they add to each design's JSON line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "precise/ground.h"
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

// One JSON line per file: the precise model's figures of the design with the site's
// added (takeOffAngle, gainAtTakeOff, elevationBeamwidth, frontToBackAtTakeOff,
// feedImpedance; for a stack also stackGain, stackSpacing, bestStackSpacing,
// ruleOfThumbSpacing and feeds). A design that cannot be read or solved gives its error
// object (status 1); a height or spacing the design cannot take gives its error object
// and its cause on `err` (status 2).
int analyseSiteFiles(const std::vector<std::string>& files, const SiteRequest& request,
                     std::ostream& out, std::ostream& err);

}  // namespace tvx
