// The recorded rows of the chosen law as the diagram draws them: each at its place in the
// form, grouped by the values its law held, with a fitted line for each group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "diagram_form.h"
#include "line_fit.h"
#include "measurement_table.h"

namespace kinetra {

// Sets of held values other than the present curve's that get a colour, a legend entry and a
// line of their own; the rest are drawn alike, in one entry.
inline constexpr int kMutedGroups = 4;
// A mark's group: the present curve's held values, one of the muted ones 1 … kMutedGroups,
// or any other.
inline constexpr int kPresentGroup = 0;
inline constexpr int kOtherGroups = kMutedGroups + 1;

struct RecordedMark {
    PlotPoint At;  // in the form's values
    int Group;
    bool operator==(const RecordedMark&) const = default;
};

struct GroupLine {
    int Group;
    std::string Text;              // the legend's: what the fit found, or the held values
    std::optional<LineFit> Fit;    // in FitForm's coordinates; empty when none is defined
    std::vector<PlotPoint> Line;   // the fit drawn in the form across the horizontal axis
    bool operator==(const GroupLine& o) const {
        return Group == o.Group && Text == o.Text && Line == o.Line;
    }
};

// The quantities a law's curve holds at their values: its two held read-outs, none for the
// ideal gas law against n·T, on whose line every state lies.
std::vector<Column> HeldColumns(Law law, DiagramForm form);

class RecordedSeries {
public:
    enum class Change { None, Added, All };

    // Brings the marks and lines up to date with the table's rows of law, drawn in form; the
    // present state as the read-outs show it decides which rows are at the present curve's
    // held values. The lines run from xMin to xMax. Added: the table grew and only the marks
    // from AddedFrom() on are new.
    Change Update(const MeasurementTable& table, Law law, DiagramForm form,
                  const ReadoutValues& present, double xMin, double xMax,
                  const RecordTexts& texts, const std::string& separator);

    const std::vector<RecordedMark>& Marks() const { return marks_; }
    std::size_t AddedFrom() const { return addedFrom_; }
    // The present group's line first, when it has one; then each muted group with its held
    // values, then one entry for the others, when there are any.
    const std::vector<GroupLine>& Lines() const { return lines_; }
    // Changes whenever the lines are made anew, so that a view can skip unchanged ones.
    std::uint64_t LinesVersion() const { return linesVersion_; }

private:
    using Key = std::pair<double, double>;
    struct Group {
        int order;  // 0 for the present values' group, else 1, 2, … as first recorded
        LineFit fit;
    };
    Key KeyOf(const ReadoutValues& values) const;
    void Take(const Measurement& row);
    void MakeLines(const RecordTexts& texts, const std::string& separator);

    std::optional<Law> law_;
    DiagramForm form_ = DiagramForm::PressureVolume;
    std::vector<Column> held_;
    Key present_{};
    double xMin_ = 0.0, xMax_ = 0.0;
    std::uint64_t version_ = 0, lastSerial_ = 0;
    std::size_t rows_ = 0;

    std::map<Key, Group> groups_;
    std::vector<Key> byOrder_;  // the groups' keys by order, the present one first
    std::vector<RecordedMark> marks_;
    std::size_t addedFrom_ = 0;
    std::vector<GroupLine> lines_;
    std::uint64_t linesVersion_ = 0;
};

}  // namespace kinetra
