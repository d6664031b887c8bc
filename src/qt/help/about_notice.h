// The About notice: a borderless pop-up that shows the notifier's title and text.
#pragma once

#include <QWidget>

#include "dispatcher.h"
#include "view.h"
#include "zoom.h"

class QLabel;

namespace kinetra {

class PopupNotifier;

// Stays above all windows while shown; a click anywhere on it hides it through the logic.
class AboutNotice : public QWidget, public View {
public:
    static constexpr int kWidth = 325, kHeight = 110;  // designed pixels

    // Built hidden, laid out at zoom.
    AboutNotice(PopupNotifier& notifier, Dispatcher& dispatcher, const Zoom& zoom = Zoom());

    // Copies title, text and colour, lays them out again when a text changed, and shows or
    // hides the notice as the notifier says.
    void Sync() override;

    // Sizes the notice, its margins, close box and texts at zoom; the texts take the
    // application's font, which follows the zoom by itself, or where they would not fit the
    // box in it (a long language, a font that the desktop imposes) a narrower title and a
    // smaller text.
    void ApplyZoom(const Zoom& zoom) override;

    // The notifier's text as Qt shows it: translated line by line, every CR, LF or CR LF
    // one line break.
    static QString DisplayText(const std::string& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // A close asked for by the window system counts as a click: the logic hides the notice.
    void closeEvent(QCloseEvent* event) override;
    // So does Escape, for a pupil without a mouse.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect CloseBox() const;
    // The notifier's click, through the one way in: the logic hides the notice.
    void Click();

    PopupNotifier& notifier_;
    Dispatcher& dispatcher_;
    QLabel* title_;
    QLabel* text_;
    WindowPresence presence_;
    Zoom zoom_;
};

}  // namespace kinetra
