// The read-outs' text interface: the edit's text read whole, with its selection and caret.
#include "readout_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

#include "plain_text.h"

namespace kinetra {

namespace {

// Marks an edit as a read-out; kept on the edit, so that it lives as long.
class ReadoutMark final : public QObject {
public:
    using QObject::QObject;
};

bool IsReadout(QObject* object) {
    for (QObject* child : object->children()) {
        if (dynamic_cast<ReadoutMark*>(child)) return true;
    }
    return false;
}

class ReadoutInterface final : public QAccessibleWidget, public PlainText {
public:
    explicit ReadoutInterface(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Edit()->text();
        return QAccessibleWidget::text(t);
    }
    QString Whole() const override { return Edit()->text(); }

    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !Edit()->hasSelectedText()) return;
        *start = Edit()->selectionStart();
        *end = Edit()->selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        const int n = characterCount();
        start = std::clamp(start, 0, n);
        end = std::clamp(end, 0, n);
        Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override {
        Edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
    }

    // Where the character is on the screen, from the edit's font and alignment: a read-out
    // shows its whole text.
    QRect characterRect(int offset) const override {
        const QString t = Edit()->text();
        if (offset < 0 || offset >= t.size()) return QRect();
        const QFontMetrics metrics(Edit()->font());
        const QRect room = TextRoom();
        const int width = metrics.horizontalAdvance(t);
        const Qt::Alignment align = QStyle::visualAlignment(Edit()->layoutDirection(),
                                                            Edit()->alignment());
        int left = room.left();
        if (align & Qt::AlignRight) left = room.right() + 1 - width;
        if (align & Qt::AlignHCenter) left = room.left() + (room.width() - width) / 2;
        const int x = left + metrics.horizontalAdvance(t.left(offset));
        const int top = room.top() + (room.height() - metrics.height()) / 2;
        const QRect local(x, top, metrics.horizontalAdvance(t.mid(offset, 1)), metrics.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    // The character drawn at point; -1 off the text.
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            const QRect r = characterRect(offset);
            if (point.x() >= r.left() && point.x() <= r.right() && point.y() >= r.top() &&
                point.y() <= r.bottom()) {
                return offset;
            }
        }
        return -1;
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(object()); }
    // The edit's rectangle less its frame, its text margins and the edit's own margin of
    // two pixels beside the text.
    QRect TextRoom() const {
        const int frame = Edit()->hasFrame()
                              ? Edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                             nullptr, Edit())
                              : 0;
        return Edit()->contentsRect().marginsRemoved(Edit()->textMargins())
            .adjusted(frame + 2, frame, -frame - 2, -frame);
    }
};

QAccessibleInterface* ReadoutFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit") && IsReadout(object)) {
        return new ReadoutInterface(static_cast<QLineEdit*>(object));
    }
    return nullptr;
}

}  // namespace

void ExposeReadoutText(QLineEdit& edit) {
    static const bool installed = (QAccessible::installFactory(ReadoutFactory), true);
    (void)installed;
    if (IsReadout(&edit)) return;
    new ReadoutMark(&edit);
    // Qt builds and keeps an edit's interface at its first change: the one kept is dropped,
    // so that the next query finds this one.
    if (QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(&edit)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
    }
}

}  // namespace kinetra
