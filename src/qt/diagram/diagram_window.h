// The diagram window's view: the chosen law's curve at the present state, the present state
// as a point, and the recorded measurements of that law, drawn with Qt Charts.
#pragma once

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "chart_zoom.h"
#include "dispatcher.h"
#include "law_diagram.h"
#include "view.h"
#include "zoom.h"

class QCategoryAxis;
class QChart;
class QLineSeries;

namespace kinetra {

class DiagramCanvas;
class TfDiagram;
class TfGases;
class TfMeasurements;

class DiagramWindowView : public QWidget, public View {
public:
    DiagramWindowView(TfDiagram& form, const TfGases& gases, const TfMeasurements& measurements,
                      Dispatcher& dispatcher);

    // While the window is hidden, only keeps it hidden. When it is shown, works out the
    // diagram and hands the chart only what changed since the last time.
    void Sync() override;
    // Maps the chart's texts and lines, the legend and the points through zoom; the window's
    // size is the zoom's to keep.
    void ApplyZoom(const Zoom& zoom) override;
    // The user sizes the window: it keeps its size in designed pixels through the zooms.
    bool UserSized() const override { return true; }

    DiagramCanvas* Canvas() const { return canvas_; }
    QChart* Chart() const;
    QLineSeries* Curve() const { return curve_; }
    QCategoryAxis* AxisX() const { return axisX_; }
    QCategoryAxis* AxisY() const { return axisY_; }

protected:
    // Closing only hides the window, through the logic.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowDiagram(const LawDiagram& d);
    void ShowRecorded(Law law);

    TfDiagram& form_;
    const TfGases& gases_;
    const TfMeasurements& measurements_;
    Dispatcher& dispatcher_;
    DiagramCanvas* canvas_;
    QLineSeries* curve_;
    QCategoryAxis *axisX_, *axisY_;
    std::optional<ChartZoom> chartZoom_;  // the chart's look as built
    std::optional<LawDiagram> shown_;
    // The table as the recorded points last took it: the law, the table's version, its rows
    // and the serial of the last of them.
    std::optional<Law> recordedLaw_;
    std::uint64_t recordedVersion_ = 0, recordedLastSerial_ = 0;
    std::size_t recordedRows_ = 0;
    WindowPresence presence_;
};

}  // namespace kinetra
