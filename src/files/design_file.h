// The antenna design file NAME.ANT: one number or text per line, always metric
// (lengths in m, diameters in mm, taper sections in cm), CR LF line ends.
//
//   frequency, directorCount, elementDiameter[1..n], elementLength[1..n],
//   directorSpacing[1..directorCount], reflector spacing, foldedDipole, foldSeparation,
//   boomCompensation, [when it is nonzero: 0, plateWidth, plateLength, throughBoom,
//   boomSize], taperSectionCount, [taperDiameter[1..count],
//   taperSchedule[s][e] for s = 0..count-1 and e = 1..n]
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "program/tvx.h"

namespace tvx {

// The text of the design file for a design held in feet and inches (unitsFeet) or
// metric; a design in feet is converted to metric on a copy.
std::string designFileText(const Design& design, bool unitsFeet);

// Writes the design as name + ".ANT" into the folder, replacing an old file only once
// the new one is complete. False when it could not be written.
bool writeDesignFile(const std::filesystem::path& folder, const std::string& name,
                     const Design& design, bool unitsFeet);

enum class DesignFileRead {
    loaded,      // the design came from the file
    empty,       // the file held nothing: the design stays, boom/taper data cleared
    incomplete,  // the file ended or went wrong before the reflector spacing
    badValue,    // a value no design may hold (design_values.h): nothing changed
};

// Reads the text of a design file into the design, in the units the program holds
// (unitsFeet). A file that goes wrong before the reflector spacing keeps what was read
// so far and reports `incomplete`; from the reflector spacing on, a missing or
// unreadable item is 0 (or, for the boom lines, keeps its value). A tapered design gets
// its equivalent elements rebuilt from its taper sections (with the compensation's pi,
// which settleDesignRead gives the program). A file holding a value no design may
// hold, as stored or as rebuilt, changes nothing and reports `badValue`, naming the
// value in `*fault` when that is given. No text, however malformed, writes outside the
// design.
DesignFileRead readDesignFile(Design& design, bool unitsFeet, std::string_view text,
                              std::string* fault = nullptr);

// What a design read (loaded or empty) changes beside the design: a loaded tapered
// design sets the compensation's pi, and the results, the pattern reference, the form's
// diameter element and the entry mode start afresh. Other outcomes change nothing.
void settleDesignRead(ProgramState& state, AnalysisArrays& analysis, const Design& design,
                      DesignFileRead outcome);
// readDesignFile into the program's design, then settleDesignRead.
DesignFileRead loadDesignText(Tvx& tvx, std::string_view text, std::string* fault = nullptr);

}  // namespace tvx
