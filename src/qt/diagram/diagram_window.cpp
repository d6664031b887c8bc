// Building the diagram window's chart and keeping it in step with the window logic.
#include "diagram_window.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCloseEvent>
#include <QLineSeries>
#include <QVBoxLayout>

#include <vector>

#include "bindings.h"
#include "diagram.h"
#include "diagram_canvas.h"
#include "gases.h"
#include "measurements.h"
#include "recorded_points.h"
#include "translation.h"
#include "zoom_style.h"

namespace kinetra {

namespace {

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::WindowCloseButtonHint;

QCategoryAxis* NewAxis() {
    auto* axis = new QCategoryAxis;
    // Each label stands at its value, as on a value axis.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

void ShowAxis(QCategoryAxis& axis, const DiagramAxis& a) {
    for (const QString& label : axis.categoriesLabels()) axis.remove(label);
    axis.setRange(a.Min, a.Max);
    axis.setStartValue(a.Min);
    for (const AxisTick& t : a.Ticks) axis.append(ToQString(t.Label), t.Value);
    axis.setTitleText(ToQString(a.Title));
}

}  // namespace

DiagramWindowView::DiagramWindowView(TfDiagram& form, const TfGases& gases,
                                     const TfMeasurements& measurements, Dispatcher& dispatcher)
    : QWidget(nullptr, kFrame), form_(form), gases_(gases), measurements_(measurements),
      dispatcher_(dispatcher) {
    setObjectName(ToQString(form.Name));
    setWindowTitle(Translated(form.Caption));

    // A window built while zoomed takes the application's zoomed font into its chart.
    const Zoom builtAt = ZoomStyle::ApplicationZoom();
    canvas_ = new DiagramCanvas(this, builtAt);
    canvas_->setObjectName(QStringLiteral("chDiagram"));
    // The window's one control takes the focus, so that the window's keys reach it.
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->setAccessibleName(Translated(form.Caption));
    QChart& chart = canvas_->Chart();
    curve_ = new QLineSeries;
    chart.addSeries(curve_);
    axisX_ = NewAxis();
    axisY_ = NewAxis();
    chart.addAxis(axisX_, Qt::AlignBottom);
    chart.addAxis(axisY_, Qt::AlignLeft);
    curve_->attachAxis(axisX_);
    curve_->attachAxis(axisY_);
    chartZoom_.emplace(chart, builtAt);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas_);

    move(form.Left, form.Top);
    resize(form.ClientWidth, form.ClientHeight);
}

QChart* DiagramWindowView::Chart() const { return &canvas_->Chart(); }

void DiagramWindowView::ApplyZoom(const Zoom& zoom) {
    chartZoom_->Apply(zoom);
    canvas_->SetZoom(zoom);
}

void DiagramWindowView::Sync() {
    if (form_.Visible) {
        const LawDiagram d = DiagramOf(gases_, measurements_.Texts);
        if (!shown_ || *shown_ != d) ShowDiagram(d);
        ShowRecorded(d.Mode);
    }
    presence_.Sync(*this, form_.Visible, form_.ShowCount);
}

void DiagramWindowView::ShowDiagram(const LawDiagram& d) {
    const bool all = !shown_;
    const bool xChanged = all || shown_->X != d.X, yChanged = all || shown_->Y != d.Y;
    if (xChanged) ShowAxis(*axisX_, d.X);
    if (yChanged) ShowAxis(*axisY_, d.Y);
    if (xChanged || yChanged) canvas_->SetRanges(d.X.Min, d.X.Max, d.Y.Min, d.Y.Max);
    if (all || shown_->Curve != d.Curve) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(d.Curve.size()));
        for (const PlotPoint& p : d.Curve) points.append(QPointF(p.X, p.Y));
        curve_->replace(points);
    }
    if (all || shown_->Title != d.Title) Chart()->setTitle(ToQString(d.Title));
    canvas_->SetPresent(d.Present, d.PresentOutside);
    canvas_->SetLegendEntry(DiagramLegend::Curve, ToQString(d.CurveName), curve_->color(),
                            curve_->color());
    canvas_->SetLegendEntry(DiagramLegend::Recorded, ToQString(d.RecordedName),
                            RecordedPoints::Fill(), RecordedPoints::Rim());
    canvas_->SetLegendEntry(DiagramLegend::Present, ToQString(d.PresentName),
                            canvas_->Present().Colour(), Qt::white);
    // What a screen reader says of the picture: the law with its values, and the state.
    if (all || shown_->Title != d.Title || shown_->PresentName != d.PresentName) {
        canvas_->setAccessibleDescription(ToQString(d.Title + ". " + d.PresentName + "."));
    }
    shown_ = d;
}

void DiagramWindowView::ShowRecorded(Law law) {
    const MeasurementTable& table = measurements_.Table;
    if (recordedLaw_ == law && recordedVersion_ == table.Version()) return;
    const auto& rows = table.Rows();
    // Serials grow along the table: when the last row taken is still at its place, nothing
    // before it went and the table only grew.
    const bool grew = recordedLaw_ == law && rows.size() > recordedRows_ &&
                      (recordedRows_ == 0 || rows[recordedRows_ - 1].Serial == recordedLastSerial_);
    std::vector<PlotPoint> points;
    for (std::size_t i = grew ? recordedRows_ : 0; i < rows.size(); ++i) {
        if (rows[i].LawCode == law) points.push_back(RecordedPoint(law, rows[i].Values));
    }
    if (grew) {
        canvas_->AddRecorded(points);
    } else {
        canvas_->SetRecorded(std::move(points));
    }
    recordedLaw_ = law;
    recordedVersion_ = table.Version();
    recordedRows_ = rows.size();
    recordedLastSerial_ = rows.empty() ? 0 : rows.back().Serial;
}

void DiagramWindowView::closeEvent(QCloseEvent* event) {
    event->ignore();
    TfDiagram& form = form_;
    dispatcher_.Dispatch([&form] { form.Close(); });
}

}  // namespace kinetra
