// What the diagram shows: the chosen law's curve at the present state, its axes and the
// present state as a point, worked out without any drawing.
#pragma once

#include <string>
#include <vector>

#include "laws.h"
#include "measurement_table.h"

namespace kinetra {

class TfGases;

struct PlotPoint {
    double X, Y;
    bool operator==(const PlotPoint&) const = default;
};

struct AxisTick {
    double Value;
    std::string Label;  // the value as the read-outs write it, with their separator
    bool operator==(const AxisTick&) const = default;
};

struct DiagramAxis {
    Column Quantity;  // the read-out column that the axis stands for
    std::string Title;
    double Min, Max;
    std::vector<AxisTick> Ticks;  // labelled values from Min to Max, ascending
    bool operator==(const DiagramAxis&) const = default;
};

struct LawDiagram {
    Law Mode;
    DiagramAxis X, Y;
    std::string Title;             // the law and the values it holds constant
    std::string CurveName;         // the law
    std::vector<PlotPoint> Curve;  // empty when a formula fails at this state
    PlotPoint Present;             // the present state, moved onto the edge when outside
    bool PresentOutside;           // a value lies outside its slider's range
    std::string PresentName;       // with the state's values when it is outside
    std::string RecordedName;      // the recorded rows' legend entry
    bool operator==(const LawDiagram&) const = default;
};

// The curve is drawn through this many equal steps of the horizontal axis.
inline constexpr int kCurveSteps = 200;

// The chosen law's relation at the present state of the main window:
//   Boyle's and the ideal gas law: pressure against volume, at the present amount and
//   temperature, over the volume slider's range;
//   Amontons's law: pressure against temperature, at the present volume and amount, over
//   the temperature slider's range;
//   Charles's law: volume against temperature, at the present pressure and amount;
//   Avogadro's law: volume against the total amount, at the present pressure and
//   temperature, over the totals the two gas sliders reach.
// The vertical axis covers the curve and its slider's range. The words come from texts.
// Never throws.
LawDiagram DiagramOf(const TfGases& gases, const RecordTexts& texts);

// Where a recorded row lies in the diagram of its law: its rounded read-out values.
PlotPoint RecordedPoint(Law law, const ReadoutValues& values);

}  // namespace kinetra
