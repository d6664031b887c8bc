// The main window as Qt widgets: every control's class, name, place, caption and font, the
// sliders' ranges, the memos, the menus, the frame and the Tab chain.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "text_fits.h"
#include "slider_rows.h"
#include "view_test.h"

class MainWindowTest : public ViewTest {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void sliders_data();
    void sliders();
    void readOuts();
    void memos();
    void resultList();
    void lawHints();
    void frame();
    void menus();
    void tabChain();
    void tabKeySkipsReadOutsAndMemos();
};

void MainWindowTest::controls_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");  // a null string: not a control with a caption
    QTest::addColumn<int>("fontPixels");  // 0: the application's default font
    QTest::addColumn<bool>("bold");

    const auto row = [](const char* name, const char* cls, QRect r, const char* text, int px,
                        bool bold = false) {
        QTest::newRow(name) << cls << r << (text ? QString::fromUtf8(text) : QString()) << px
                            << bold;
    };
    // Read-outs with their captions and units, at standard conditions.
    row("Label1", "QLabel", {832, 24, 50, 20}, "Volume", 15);
    row("edVolume", "QLineEdit", {928, 20, 64, 28}, "22.4", 15);
    row("Label5", "QLabel", {1000, 24, 7, 20}, "L", 15);
    row("Label2", "QLabel", {832, 72, 54, 20}, "Pressure", 15);
    row("edPressure", "QLineEdit", {928, 68, 64, 28}, "101.325", 15);
    row("Label6", "QLabel", {1000, 72, 22, 20}, "kPa", 15);
    row("edPressureATM", "QLineEdit", {1040, 68, 64, 28}, "1", 15);
    row("Label9", "QLabel", {1112, 72, 26, 20}, "atm", 15);
    row("Label3", "QLabel", {832, 120, 84, 20}, "Temperature", 15);
    row("edTemperature", "QLineEdit", {928, 116, 64, 28}, "273.15", 15);
    row("Label7", "QLabel", {1000, 120, 9, 20}, "K", 15);
    row("edTemperatureC", "QLineEdit", {1040, 116, 64, 28}, "0", 15);
    row("Label10", "QLabel", {1112, 120, 15, 20}, "°C", 15);
    row("Label4", "QLabel", {832, 168, 60, 20}, "Total gas", 15);
    row("edGas", "QLineEdit", {928, 164, 64, 28}, "1", 15);
    row("Label8", "QLabel", {1000, 168, 26, 20}, "mol", 15);
    row("Label11", "QLabel", {832, 240, 79, 20}, "Gas 1 (blue)", 15);
    row("edGas1", "QLineEdit", {928, 236, 64, 28}, "0.9", 15);
    row("Label12", "QLabel", {1000, 240, 26, 20}, "mol", 15);
    row("edPressure1", "QLineEdit", {1040, 236, 64, 28}, "91.193", 15);
    row("Label13", "QLabel", {1112, 240, 22, 20}, "kPa", 15);
    row("Label14", "QLabel", {832, 288, 88, 20}, "Gas 2 (green)", 15);
    row("edGas2", "QLineEdit", {928, 284, 64, 28}, "0.1", 15);
    row("Label15", "QLabel", {1000, 288, 26, 20}, "mol", 15);
    row("edPressure2", "QLineEdit", {1040, 284, 64, 28}, "10.132", 15);
    row("Label16", "QLabel", {1112, 288, 22, 20}, "kPa", 15);
    // Law buttons.
    row("rbBoyle", "QRadioButton", {10, 376, 106, 24}, " Boyle’s law", 15, true);
    row("rbAmontons", "QRadioButton", {183, 376, 137, 24}, "Amontons’s law", 15, true);
    row("rbCharles", "QRadioButton", {387, 376, 114, 24}, "Charles’s law", 15, true);
    row("rbAvogadro", "QRadioButton", {568, 376, 132, 24}, "Avogadro’s law", 15, true);
    row("rbIdeal", "QRadioButton", {767, 376, 114, 24}, "Ideal gas law", 15, true);
    // Memos.
    row("memoLaw", "QPlainTextEdit", {10, 416, 1128, 48}, nullptr, 15);
    row("memoDescription", "QPlainTextEdit", {10, 632, 1128, 48}, nullptr, 15);
    // Sliders and their captions.
    row("tbVolume", "QSlider", {136, 496, 280, 31}, nullptr, 0);
    row("laVolume", "QLabel", {10, 501, 71, 20}, "Volume (L)", 15);
    row("tbPressure", "QSlider", {136, 540, 280, 31}, nullptr, 0);
    row("laPressure", "QLabel", {10, 545, 94, 20}, "Pressure (atm)", 15);
    row("tbTemperature", "QSlider", {136, 582, 280, 31}, nullptr, 0);
    row("laTemperature", "QLabel", {10, 587, 113, 20}, "Temperature (°C)", 15);
    row("tbGas1", "QSlider", {576, 496, 280, 31}, nullptr, 0);
    row("laGas1", "QLabel", {484, 501, 76, 20}, "Gas 1 (mol)", 15);
    row("tbGas2", "QSlider", {576, 540, 280, 28}, nullptr, 0);
    row("laGas2", "QLabel", {484, 550, 76, 20}, "Gas 2 (mol)", 15);
    // Calculation controls.
    row("Label24", "QLabel", {991, 496, 147, 20}, "Value to be calculated", 15);
    row("cbResult", "QComboBox", {1029, 535, 109, 28}, "", 15);
    row("btCalc", "QPushButton", {1044, 704, 94, 31}, "Calculate", 15);
    // Gauge letters and scales.
    row("Label17", "QLabel", {704, 288, 8, 20}, "T", 15);
    row("Label18", "QLabel", {744, 288, 8, 20}, "P", 15);
    row("Label20", "QLabel", {664, 20, 24, 15}, "1000", 12);
    row("Label21", "QLabel", {682, 214, 6, 15}, "0", 12);
    row("Label19", "QLabel", {665, 255, 23, 15}, "-250", 12);
    row("Label23", "QLabel", {768, 20, 6, 15}, "5", 12);
    row("Label25", "QLabel", {768, 214, 6, 15}, "1", 12);
    row("Label22", "QLabel", {768, 255, 6, 15}, "0", 12);
}

