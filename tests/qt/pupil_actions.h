// What a pupil does with the mouse, through the real widgets: track clicks, list picks, menus.
#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "slider_handle.h"
#include "view_fixture.h"

namespace pupil {

// A point on the slider's groove beside the handle, towards the upper end or the lower one,
// at the handle's height.
inline QPoint TrackPoint(QSlider* slider, bool up) {
    return QPoint(up ? slider->width() - 4 : 4, SliderHandle(*slider).center().y());
}

// One click on the slider's groove beside the handle: a page step towards the click.
inline void ClickTrack(QSlider* slider, bool up) {
    QTest::mouseClick(slider, Qt::LeftButton, {}, TrackPoint(slider, up));
}

// Opens the list's drop-down with a click and clicks the item with this text; false when the
// drop-down did not open or has no such item.
inline bool PickItem(QComboBox* list, const QString& text) {
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitForWindowExposed(view->window())) return false;
    const int row = list->findText(text);
    if (row < 0) return false;
    const QRect item = view->visualRect(list->model()->index(row, 0));
    // The drop-down takes no click within a double-click time of opening; neither would a
    // pupil's second click be that quick.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    return !view->window()->isVisible();
}

// Opens the menu bar's menu with the given object name and clicks its item; false when the
// menu or the item cannot be found or did not open.
inline bool ChooseMenu(QMainWindow* window, const char* menuName, const char* itemName) {
    QMenuBar* bar = window->menuBar();
    auto* menu = bar->findChild<QMenu*>(QLatin1String(menuName));
    auto* item = window->findChild<QAction*>(QLatin1String(itemName));
    if (!menu || !item) return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(menu)) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return !menu->isVisible();
}

// One step of a table row, on the main window of f: "click <radio>", "track <slider> +|-
// [times]", "key <slider> <key name>", "pick <item text>", "press <button>", "menu <menu>
// <item>". A step that cannot be done fails the test.
inline void Act(const ViewFixture& f, const QString& step) {
    const QStringList w = step.split(QLatin1Char(' '));
    const QByteArray target = w.value(1).toLatin1();
    const QString& verb = w[0];
    if (verb == "click") {
        auto* radio = f.widget<QRadioButton>(target);
        QVERIFY2(radio, qPrintable(step));
        QTest::mouseClick(radio, Qt::LeftButton);
    } else if (verb == "track" || verb == "key") {
        auto* slider = f.widget<QSlider>(target);
        QVERIFY2(slider && slider->isEnabled(), qPrintable(step));
        if (verb == "key") {
            QTest::keyClick(slider, Qt::Key(QKeySequence(w.value(2))[0].key()));
        } else {
            const int times = w.value(3, "1").toInt();
            for (int i = 0; i < times; ++i) ClickTrack(slider, w[2] == "+");
        }
    } else if (verb == "pick") {
        QVERIFY2(PickItem(f.widget<QComboBox>("cbResult"), w.mid(1).join(' ')), qPrintable(step));
    } else if (verb == "press") {
        auto* button = f.widget<QPushButton>(target);
        QVERIFY2(button && button->isEnabled(), qPrintable(step));
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (verb == "menu") {
        auto* window = static_cast<QMainWindow*>(f.mainWindow());
        QVERIFY2(ChooseMenu(window, target.constData(), w.value(2).toLatin1().constData()),
                 qPrintable(step));
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

}  // namespace pupil
