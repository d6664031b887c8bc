// The diagram window's view: the chosen law's curve at the present state in the chosen form,
// the present state as a point, and the recorded measurements of that law with their fitted
// lines, drawn with Qt Charts; and the diagram as a picture for a worksheet.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

#include "chart_zoom.h"
#include "dispatcher.h"
#include "law_diagram.h"
#include "recorded_series.h"
#include "view.h"
#include "zoom.h"

class QCategoryAxis;
class QChart;
class QComboBox;
class QLineSeries;
class QPushButton;
class QSpinBox;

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
    // Tells the logic whether the window is in front, for its menu key to toggle it.
    void Observe() override;
    // Maps the chart's texts and lines, the legend and the points through zoom; the window's
    // size is the zoom's to keep.
    void ApplyZoom(const Zoom& zoom) override;
    // The user sizes the window: it keeps its size in designed pixels through the zooms.
    bool UserSized() const override { return true; }
    // Room for the chart's axes with their labels and titles whole, and for the row of tools
    // in the window's own font at the present zoom.
    QSize LeastSize() const override;

    // The diagram drawn at the picture width chosen in the window (0: the window's size).
    QImage Picture() const;
    // Puts the picture on the clipboard.
    void CopyPicture() const;
    // Writes the picture to path, as SVG when its name ends in .svg, else as PNG. Empty on
    // success, else the reason.
    QString SavePicture(const QString& path) const;

    DiagramCanvas* Canvas() const { return canvas_; }
    QChart* Chart() const;
    QLineSeries* Curve() const { return curve_; }
    QLineSeries* Extension() const { return extension_; }
    // The fitted line of the present held values (0) and of the muted sets (1 …).
    QLineSeries* FitLine(int group) const { return fits_[static_cast<std::size_t>(group)]; }
    QCategoryAxis* AxisX() const { return axisX_; }
    QCategoryAxis* AxisY() const { return axisY_; }
    QComboBox* FormChoice() const { return cbForm_; }
    QSpinBox* PictureWidth() const { return sbWidth_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildTools();
    // Keeps the row of tools on one line and whole: where the window is narrower than the
    // row needs in the window's font (a long language, a wide face that the desktop imposes,
    // a small zoom), the row's font narrows.
    void FitTools();
    void ShowForms(Law law, DiagramForm form);
    void ShowDiagram(const LawDiagram& d);
    void ShowRecorded(const LawDiagram& d);
    void AskAndSavePicture();

    TfDiagram& form_;
    const TfGases& gases_;
    const TfMeasurements& measurements_;
    Dispatcher& dispatcher_;
    DiagramCanvas* canvas_;
    QWidget* tools_ = nullptr;
    QComboBox* cbForm_ = nullptr;
    QSpinBox* sbWidth_ = nullptr;
    QPushButton *btCopy_ = nullptr, *btSavePicture_ = nullptr;
    QLineSeries* curve_;
    QLineSeries* extension_;
    std::array<QLineSeries*, kMutedGroups + 1> fits_{};
    QCategoryAxis *axisX_, *axisY_;
    std::optional<ChartZoom> chartZoom_;  // the chart's look as built
    double zoomFactor_ = 1.0;
    int toolsWidth_ = 0;  // what the row of tools needs in the window's own font
    std::optional<LawDiagram> shown_;
    std::optional<Law> formsLaw_;  // the law whose forms the choice lists
    RecordedSeries recorded_;
    std::uint64_t linesShown_ = 0;  // the recorded lines' version last shown
    WindowPresence presence_;
};

}  // namespace kinetra
