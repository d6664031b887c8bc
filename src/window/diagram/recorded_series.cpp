// Grouping the recorded rows by their held values and fitting a line to each group.
#include "recorded_series.h"

#include <algorithm>

#include "law_diagram.h"
#include "number_text.h"
#include "text_mark.h"

namespace kinetra {

namespace {

// The fitted line drawn in form: straight where the fit's coordinates are the form's, else
// the fitted P = a + b/V over the volume axis.
std::vector<PlotPoint> LineOf(const LineFit& fit, bool straight, double xMin, double xMax) {
    const double a = fit.Intercept(), b = fit.Slope();
    // Two ends are enough for a straight line; the hyperbola below needs many short steps.
    if (straight) return {{xMin, a + b * xMin}, {xMax, a + b * xMax}};
    std::vector<PlotPoint> line;
    line.reserve(kCurveSteps + 1);
    for (int i = 0; i <= kCurveSteps; ++i) {
        // The last point takes xMax itself, so that rounding cannot leave the curve short of the
        // axis's end or beyond it.
        const double x = i == kCurveSteps ? xMax : xMin + (xMax - xMin) * i / kCurveSteps;
        line.push_back({x, a + b / x});
    }
    return line;
}

}  // namespace

// Gives either two columns or none; KeyOf and MakeLines rely on that.
std::vector<Column> HeldColumns(Law law, DiagramForm form) {
    switch (law) {
    case Law::Amontons: return {Column::Volume, Column::Gas};
    case Law::Charles: return {Column::Pressure, Column::Gas};
    case Law::Avogadro: return {Column::Pressure, Column::Temperature};
    case Law::Ideal:
        // With P·V against n·T one line holds for all amounts and temperatures, so nothing is held
        // and the rows form a single group.
        if (form == DiagramForm::ProductAgainstAmountTemperature) return {};
        break;
    case Law::Boyle: break;
    }
    return {Column::Gas, Column::Temperature};
}

RecordedSeries::Key RecordedSeries::KeyOf(const ReadoutValues& values) const {
    // With no held columns each row and the present state get this same key, so every row joins
    // the present group. Otherwise rows belong together only when both values are exactly equal,
    // which works because they are compared as the read-outs showed them.
    Key key{0.0, 0.0};
    if (held_.size() == 2) key = {ColumnValue(values, held_[0]), ColumnValue(values, held_[1])};
    return key;
}

void RecordedSeries::Take(const Measurement& row) {
    const Key key = KeyOf(row.Values);
    auto found = groups_.find(key);
    if (found == groups_.end()) {
        // The order is the size before the key is appended. Place 0 belongs to the present key, so
        // the first other group gets 1, the next 2, in the order their first rows were recorded.
        found = groups_.emplace(key, Group{static_cast<int>(byOrder_.size()), {}}).first;
        byOrder_.push_back(key);
    }
    // The fit and the mark may use different coordinates: a Boyle row drawn as P against V is
    // fitted at 1/V but marked at V.
    found->second.fit.Add(FormPoint(FitForm(*law_, form_), row.Values));
    // Groups from kOtherGroups on share that one order for their marks, though each still keeps
    // its own fit.
    marks_.push_back({FormPoint(form_, row.Values), std::min(found->second.order, kOtherGroups)});
}

RecordedSeries::Change RecordedSeries::Update(const MeasurementTable& table, Law law,
                                              DiagramForm form, const ReadoutValues& present,
                                              double xMin, double xMax,
                                              const RecordTexts& texts,
                                              const std::string& separator) {
    const bool sameDrawing = law_ == law && form_ == form;
    // Must come before KeyOf, which reads held_; with the old columns the present key would be
    // built from the wrong quantities.
    if (!sameDrawing) held_ = HeldColumns(law, form);
    const Key presentKey = KeyOf(present);
    const bool linesMoved = xMin != xMin_ || xMax != xMax_;
    const auto& rows = table.Rows();
    if (sameDrawing && presentKey == present_ && version_ == table.Version() && !linesMoved) {
        return Change::None;
    }
    // Serials grow along the table: when the last row taken is still at its place, nothing
    // before it went and the table only grew.
    const bool grew = sameDrawing && presentKey == present_ && rows.size() >= rows_ &&
                      (rows_ == 0 || rows[rows_ - 1].Serial == lastSerial_);
    // Stored before any row is taken, as Take and MakeLines read the law and the form from the
    // members.
    law_ = law;
    form_ = form;
    present_ = presentKey;
    xMin_ = xMin;
    xMax_ = xMax;
    Change change = Change::None;
    if (grew) {
        addedFrom_ = marks_.size();
        // Only the new rows are read: with 5 taken and 7 in the table, those at indexes 5 and 6.
        // The fits can go on from where they stood, since LineFit adds point by point.
        for (std::size_t i = rows_; i < rows.size(); ++i) {
            if (rows[i].LawCode == law) Take(rows[i]);
        }
        if (marks_.size() > addedFrom_) change = Change::Added;
    } else {
        groups_.clear();
        // The present key gets first place even when no row has it. MakeLines looks that group up
        // without a check and would throw if it were absent.
        byOrder_.assign(1, presentKey);
        groups_.emplace(presentKey, Group{kPresentGroup, {}});
        marks_.clear();
        addedFrom_ = 0;
        for (const Measurement& row : rows) {
            if (row.LawCode == law) Take(row);
        }
        // Reported even when no row belongs to the law, because earlier marks may have gone.
        change = Change::All;
    }
    version_ = table.Version();
    // Counts the table's rows, including those of other laws that were passed over, so it is an
    // index into the table and not into marks_.
    rows_ = rows.size();
    lastSerial_ = rows.empty() ? 0 : rows.back().Serial;
    // A moved axis range alone rebuilds the lines but still returns None, as no mark changed;
    // linesVersion_ is what shows it.
    if (change != Change::None || linesMoved) MakeLines(texts, separator);
    return change;
}

void RecordedSeries::MakeLines(const RecordTexts& texts, const std::string& separator) {
    ++linesVersion_;
    lines_.clear();
    const Law law = *law_;
    const bool straight = FitForm(law, form_) == form_;
    auto lineOf = [&](const LineFit& fit) {
        return fit.Defined() ? LineOf(fit, straight, xMin_, xMax_) : std::vector<PlotPoint>{};
    };
    const LineFit& present = groups_.at(byOrder_.front()).fit;
    // The present group is listed only once it has a line, unlike the others below, which are
    // listed by their held values even without one.
    if (present.Defined()) {
        lines_.push_back({kPresentGroup, FitText(law, form_, present, texts, separator), present,
                          lineOf(present)});
    }
    const int groups = static_cast<int>(byOrder_.size());
    // With nothing held there is just one group and the loop does not run, so held_[0] and
    // held_[1] are read only when they exist.
    for (int order = 1; order < std::min(groups, kOtherGroups); ++order) {
        const Key& key = byOrder_[static_cast<std::size_t>(order)];
        const LineFit& fit = groups_.at(key).fit;
        const std::string first = FloatToText(key.first, separator) + " " + ColumnUnit(held_[0]);
        const std::string second =
            FloatToText(key.second, separator) + " " + ColumnUnit(held_[1]);
        const std::string found = FitText(law, form_, fit, texts, separator);
        GroupLine line{order,
                       found.empty() ? FillText(texts.Held, {first, second})
                                     : FillText(texts.HeldFit, {first, second, found}),
                       std::nullopt, lineOf(fit)};
        // Fit stays empty for a group with one row, or with all rows at the same x, and its line
        // has no points.
        if (fit.Defined()) line.Fit = fit;
        lines_.push_back(std::move(line));
    }
    if (groups > kOtherGroups) {
        // Stands for the orders from kOtherGroups to groups - 1, which is groups - kOtherGroups of
        // them. They get one shared entry without a fit or a line.
        lines_.push_back({kOtherGroups,
                          FillText(texts.MoreHeld, {std::to_string(groups - kOtherGroups)}),
                          std::nullopt,
                          {}});
    }
}

}  // namespace kinetra
