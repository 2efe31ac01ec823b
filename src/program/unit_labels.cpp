/*
 * Fills every label for the chosen units; the form labels are built from the unit texts.
 */
#include "program/unit_labels.h"

namespace tvx {

void setUnitLabels(UnitLabels& l, bool feet) {
    l.lengthUnit = feet ? "{Ft.} " : "{ m } ";
    l.diameterUnit = feet ? "{In.} " : "{mm }";
    l.spacingSuffix = feet ? " SP {Ft.}" : " SP { m }";
    l.lengthSuffix = feet ? " LEN {Ft.}" : " LEN { m }";
    l.unitsName = feet ? " Ft/in" : "Metric";
    l.frequencyLabel = "OPERATING FREQUENCY........... {MHz} ";
    // lengthUnit must be set above, because the three length labels append it; the diameter label
    // likewise appends diameterUnit.
    l.reflectorLengthLabel = "REFLECTOR LENGTH.............. " + l.lengthUnit;
    l.fedLengthLabel = "FED ELEMENT LENGTH............ " + l.lengthUnit;
    l.reflectorSpacingLabel = "REFLECTOR SPACING............. " + l.lengthUnit;
    l.directorCountLabel = "#of DIRECTORS";
    l.diameterLabel = "EL DIAM " + l.diameterUnit;
}

}  // namespace tvx
