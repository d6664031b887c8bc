// Whether a pick list's items and a read-out's text show whole in their widgets.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

// True when the longest item's text is no wider than the field that the style leaves for it
// beside the arrow, at the list's present size and font.
inline bool ItemsFit(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.frame = list.hasFrame();
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &list);
    for (int i = 0; i < list.count(); ++i) {
        if (list.fontMetrics().horizontalAdvance(list.itemText(i)) > field.width()) return false;
    }
    return true;
}

// Where QLineEdit draws its text: inside its frame and text margins, less the 2 pixels that
// Qt keeps beside the text on each side.
inline QRect TextArea(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    option.state |= QStyle::State_Sunken;
    return edit.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
        .marginsRemoved(edit.textMargins())
        .adjusted(2, 0, -2, 0);
}

// True when the edit's text is no wider than the room that TextArea gives it.
inline bool TextFits(const QLineEdit& edit) {
    return edit.fontMetrics().horizontalAdvance(edit.text()) <= TextArea(edit).width();
}
