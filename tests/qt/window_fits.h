// Whether the shown windows show every caption, item, line and value whole, each control
// inside its window and apart from its neighbours.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

#include "text_fits.h"

// How far the widest item of a pick list runs past the field that shows it, in pixels.
inline int Overhang(const QComboBox* c) {
    QStyleOptionComboBox option;
    option.initFrom(c);
    const int field = c->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, c).width();
    int most = 0;
    for (int i = 0; i < c->count(); ++i) {
        most = std::max(most, c->fontMetrics().horizontalAdvance(c->itemText(i)) - field);
    }
    return most;
}

// The lines that a memo's text takes once it is wrapped to the memo's width.
inline int WrappedLines(const QPlainTextEdit& memo) {
    const qreal width = memo.viewport()->width() - 2 * memo.document()->documentMargin();
    QTextOption option;
    option.setWrapMode(memo.wordWrapMode());
    int lines = 0;
    for (const QString& paragraph : memo.toPlainText().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, memo.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

// Why a caption, button, list, memo or read-out does not show all of its text within its
// place, or empty. A pick list may run as far past its field as the designed English one
// does; a read-out that is marked as cut shows the end of its value on purpose.
inline QString Cut(QWidget* w, int listOverhang) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->wordWrap()) {
            if (l->heightForWidth(l->width()) > l->height()) return QStringLiteral("text too long");
        } else if (l->sizeHint().width() > l->width()) {
            return QStringLiteral("label too narrow");
        }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->sizeHint().width() > b->width()) return QStringLiteral("button too narrow");
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int overhang = Overhang(c);
        if (overhang > listOverhang) {
            return QStringLiteral("an item runs %1 pixels past the field").arg(overhang);
        }
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        // A memo without a scroll bar must show every line it wraps its text into.
        if (m->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            const int lines = WrappedLines(*m);
            const int room = (m->viewport()->height() -
                              2 * static_cast<int>(m->document()->documentMargin())) /
                             m->fontMetrics().lineSpacing();
            if (lines > room) return QStringLiteral("%1 lines for %2").arg(lines).arg(room);
        }
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (!TextFits(*e) && e->actions().isEmpty()) return QStringLiteral("value cut");
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        for (QAction* a : bar->actions()) {
            if (!bar->rect().contains(bar->actionGeometry(a))) {
                return QStringLiteral("menu %1 outside the bar").arg(a->text());
            }
        }
    }
    return QString();
}

// Whether the checks go on into the widget's children: a plain container does, a control of
// the standard kinds (its frame, scroll bars and viewport are the style's) does not.
inline bool HoldsControls(const QWidget& w) {
    return w.metaObject() == &QWidget::staticMetaObject ||
           w.metaObject() == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(&w) ||
           qobject_cast<const QSplitter*>(&w) || qobject_cast<const QStackedWidget*>(&w);
}

// Adds to faults what is cut among the visible children of area, reaches past it or overlaps
// a sibling, then does the same within each of them that holds controls. The painted area
// under the main window's controls is no neighbour of theirs, nor a frame drawn over them
// that lets the mouse through (the focus frame).
inline void AddFaults(QWidget& area, int listOverhang, QStringList& faults) {
    QList<QWidget*> controls;
    for (QWidget* w : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && !w->isWindow() && w->objectName() != QLatin1String("canvas") &&
            !w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            controls << w;
        }
    }
    const auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    };
    for (int i = 0; i < controls.size(); ++i) {
        QWidget* w = controls[i];
        const QString cut = Cut(w, listOverhang);
        if (!cut.isEmpty()) faults << name(w) + QStringLiteral(": ") + cut;
        if (!area.rect().contains(w->geometry())) {
            faults << name(w) + QStringLiteral(" reaches past ") + name(&area);
        }
        for (int j = i + 1; j < controls.size(); ++j) {
            if (w->geometry().intersects(controls[j]->geometry())) {
                faults << name(w) + QStringLiteral(" overlaps ") + name(controls[j]);
            }
        }
        if (HoldsControls(*w)) AddFaults(*w, listOverhang, faults);
    }
}

// What is cut, reaches past its place or overlaps a neighbour in the visible windows, one
// line each.
inline QStringList CutOrOverlapping(const QList<QWidget*>& windows, int listOverhang) {
    QStringList faults;
    for (QWidget* window : windows) {
        if (!window->isVisible() || qobject_cast<QMenu*>(window)) continue;
        QStringList own;
        AddFaults(*window, listOverhang, own);
        for (const QString& fault : own) faults << window->objectName() + QStringLiteral(": ") + fault;
    }
    return faults;
}
