// The speed chart window's view: the present molecules' speeds for each gas as bars, with the
// Maxwell–Boltzmann curve at the present temperature over them, drawn with Qt Charts.
#pragma once

#include <QBasicTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "chart_zoom.h"
#include "dispatcher.h"
#include "view.h"
#include "zoom.h"

class QAreaSeries;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace kinetra {

class MoleculeMotion;
class TfGases;
class TfSpeeds;

class SpeedChartView : public QWidget, public View {
public:
    static constexpr int kRefreshMilliseconds = 500;  // twice a second while molecules move

    // motion is the main window's moving molecules, moving says whether they move now; both
    // must outlive the view.
    SpeedChartView(TfSpeeds& form, const TfGases& gases, const MoleculeMotion& motion,
                   std::function<bool()> moving, Dispatcher& dispatcher);

    // Shows or hides the window as the logic says; shown, draws the curves at the present
    // temperature and the bars of the present molecules.
    void Sync() override;
    void ApplyZoom(const Zoom& zoom) override;
    bool UserSized() const override { return true; }
    // Smaller, the chart cuts its axes' labels at every zoom from 60 % to 100 %.
    QSize LeastSize() const override { return {400, 300}; }
    // The molecules started or stopped moving, or took a new picture: draws anew and starts
    // or stops the refreshes.
    void MotionChanged();

    QChart* Chart() const;
    // The bars' outline and the curve of gas 1 or gas 2.
    QLineSeries* Bars(int gas) const { return bars_[gas - 1]; }
    QLineSeries* Curve(int gas) const { return curves_[gas - 1]; }
    // Whether the twice-a-second refreshes run: shown, not minimised, and the molecules moving.
    bool Refreshing() const { return timer_.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Draw();
    void UpdateTimer();

    TfSpeeds& form_;
    const TfGases& gases_;
    const MoleculeMotion& motion_;
    std::function<bool()> moving_;
    Dispatcher& dispatcher_;
    QChartView* view_;
    std::array<QLineSeries*, 2> bars_{}, curves_{};
    std::array<QAreaSeries*, 2> areas_{};
    QValueAxis *axisX_, *axisY_;
    std::optional<ChartZoom> chartZoom_;
    QBasicTimer timer_;
    WindowPresence presence_;
};

}  // namespace kinetra