void MainWindowTest::controls() {
    QFETCH(QString, cls);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QList<QWidget*> found = f->mainWindow()->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QWidget* w = found.front();
    QCOMPARE(w->metaObject()->className(), cls);
    QCOMPARE(w->parentWidget(), f->view->MainWindow().Client());

    QCOMPARE(w->y(), geometry.y());
    QCOMPARE(w->height(), geometry.height());
    if (cls == "QLabel" || cls == "QRadioButton" || cls == "QComboBox") {
        // These size themselves to their caption or longest item: never below the design,
        // never clipping. The list grows to the left, keeping its right edge.
        QVERIFY2(w->width() >= geometry.width(), qPrintable(QString::number(w->width())));
        if (cls == "QComboBox") {
            QVERIFY(ItemsFit(*static_cast<QComboBox*>(w)));
            QCOMPARE(w->geometry().right(), geometry.right());
        } else {
            QVERIFY(w->width() >= w->sizeHint().width());
            QCOMPARE(w->x(), geometry.x());
        }
    } else {
        QCOMPARE(w->geometry(), geometry);
    }

    if (!text.isNull()) {
        QString shown;
        if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) shown = e->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) shown = b->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) shown = c->currentText();
        QCOMPARE(shown, text);
    }
    if (fontPixels == 0) {
        QCOMPARE(w->font(), QApplication::font());
    } else {
        QCOMPARE(w->font().pixelSize(), fontPixels);
    }
    QCOMPARE(w->font().bold(), bold);
}

void MainWindowTest::sliders_data() { AddLayoutSliderRows(); }

