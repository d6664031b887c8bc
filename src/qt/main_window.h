// The main window's view: menu bar, client area, one widget per control and the canvas.
#pragma once

#include <QMainWindow>

#include <memory>

#include "accessible_text.h"
#include "bindings.h"
#include "dispatcher.h"
#include "view.h"

namespace kinetra {

class Canvas;
class MenuItem;
class TfGases;

class MainWindowView : public QMainWindow, public View {
public:
    static constexpr int kMenuBarHeight = 25;  // pixels between the frame and the client area

    MainWindowView(TfGases& form, Dispatcher& dispatcher);

    // Brings every control widget and the descriptions for screen readers up to date, has
    // the canvas repaint where its shapes changed, and shows or hides the window as the form
    // says.
    void Sync() override;

    QWidget* Client() const { return client_; }
    Canvas* PaintArea() const { return canvas_; }

protected:
    // The logic decides: closing the main window ends the application, which the
    // dispatcher then carries out; the widget itself never just closes.
    void closeEvent(QCloseEvent* event) override;
    // A change of the system's regional settings gives the read-outs a new separator.
    void changeEvent(QEvent* event) override;

private:
    void BuildMenu(MenuItem& mainMenu);

    TfGases& form_;
    Dispatcher& dispatcher_;
    QWidget* client_;
    Canvas* canvas_;
    Bindings bindings_;
    std::unique_ptr<LiveDescriptions> descriptions_;
    WindowPresence presence_;
    unsigned allChangedSeen_ = 0;  // the form's AllChangedCount at the last Sync
};

}  // namespace kinetra
