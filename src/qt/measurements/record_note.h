// The short note beside the main window's read-outs that a Record made its row: shown for a
// moment, without a box and without taking the focus, so the class sees that it worked.
#pragma once

#include <QLabel>
#include <QPointer>

class QTimer;

namespace kinetra {

class RecordNote final : public QLabel {
public:
    static constexpr int kLifetime = 4000;  // milliseconds the note stays up

    // A hidden note in area (the main window's client area), standing below the read-outs'
    // last row, from the left edge of first to the right edge of last, both in that row.
    RecordNote(QWidget* area, QWidget* first, QWidget* last);

    // Tells that the row numbered number was recorded, for kLifetime from now; a note still up
    // is replaced. The place follows the read-outs as the zoom puts them, kept within the part
    // of the area in view where the area is scrolled.
    void ShowRecorded(int number);

private:
    QPointer<QWidget> first_, last_;
    QTimer* lifetime_;
};

}  // namespace kinetra
