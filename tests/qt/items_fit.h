// Whether a pick list shows each of its items whole in its closed field.
#pragma once

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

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
