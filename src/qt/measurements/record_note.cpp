// The note that answers Record: a label that clicks go through, placed under the read-outs.
#include "record_note.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

#include "measurements_start.h"
#include "translation.h"
#include "view.h"

namespace kinetra {

namespace {

constexpr const char* kRecorded = QT_TRANSLATE_NOOP("Kinetra", "Row %1 recorded");

}  // namespace

RecordNote::RecordNote(QWidget* area, QWidget* first, QWidget* last)
    : QLabel(area), first_(first), last_(last), lifetime_(new QTimer(this)) {
    setObjectName(QStringLiteral("recordNote"));
    setFocusPolicy(Qt::NoFocus);
    // The pupil's next click goes to whatever lies under the note.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFrameShape(QFrame::Box);
    setMargin(4);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    // Screen readers list the note while hidden too: it is named after the command it answers.
    setAccessibleName(QCoreApplication::translate(kTextContext, kRecordText).remove(QLatin1Char('&')));
    hide();
    lifetime_->setObjectName(QStringLiteral("lifetime"));
    lifetime_->setSingleShot(true);
    lifetime_->setInterval(kLifetime);
    connect(lifetime_, &QTimer::timeout, this, &QWidget::hide);
}

void RecordNote::ShowRecorded(int number) {
    setText(QCoreApplication::translate(kTextContext, kRecorded).arg(number));
    QWidget* area = parentWidget();
    // In the read-outs' own letters, which follow the zoom.
    if (first_) setFont(first_->font());
    QRect row = first_ && last_ ? first_->geometry().united(last_->geometry())
                                : QRect(0, 0, area->width(), 0);
    // Half a label's height below the last row, clear of its read-outs, which stand taller
    // than its labels; as wide as the row or as the text needs.
    const int gap = std::max(2, row.height() / 2);
    const int width = std::max(row.width(), sizeHint().width());
    QRect place(row.left(), row.bottom() + 1 + gap, width, sizeHint().height());
    // Where the client area is scrolled, within the part in view: a note the class cannot see
    // would not answer.
    QRect room = VisiblePart(*area);
    if (room.isEmpty()) room = area->rect();
    place.moveLeft(std::clamp(place.left(), room.left(),
                              std::max(room.left(), room.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), room.top(),
                             std::max(room.top(), room.bottom() + 1 - place.height())));
    setGeometry(place);
    raise();
    show();
    // Screen readers hear of the row from the dispatch point's announcements.
    lifetime_->start();
}

}  // namespace kinetra