void MainWindowTest::sliders() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(int, lineSize);
    QFETCH(int, pageSize);

    auto* s = f->widget<QSlider>(QTest::currentDataTag());
    QVERIFY(s);
    QCOMPARE(s->orientation(), Qt::Horizontal);
    QCOMPARE(s->minimum(), min);
    QCOMPARE(s->maximum(), max);
    QCOMPARE(s->value(), position);
    QCOMPARE(s->singleStep(), lineSize);
    QCOMPARE(s->pageStep(), pageSize);
    QCOMPARE(s->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(s->tickInterval(), 1);
    // Start-up leaves every slider disabled under the ideal gas law.
    QVERIFY(!s->isEnabled());
}

void MainWindowTest::readOuts() {
    for (const char* name : kReadOuts) {
        auto* e = f->widget<QLineEdit>(name);
        QVERIFY2(e, name);
        QVERIFY2(e->isReadOnly(), name);
        QVERIFY2(e->alignment() & Qt::AlignRight, name);
        QVERIFY2(!(e->focusPolicy() & Qt::TabFocus), name);
    }
}

void MainWindowTest::memos() {
    auto* law = f->widget<QPlainTextEdit>("memoLaw");
    auto* description = f->widget<QPlainTextEdit>("memoDescription");
    QVERIFY(law && description);
    for (QPlainTextEdit* m : {law, description}) {
        QVERIFY(m->isReadOnly());
        QCOMPARE(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(m->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(m->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!(m->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(law->palette().color(QPalette::Base), QColor(255, 251, 240));
    QCOMPARE(description->palette().color(QPalette::Base),
             f->mainWindow()->palette().color(QPalette::Window));
    // The widgets show what the logic wrote at start-up.
    QCOMPARE(law->toPlainText().toStdString(), f->gases().memoLaw.Text());
    QVERIFY(!law->toPlainText().isEmpty());
}

void MainWindowTest::resultList() {
    auto* cb = f->widget<QComboBox>("cbResult");
    QVERIFY(cb);
    QVERIFY(!cb->isEditable());
    QStringList items;
    for (int i = 0; i < cb->count(); ++i) items << cb->itemText(i);
    QCOMPARE(items, (QStringList{"Volume", "Pressure", "Temperature", "Gas quantity"}));
    QCOMPARE(cb->currentIndex(), -1);
    QVERIFY(cb->isEnabled());
    auto* calc = f->widget<QPushButton>("btCalc");
    QVERIFY(calc->isVisibleTo(f->mainWindow()));
    QVERIFY(!calc->isEnabled());
}

void MainWindowTest::lawHints() {
    const std::pair<const char*, const char*> hints[] = {
        {"rbBoyle", "V = k ·1/P)"},
        {"rbAmontons", "P = k·T"},
        {"rbCharles", "V = k·T"},
        {"rbAvogadro", "V = k·n"},
        {"rbIdeal", "P·V = n·R·T"},
    };
    for (const auto& [name, hint] : hints) {
        auto* rb = f->widget<QRadioButton>(name);
        QVERIFY2(rb, name);
        QCOMPARE(rb->toolTip(), QString::fromUtf8(hint));
        QCOMPARE(rb->isChecked(), QByteArray(name) == "rbIdeal");
    }
}

void MainWindowTest::frame() {
    QWidget* w = f->mainWindow();
    QCOMPARE(w->objectName(), QStringLiteral("fGases"));
    QCOMPARE(w->windowTitle(), QStringLiteral("The Ideal Gas Law"));
    QVERIFY(w->isHidden());  // until the event loop starts
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!w->windowIcon().isNull());

    QVERIFY(f->showMain());
    QCOMPARE(w->pos(), QPoint(40, 13));
    QWidget* client = f->view->MainWindow().Client();
    QCOMPARE(client->geometry(), QRect(0, 25, 1150, 745));
    QCOMPARE(static_cast<QMainWindow*>(w)->menuBar()->height(), 25);

    // Nothing is anchored to the right or bottom: a resize moves no control.
    QWidget* calc = f->widget("btCalc");
    w->resize(1400, 900);
    QTRY_COMPARE(client->width(), 1400);
    QCOMPARE(calc->geometry(), QRect(1044, 704, 94, 31));
    w->resize(600, 400);
    QTRY_COMPARE(client->width(), 600);
    QCOMPARE(calc->geometry(), QRect(1044, 704, 94, 31));
}

void MainWindowTest::menus() {
    auto* bar = static_cast<QMainWindow*>(f->mainWindow())->menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("mMain"));
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), 3);
    // Each caption with its access key, each item with its shortcut key.
    const std::pair<const char*, QStringList> expected[] = {
        {"&File", {"mFileReset:&Reset:", "mFileExit:&Exit:Ctrl+Q"}},
        // The two windows, then, after a separator, the view's zoom commands.
        {"&View",
         {"mViewDiagram:&Diagram:Ctrl+D", "mViewMeasurements:&Measurements:Ctrl+M", "-",
          "mViewZoomIn:&Zoom In:Ctrl++", "mViewZoomOut:Z&oom Out:Ctrl+-",
          "mViewActualSize:&Actual Size:Ctrl+0", "mViewFitToScreen:&Fit to Screen:",
          "mViewFullScreen:F&ull Screen:F11"}},
        {"&Help", {"mHelpHelp:&Help:F1", "mHelpAbout:&About:"}},
    };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(menus[i]->text(), QString::fromLatin1(expected[i].first));
        QStringList items;
        for (QAction* a : menus[i]->menu()->actions()) {
            if (a->isSeparator()) {
                items << QStringLiteral("-");
                continue;
            }
            items << a->objectName() + ":" + a->text() + ":" +
                         a->shortcut().toString(QKeySequence::PortableText);
        }
        QCOMPARE(items, expected[i].second);
    }
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("mFile"));
    QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("mView"));
    QCOMPARE(menus[2]->menu()->objectName(), QStringLiteral("mHelp"));
}

