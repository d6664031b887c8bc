// A short text that screen readers read whole, from any offset.
#pragma once

#include <QAccessible>
#include <QString>

namespace kinetra {

// The text interface of a widget that shows one short line in one font: its whole text is
// one run of text attributes, and the word or sentence at its end is the one that its last
// character belongs to. Qt's own interfaces report a run per character that ends where it
// starts (a reader joining them stops one character short) and look for a boundary beyond the
// end forever (the program freezes). Nothing is selected and the caret stays at the start,
// unless a subclass says otherwise.
class PlainText : public QAccessibleTextInterface {
public:
    // The text as shown.
    virtual QString Whole() const = 0;

    int characterCount() const override { return int(Whole().size()); }
    QString text(int start, int end) const override;
    QString attributes(int offset, int* start, int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override;

    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}  // the whole text is in view

protected:
    // offset, with -2 (the caret) and -1 (the end) resolved.
    int Offset(int offset) const;
};

}  // namespace kinetra
