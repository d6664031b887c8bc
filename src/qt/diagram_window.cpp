// Building the diagram window's chart and keeping it in step with the window logic.
#include "diagram_window.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>

#include <vector>

#include "bindings.h"
#include "diagram.h"
#include "gases.h"
#include "measurements.h"
#include "recorded_points.h"
#include "translation.h"

namespace kinetra {

namespace {

// Shows a gas law's curve with the present state and the recorded rows of that law, changing only
// what differs from what is on screen. Sync is the way in: while the form is visible it computes
// the diagram, ShowDiagram applies the parts that differ from the copy in shown_, and ShowRecorded
// brings the points in step with the measurement table. The recorded… fields remember how far the
// table was read, so that added rows can be appended. Closing the window is left to the form's
// logic.
constexpr qreal kPresentSize = 13;  // pixels across the present point's marker
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::WindowCloseButtonHint;

QCategoryAxis* NewAxis() {
    auto* axis = new QCategoryAxis;
    // Each label stands at its value, as on a value axis.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

// The old labels go first, since an axis refuses a label it already has. Each tick is a category
// ending at its value, and Qt takes one only if it ends above the one before, so the ticks must
// come in rising order with distinct labels.
void ShowAxis(QCategoryAxis& axis, const DiagramAxis& a) {
    for (const QString& label : axis.categoriesLabels()) axis.remove(label);
    axis.setRange(a.Min, a.Max);
    axis.setStartValue(a.Min);
    for (const AxisTick& t : a.Ticks) axis.append(ToQString(t.Label), t.Value);
    axis.setTitleText(ToQString(a.Title));
}

void Colour(QScatterSeries& series, const QColor& fill, const QColor& rim) {
    series.setColor(fill);
    series.setBorderColor(rim);
}

}  // namespace

const QColor& DiagramWindowView::PresentColour() {
    static const QColor colour(0, 0, 160);
    return colour;
}

const QColor& DiagramWindowView::OutsideColour() {
    static const QColor colour(255, 0, 0);
    return colour;
}

DiagramWindowView::DiagramWindowView(TfDiagram& form, const TfGases& gases,
                                     const TfMeasurements& measurements, Dispatcher& dispatcher)
    : QWidget(nullptr, kFrame), form_(form), gases_(gases), measurements_(measurements),
      dispatcher_(dispatcher) {
    setObjectName(ToQString(form.Name));
    setWindowTitle(Translated(form.Caption));

    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    curve_ = new QLineSeries;
    // Gets no points here: it gives the legend its marker and name, while recorded_ draws the rows
    // themselves.
    recordedKey_ = new QScatterSeries;
    present_ = new QScatterSeries;
    // The one point must exist from the start, because ShowDiagram moves it by replacing the point
    // at index 0.
    present_->append(0.0, 0.0);
    present_->setMarkerSize(kPresentSize);
    recordedKey_->setMarkerSize(RecordedPoints::kMarkerSize);
    Colour(*recordedKey_, QColor(255, 140, 0), QColor(90, 50, 0));
    // The order of adding is the order of drawing: the present point comes last and lies over the
    // curve.
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{curve_, recordedKey_, present_}) {
        chart_->addSeries(s);
    }
    axisX_ = NewAxis();
    axisY_ = NewAxis();
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (QAbstractSeries* s : chart_->series()) {
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
    }
    recorded_ = new RecordedPoints(*chart_);
    // A resize or wider axis labels move the plot area, and the recorded points have to follow it.
    connect(chart_, &QChart::plotAreaChanged, this, [this] { recorded_->PlotAreaChanged(); });

    view_ = new QChartView(chart_, this);
    view_->setObjectName(QStringLiteral("chDiagram"));
    view_->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    move(form.Left, form.Top);
    resize(form.ClientWidth, form.ClientHeight);
}

// The contents are brought up to date before the window is shown. While it is hidden nothing is
// computed; the next Sync that finds it visible catches up.
void DiagramWindowView::Sync() {
    if (form_.Visible) {
        const LawDiagram d = DiagramOf(gases_, measurements_.Texts);
        if (!shown_ || *shown_ != d) ShowDiagram(d);
        // Called even when the diagram is unchanged, since rows can be added without altering it;
        // it finds out for itself whether there is anything to do.
        ShowRecorded(d.Mode);
    }
    presence_.Sync(*this, form_.Visible, form_.ShowCount);
}

void DiagramWindowView::ShowDiagram(const LawDiagram& d) {
    // True at the first call, when shown_ is still empty. Each test below asks it first, so that
    // shown_ is not read before it holds a diagram.
    const bool all = !shown_;
    const bool xChanged = all || shown_->X != d.X, yChanged = all || shown_->Y != d.Y;
    if (xChanged) ShowAxis(*axisX_, d.X);
    if (yChanged) ShowAxis(*axisY_, d.Y);
    // The points are placed by both ranges together, so a change of either axis passes on all four
    // limits.
    if (xChanged || yChanged) recorded_->SetRanges(d.X.Min, d.X.Max, d.Y.Min, d.Y.Max);
    if (all || shown_->Curve != d.Curve) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(d.Curve.size()));
        for (const PlotPoint& p : d.Curve) points.append(QPointF(p.X, p.Y));
        curve_->replace(points);
    }
    if (all || shown_->Title != d.Title) chart_->setTitle(ToQString(d.Title));
    if (all || shown_->CurveName != d.CurveName) curve_->setName(ToQString(d.CurveName));
    if (all || shown_->Present != d.Present) present_->replace(0, QPointF(d.Present.X, d.Present.Y));
    if (all || shown_->PresentOutside != d.PresentOutside) {
        Colour(*present_, d.PresentOutside ? OutsideColour() : PresentColour(), Qt::white);
    }
    if (all || shown_->PresentName != d.PresentName) present_->setName(ToQString(d.PresentName));
    if (all || shown_->RecordedName != d.RecordedName) recordedKey_->setName(ToQString(d.RecordedName));
    // Kept last: the comparisons above need the diagram shown before.
    shown_ = d;
}

// Reads the table from where the last call stopped if it only grew under the same law, and from
// the start otherwise. A change of law always reads it whole, as other rows then belong in the
// diagram.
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
        // Rows of other laws are passed over, so there may be fewer points than rows read.
        if (rows[i].LawCode == law) points.push_back(RecordedPoint(law, rows[i].Values));
    }
    if (grew) {
        recorded_->AddPoints(points);
    } else {
        recorded_->SetPoints(std::move(points));
    }
    recordedLaw_ = law;
    recordedVersion_ = table.Version();
    // Counts the table's rows, not the points drawn, because the next call uses it as an index
    // into the table.
    recordedRows_ = rows.size();
    // The 0 for an empty table is not compared with a serial: with no rows taken, the test above
    // is settled by the count.
    recordedLastSerial_ = rows.empty() ? 0 : rows.back().Serial;
}

void DiagramWindowView::closeEvent(QCloseEvent* event) {
    // The window stays open for now; the logic closes the form, and a later Sync hides the window
    // when form_.Visible is no longer set.
    event->ignore();
    // The closure captures the form rather than the view, so it needs only the form to exist when
    // it runs.
    TfDiagram& form = form_;
    dispatcher_.Dispatch([&form] { form.Close(); });
}

}  // namespace kinetra
