// Building the speed chart and drawing the molecules' speeds into it.
#include "speed_chart_window.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTimerEvent>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cmath>

#include "bindings.h"
#include "closing.h"
#include "constants.h"
#include "focus_frame.h"
#include "gases.h"
#include "molecule_motion.h"
#include "speed_histogram.h"
#include "speeds.h"
#include "translation.h"
#include "zoom_style.h"

namespace kinetra {

namespace {

// Draws how many molecules of two gases move at which speeds, as see-through step bars with a
// smooth curve over each, in a window of its own. The constructor builds the chart once; from then
// on Draw replaces the points of the four line series and, where it differs, the title. Draw runs
// from Sync and MotionChanged while form_.Visible is set, and from the timer's ticks. UpdateTimer
// works out afresh whether the timer should run, so whatever changes one of its conditions has to
// be followed by a call to it.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::WindowCloseButtonHint;

// The top of the vertical axis is fixed, so that bars and curves keep their scale from one refresh
// to the next; a share above 40 is cut off at the plot's top.
constexpr double kTopShare = 40.0;  // % per 100 m/s: above the narrowest curve, −197 °C's gas 2

// Index 0 is gas 1 and index 1 gas 2, here and in the arrays below, as in bars_, areas_ and
// curves_.
constexpr const char* kGasNames[] = {QT_TRANSLATE_NOOP("Kinetra", "Gas 1 (blue)"),
                                     QT_TRANSLATE_NOOP("Kinetra", "Gas 2 (green)")};
constexpr const char* kCurveNames[] = {
    QT_TRANSLATE_NOOP("Kinetra", "Maxwell\u2013" "Boltzmann, gas 1"),
    QT_TRANSLATE_NOOP("Kinetra", "Maxwell\u2013" "Boltzmann, gas 2")};
constexpr const char* kSpeedAxis = QT_TRANSLATE_NOOP("Kinetra", "Speed (m/s)");
constexpr const char* kShareAxis = QT_TRANSLATE_NOOP("Kinetra", "Molecules (% per 100 m/s)");
// %1 is the temperature in °C.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("Kinetra", "Molecule speeds at %1 \u00b0" "C");

// The bars drawn in the gases' colours, see-through so that both show where they overlap,
// and each curve in a darker shade of its gas's colour.
const QColor kBarColours[] = {QColor(0, 0, 255), QColor(0, 200, 0)};
const QColor kCurveColours[] = {QColor(0, 0, 160), QColor(0, 120, 0)};

// The constants above are only marked for translation; the lookup happens here, at run time, so
// that it finds the translator in force when the text is shown.
QString Text(const char* text) { return QCoreApplication::translate(kTextContext, text); }

}  // namespace

SpeedChartView::SpeedChartView(TfSpeeds& form, const TfGases& gases, const MoleculeMotion& motion,
                               std::function<bool()> moving, Dispatcher& dispatcher)
    : QWidget(nullptr, kFrame), form_(form), gases_(gases), motion_(motion),
      moving_(std::move(moving)), dispatcher_(dispatcher) {
    CloseThroughLogic(*this, form_, dispatcher_, true);
    setObjectName(ToQString(form.Name));
    setWindowTitle(Translated(form.Caption));
    // The zoom in force while the chart is built, handed to chartZoom_ below as the one that the
    // chart's present sizes belong to.
    const Zoom builtAt = ZoomStyle::ApplicationZoom();

    auto* chart = new QChart;
    axisX_ = new QValueAxis;
    axisX_->setRange(0.0, SpeedHistogram::kTop);
    axisX_->setTickCount(6);
    axisX_->setLabelFormat(QStringLiteral("%.0f"));
    axisX_->setTitleText(Text(kSpeedAxis));
    axisY_ = new QValueAxis;
    axisY_->setRange(0.0, kTopShare);
    axisY_->setTickCount(5);
    axisY_->setLabelFormat(QStringLiteral("%.0f"));
    axisY_->setTitleText(Text(kShareAxis));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    for (int g = 0; g < 2; ++g) {
        bars_[g] = new QLineSeries(chart);  // an area series does not own its outline
        // With no lower line given, the area is filled from the outline down to the plot's bottom,
        // so bars_ alone decides its shape.
        areas_[g] = new QAreaSeries(bars_[g]);
        areas_[g]->setName(Text(kGasNames[g]));
        QColor fill = kBarColours[g];
        // 70 of 255 is about 27 % opaque: where the two gases overlap, the one added first still
        // shows through the second.
        fill.setAlpha(70);
        areas_[g]->setBrush(fill);
        areas_[g]->setPen(QPen(kBarColours[g], 1));
        chart->addSeries(areas_[g]);
    }
    // A loop of its own, after both areas: a chart draws its series in the order they were added,
    // so neither gas's bars cover a curve.
    for (int g = 0; g < 2; ++g) {
        curves_[g] = new QLineSeries;
        curves_[g]->setName(Text(kCurveNames[g]));
        curves_[g]->setPen(QPen(kCurveColours[g], 2));
        chart->addSeries(curves_[g]);
    }
    // A series can be attached only to an axis of the chart it already belongs to, so this comes
    // after addSeries and addAxis.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The chart view takes ownership of the chart, and this widget owns the view.
    view_ = new QChartView(chart, this);
    view_->setObjectName(QStringLiteral("chSpeeds"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->setAccessibleName(Translated(form.Caption));
    // Made last, when the titles, axes, series and legend are all in place.
    chartZoom_.emplace(*chart, builtAt);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    new FocusFrame(this);  // inside the chart's edge, as the chart fills the window

    move(form.Left, form.Top);
    resize(form.ClientWidth, form.ClientHeight);
}

QChart* SpeedChartView::Chart() const { return view_->chart(); }

void SpeedChartView::ApplyZoom(const Zoom& zoom) { chartZoom_->Apply(zoom); }

// Draws before the window is shown, so that it never appears with old contents, and sets the timer
// afterwards, because UpdateTimer asks whether the window is visible.
void SpeedChartView::Sync() {
    if (form_.Visible) Draw();
    presence_.Sync(*this, form_.Visible, form_.ShowCount);
    UpdateTimer();
}

// A hidden window is not drawn: Sync draws it anew when it is next shown. The timer is checked in
// either case.
void SpeedChartView::MotionChanged() {
    if (form_.Visible) Draw();
    UpdateTimer();
}

void SpeedChartView::Draw() {
    const double kelvin = gases_.State().Temperature;
    static const std::vector<MovingMolecule> kNone;
    // While the molecules stand still none are counted, which empties the bars; the temperature is
    // passed on all the same.
    const SpeedHistogram h =
        SpeedHistogramOf(moving_() ? motion_.Molecules() : kNone, kelvin);
    for (int g = 0; g < 2; ++g) {
        // Each bar as a step of the outline: up at its left edge, across, down at its right.
        QList<QPointF> steps;
        // Without molecules of this gas the list stays empty and clears its bars; an outline of
        // zero heights would leave a line along the axis.
        if (h.molecules[g] > 0) {
            // Two points for each bar, and one at each end that brings the outline down to zero.
            // Bar i ends at the speed where bar i + 1 starts, so the step between them is upright.
            steps.reserve(2 * SpeedHistogram::kBars + 2);
            steps.append(QPointF(0.0, 0.0));
            for (int i = 0; i < SpeedHistogram::kBars; ++i) {
                const double left = i * SpeedHistogram::kBarWidth;
                steps.append(QPointF(left, h.bars[g][i]));
                steps.append(QPointF(left + SpeedHistogram::kBarWidth, h.bars[g][i]));
            }
            steps.append(QPointF(SpeedHistogram::kTop, 0.0));
        }
        bars_[g]->replace(steps);
        QList<QPointF> curve;
        curve.reserve(qsizetype(h.curves[g].size()));
        for (const SpeedHistogram::Point& p : h.curves[g]) curve.append(QPointF(p.speed, p.share));
        curves_[g]->replace(curve);
    }
    const double celsius = std::round(kelvin - ZeroCelsius);
    const QString title = Text(kTitle).arg(celsius, 0, 'f', 0);
    // Set only when the whole degree changes, so that the regular refreshes do not lay the chart
    // out again for the same title.
    if (Chart()->title() != title) {
        Chart()->setTitle(title);
        view_->setAccessibleDescription(title);
    }
}

void SpeedChartView::UpdateTimer() {
    const bool wanted = form_.Visible && isVisible() && !isMinimized() && moving_();
    // Starting a running timer would begin its interval again, and frequent calls could then put
    // off the next tick for ever.
    if (wanted == timer_.isActive()) return;
    if (wanted) {
        timer_.start(kRefreshMilliseconds, this);
    } else {
        timer_.stop();
    }
}

void SpeedChartView::timerEvent(QTimerEvent* event) {
    // Ticks of other timers belong to the base class.
    if (event->timerId() != timer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    Draw();
}

void SpeedChartView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UpdateTimer();
}

void SpeedChartView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    UpdateTimer();
}

void SpeedChartView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A minimised window still counts as visible in Qt, so minimising and restoring are noticed
    // here rather than by the show and hide events alone.
    if (event->type() == QEvent::WindowStateChange) UpdateTimer();
}

}  // namespace kinetra
