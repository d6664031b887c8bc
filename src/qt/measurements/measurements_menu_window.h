// The measurements window as the program puts it together: Record and its key from the start,
// the rows' texts in the language shown, and the view built at the first showing or as soon
// as there are rows, whose questions it asks.
#pragma once

#include "measurements.h"
#include "view_menu_window.h"

class QAction;

namespace kinetra {

class MeasurementsMenuWindow final : public ViewMenuWindowOf<TfMeasurements> {
public:
    void Start(const WindowContext& context) override;
    std::unique_ptr<View> BuildView(const WindowContext& context) override;
    bool NeededHidden() const override;

private:
    QAction* record_ = nullptr;  // Record, on the main window
};

}  // namespace kinetra