// The focus chain holds every focusable control in the stored TabOrder.
void MainWindowTest::tabChain() {
    const QStringList order{
        "btCalc",     "edVolume",      "edPressure1", "edPressureATM", "edTemperatureC",
        "edPressure", "edTemperature", "edGas1",      "edPressure2",   "edGas",
        "edGas2",     "rbBoyle",       "rbAmontons",  "rbCharles",     "rbAvogadro",
        "tbTemperature", "tbPressure", "tbVolume",    "tbGas2",        "tbGas1",
        "rbIdeal",    "cbResult",      "memoDescription", "memoLaw"};
    QWidget* start = f->widget(order.front().toLatin1());
    QStringList chain;
    QWidget* w = start;
    do {
        if (w->focusPolicy() != Qt::NoFocus) chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(chain, order);

    QStringList tabStops;
    for (const QString& name : chain) {
        if (f->widget(name.toLatin1())->focusPolicy() & Qt::TabFocus) tabStops << name;
    }
    QCOMPARE(tabStops, (QStringList{"btCalc", "rbBoyle", "rbAmontons", "rbCharles",
                                    "rbAvogadro", "tbTemperature", "tbPressure", "tbVolume",
                                    "tbGas2", "tbGas1", "rbIdeal", "cbResult"}));
}

// With every control enabled, the Tab key itself walks the tab stops and nothing else.
void MainWindowTest::tabKeySkipsReadOutsAndMemos() {
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] {
        for (kinetra::TrackBar* tb : {&g.tbVolume, &g.tbPressure, &g.tbTemperature, &g.tbGas1,
                                      &g.tbGas2}) {
            tb->Enabled = true;
        }
        g.btCalc.Enabled = true;
    });
    QVERIFY(f->showMain());
    QApplication::setActiveWindow(f->mainWindow());
    QWidget* calc = f->widget("btCalc");
    calc->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), calc);

    QStringList visited;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"rbBoyle", "rbAmontons", "rbCharles", "rbAvogadro",
                                   "tbTemperature", "tbPressure", "tbVolume", "tbGas2", "tbGas1",
                                   "rbIdeal", "cbResult", "btCalc"}));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
