// Unit-dependent label texts of the form and the status line (setUnitLabels fills them).
#pragma once

#include <string>

namespace tvx {

struct UnitLabels {
    std::string lengthUnit;
    std::string diameterUnit;
    std::string spacingSuffix;
    std::string lengthSuffix;
    std::string unitsName;  // on the status line
    std::string frequencyLabel;
    std::string reflectorLengthLabel;
    std::string fedLengthLabel;
    std::string reflectorSpacingLabel;
    std::string directorCountLabel;
    std::string diameterLabel;
};

// Fills the label texts for metric (feet = false) or feet and inches.
void setUnitLabels(UnitLabels& labels, bool feet);

}  // namespace tvx
