// Drawing the polar pattern plot into a framebuffer: the frame (0 dB ring, scale dots,
// scale numbers, spokes), the trace, the labels and the help box, in the layout of a
// display profile. No keyboard and no presenting: the F3 plot, the pattern sweep and
// `tvx --plot pattern` all draw through these.
#pragma once

#include <optional>
#include <string>

#include "figures/pattern_tables.h"
#include "figures/pattern_trace.h"
#include "platform/framebuffer.h"
#include "plots/pattern_profiles.h"

namespace tvx {

// What the labels say.
struct PatternLabels {
    int elementCount = 0;
    float frequency = 0;  // MHz
    // In a sweep, the first sweep frequency: row 3 shows it and row 4 "to" `frequency`.
    std::optional<float> sweepStartFrequency;
    std::optional<float> beamwidth;  // degrees; "---" when there is no -3 dB crossing
    float forwardGain = 0;           // dBi, the 0 dB reference
    std::string fileName;            // without ".ANT"; empty: no "FILE: " label
    PatternPlane plane = PatternPlane::azimuth;
    PatternScale scale = PatternScale::log;
    std::string situation = "Free space";  // top right: where the beam is
    int azimuthElevation = 0;              // degrees above the horizon of the azimuth cut
    bool overGround = false;               // the azimuth cut has no nulls along the elements
};

// The labels of rows 1 to 4 and of the two bottom rows.
void drawPatternLabels(Framebuffer& fb, const PatternProfile& profile, const PatternLabels& labels);

// The logical window on the profile's viewport, the 0 dB ring in the grid colour, the
// scale dots, the scale numbers and the dotted spokes. Leaves the window set.
void drawPatternFrame(Framebuffer& fb, const PatternProfile& profile, PatternScale scale,
                      PatternPlane plane);

// The dotted dB rings of a variant, drawn by turtle paths from the pen, which must stand
// at the plot centre, in the foreground colour. The first move is made at heading 0.
void drawScaleDots(Framebuffer& fb, ScaleDotsVariant variant, PatternScale scale);

// One connected line of solid segments through the trace points (the window of the
// frame must be set).
void drawPatternTrace(Framebuffer& fb, const PatternTables& tables, const TraceShape& shape,
                      int colour);

// The key help at column 1 from row 16 + the profile's help row offset.
void drawPatternHelp(Framebuffer& fb, const PatternProfile& profile);

// The trace's shape for a profile: the log scale's nudge and the null width K of
// 0.75 x the element count.
TraceShape patternTraceShape(const PatternProfile& profile, PatternPlane plane, PatternScale scale,
                             int elementCount);

// A whole single plot on a cleared framebuffer of the profile's mode: labels, frame,
// trace in `traceColour`, labels again.
void drawPatternScreen(Framebuffer& fb, const PatternProfile& profile, const PatternTables& tables,
                       const PatternLabels& labels, int traceColour);

}  // namespace tvx
