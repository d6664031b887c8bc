// The one channel through which the program tells screen readers what an action changed.
#pragma once

#include <QString>
#include <QWidget>

namespace kinetra {

// An unpainted widget that screen readers know as a notification: each announcement shows it
// anew with its text as the name, which readers speak as they speak any notification that
// appears. It takes no focus, no clicks and no room on the screen.
class Announcer final : public QWidget {
    Q_OBJECT  // the class name tells the accessibility factory that this widget announces

public:
    explicit Announcer(QWidget* parent);

    // Tells screen readers text, even when it is the text of the last announcement; an empty
    // text is not announced.
    void Say(const QString& text);
    // The last text announced.
    const QString& Text() const { return text_; }

signals:
    // An announcement was made: text is what screen readers were told.
    void Said(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString text_;
};

}  // namespace kinetra
