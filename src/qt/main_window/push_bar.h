// The molecules' push on the walls as a thin bar beside the barometer, on the barometer's scale.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

#include "zoom.h"

namespace kinetra {

class PushBar : public QWidget {
public:
    // Between the thermometer's frame and the barometer's, two pixels from the barometer,
    // over the barometer's 250 pixels from 0 to 5 atm.
    static constexpr int kLeft = 728, kTop = 20, kWidth = 6, kHeight = 250;

    // separator is the read-outs' decimal separator; it must outlive the bar.
    PushBar(QWidget* parent, const std::string& separator);

    // Shows a push in kPa; repaints and tells screen readers only when the bar's height changes.
    void SetPush(double kPa);
    double Push() const { return kPa_; }
    // The bar's height in designed pixels as it is painted, 0 … 250.
    int BarHeight() const { return height_; }
    bool AboveScale() const { return above_; }
    // The push in words, "101.3 kPa", with the read-outs' separator.
    QString ValueText() const;

    void ApplyZoom(const Zoom& zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::string& separator_;
    Zoom zoom_;
    double kPa_ = 0.0;
    int height_ = 0;
    bool above_ = false;
};

}  // namespace kinetra
