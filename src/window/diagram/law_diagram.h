// What the diagram shows: the chosen law's curve at the present state, its axes and the
// present state as a point, worked out without any drawing.
#pragma once

#include <string>
#include <vector>

#include "diagram_form.h"
#include "laws.h"
#include "measurement_table.h"

namespace kinetra {

class TfGases;

struct AxisTick {
    double Value;
    std::string Label;  // the value as the read-outs write it, with their separator
    bool operator==(const AxisTick&) const = default;
};

struct DiagramAxis {
    AxisQuantity Quantity;
    std::string Title;
    double Min, Max;
    std::vector<AxisTick> Ticks;  // labelled values from Min to Max, ascending
    bool operator==(const DiagramAxis&) const = default;
};

struct LawDiagram {
    Law Mode;
    DiagramForm Form;
    DiagramAxis X, Y;
    std::string Title;             // the law and the values it holds constant
    std::string CurveName;         // the law
    std::vector<PlotPoint> Curve;  // over the sliders' range; empty when a formula fails
    // The same line on from the horizontal axis's start, where it lies beyond the sliders:
    // down to absolute zero, or to the origin; empty where the axis starts at the sliders.
    std::vector<PlotPoint> Extension;
    bool AbsoluteZero;             // the horizontal axis starts at 0 K, marked there
    std::string AbsoluteZeroName;
    PlotPoint Present;             // the present state, moved onto the edge when outside
    bool PresentOutside;           // a value lies outside its slider's range
    std::string PresentName;       // with the state's values when it is outside
    std::string RecordedName;      // the recorded rows' legend entry
    bool operator==(const LawDiagram&) const = default;
};

// The curve is drawn through this many equal steps of the horizontal axis.
inline constexpr int kCurveSteps = 200;

// The chosen law's relation at the present state of the main window, in the form that forms
// holds for the law; in the first forms:
//   Boyle's and the ideal gas law: pressure against volume, at the present amount and
//   temperature, over the volume slider's range;
//   Amontons's law: pressure against temperature, at the present volume and amount, over
//   the temperature slider's range;
//   Charles's law: volume against temperature, at the present pressure and amount;
//   Avogadro's law: volume against the total amount, at the present pressure and
//   temperature, over the totals the two gas sliders reach.
// The straight-line forms run the horizontal axis from 0 K (or −273.15 °C), or from 0 for
// 1/V and n·T, with the line extended to there. The vertical axis covers the curve and its
// slider's range. The present point is outside when a value as its read-out shows it lies
// beyond its slider. The words come from texts. Never throws.
LawDiagram DiagramOf(const TfGases& gases, const RecordTexts& texts,
                     const DiagramForms& forms = {});

}  // namespace kinetra
