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

#include "designed_layout.h"
#include "scrolled_client.h"
#include "text_fits.h"
#include "view_test.h"

namespace {

// The widget class that shows each kind of control; the shapes and the picture are painted.
const char* WidgetClass(std::string_view kind) {
    const std::pair<std::string_view, const char*> classes[] = {
        {"Label", "QLabel"},          {"Edit", "QLineEdit"},     {"Memo", "QPlainTextEdit"},
        {"Button", "QPushButton"},    {"RadioButton", "QRadioButton"},
        {"TrackBar", "QSlider"},      {"PickList", "QComboBox"},
    };
    for (const auto& [k, cls] : classes) {
        if (k == kind) return cls;
    }
    return nullptr;
}

// What the read-outs show at standard conditions.
const std::pair<const char*, const char*> kStartReadOuts[] = {
    {"edVolume", "22.4"},       {"edPressure", "101.325"}, {"edPressureATM", "1"},
    {"edTemperature", "273.15"}, {"edTemperatureC", "0"},  {"edGas", "1"},
    {"edGas1", "0.9"},          {"edPressure1", "91.193"}, {"edGas2", "0.1"},
    {"edPressure2", "10.132"},
};

}  // namespace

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
    void lawAtStart();
    void frame();
    void menus();
    void tabChain();
    void tabKeyFollowsReadingOrder();
};

void MainWindowTest::controls_data() {
    QTest::addColumn<int>("control");
    for (int i = 0; i < int(std::size(designed::kControls)); ++i) {
        if (WidgetClass(designed::kControls[i].kind)) {
            QTest::newRow(designed::kControls[i].name) << i;
        }
    }
}

void MainWindowTest::controls() {
    QFETCH(int, control);
    const designed::Control& d = designed::kControls[control];
    const QString cls = WidgetClass(d.kind);
    const QRect geometry(d.box.left, d.box.top, d.box.width, d.box.height);

    const QList<QWidget*> found = f->mainWindow()->findChildren<QWidget*>(d.name);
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

    // The captions as designed, the read-outs at standard conditions; the memos and the
    // sliders show no caption.
    QString shown, text = QString::fromUtf8(d.caption);
    if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) shown = b->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) shown = c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        shown = e->text();
        for (const auto& [name, start] : kStartReadOuts) {
            if (QLatin1String(name) == d.name) text = start;
        }
    }
    QCOMPARE(shown, text);
    QCOMPARE(w->toolTip(), QString::fromUtf8(d.hint));
    if (d.font.height == 0) {
        QCOMPARE(w->font(), QApplication::font());
    } else {
        QCOMPARE(w->font().pixelSize(), -d.font.height);
    }
    QCOMPARE(w->font().bold(), d.font.bold);
}

void MainWindowTest::sliders_data() { designed::AddSliderRows(); }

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
        // A Tab stop, so that screen readers reach it.
        QVERIFY2(e->focusPolicy() & Qt::TabFocus, name);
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
        QVERIFY(m->focusPolicy() & Qt::TabFocus);
        QVERIFY(m->tabChangesFocus());
        QVERIFY(m->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
    const auto [red, green, blue] = designed::kLawMemoBackground;
    QCOMPARE(law->palette().color(QPalette::Base), QColor(red, green, blue));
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
    QStringList items, expected;
    for (int i = 0; i < cb->count(); ++i) items << cb->itemText(i);
    for (const char* item : designed::kResultItems) expected << item;
    QCOMPARE(items, expected);
    QCOMPARE(cb->currentIndex(), -1);
    QVERIFY(cb->isEnabled());
    auto* calc = f->widget<QPushButton>("btCalc");
    QVERIFY(calc->isVisibleTo(f->mainWindow()));
    QVERIFY(!calc->isEnabled());
}

// The hints are the controls' tooltips (checked with every control); at start-up the ideal gas
// law is chosen.
void MainWindowTest::lawAtStart() {
    for (const designed::Control& d : designed::kControls) {
        if (std::string_view(d.kind) != "RadioButton") continue;
        auto* rb = f->widget<QRadioButton>(d.name);
        QVERIFY2(rb, d.name);
        QCOMPARE(rb->isChecked(), QByteArray(d.name) == "rbIdeal");
    }
}

void MainWindowTest::frame() {
    QWidget* w = f->mainWindow();
    const designed::Window& designed = designed::kWindow;
    QCOMPARE(w->objectName(), QString(designed.name));
    QCOMPARE(w->windowTitle(), QString(designed.caption));
    QVERIFY(w->isHidden());  // until the event loop starts
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!w->windowIcon().isNull());

    QVERIFY(f->showMain());
    QCOMPARE(w->pos(), QPoint(designed.left, designed.top));
    QWidget* client = f->view->MainWindow().Client();
    QCOMPARE(QRect(client->mapTo(w, QPoint(0, 0)), client->size()),
             QRect(0, 25, designed.clientWidth, designed.clientHeight));
    QCOMPARE(static_cast<QMainWindow*>(w)->menuBar()->height(), 25);

    // Nothing is anchored to the right or bottom: a resize moves no control. A window made
    // smaller than the client area scrolls it, which keeps its size.
    QWidget* calc = f->widget("btCalc");
    const designed::Box box = designed::Find("btCalc")->box;
    const QRect designedPlace(box.left, box.top, box.width, box.height);
    w->resize(1400, 900);
    QTRY_COMPARE(client->width(), 1400);
    QCOMPARE(calc->geometry(), designedPlace);
    w->resize(600, 400);
    QTRY_COMPARE(f->view->MainWindow().Scroll()->viewport()->width(),
                 600 - f->view->MainWindow().Scroll()->BarExtent());
    QCOMPARE(client->size(), QSize(designed.clientWidth, designed.clientHeight));
    QCOMPARE(calc->geometry(), designedPlace);
}

void MainWindowTest::menus() {
    auto* bar = static_cast<QMainWindow*>(f->mainWindow())->menuBar();
    QCOMPARE(bar->objectName(), QString(designed::kMenuBar));
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), int(std::size(designed::kMenus)));
    // Each caption with its access key, each item with its shortcut key.
    for (int i = 0; i < menus.size(); ++i) {
        const designed::Menu& menu = designed::kMenus[i];
        QCOMPARE(menus[i]->text(), QString::fromUtf8(menu.caption));
        QCOMPARE(menus[i]->menu()->objectName(), QString(menu.name));
        QStringList items, expected;
        for (QAction* a : menus[i]->menu()->actions()) {
            if (a->isSeparator()) {
                items << QStringLiteral("-");
                continue;
            }
            items << a->objectName() + ":" + a->text() + ":" +
                         a->shortcut().toString(QKeySequence::PortableText);
        }
        for (const designed::MenuItem& item : designed::kMenuItems) {
            if (QLatin1String(item.menu) != menu.name) continue;
            expected << (QLatin1String(item.name) == "-"
                             ? QStringLiteral("-")
                             : QString("%1:%2:%3").arg(item.name, QString::fromUtf8(item.caption),
                                                       item.shortcut));
        }
        QCOMPARE(items, expected);
    }
}

// The focus chain holds every focusable control in the stored TabOrder.
void MainWindowTest::tabChain() {
    const QStringList order = designed::TabOrder();
    QWidget* start = f->widget(order.front().toLatin1());
    QStringList chain;
    QWidget* w = start;
    do {
        if (w->focusPolicy() != Qt::NoFocus) chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(chain, order);

    // The law buttons are one stop, the checked one's; the others take a click or an arrow.
    QStringList tabStops;
    for (const QString& name : chain) {
        if (f->widget(name.toLatin1())->focusPolicy() & Qt::TabFocus) tabStops << name;
    }
    QStringList expected = designed::TabOrder(true);
    for (const char* unchecked : {"rbBoyle", "rbAmontons", "rbCharles", "rbAvogadro"}) {
        expected.removeOne(QLatin1String(unchecked));
    }
    QCOMPARE(tabStops, expected);
}

// With every control enabled, the Tab key itself walks the tab stops and nothing else.
// Reading order, the laws one stop at the checked one.
void MainWindowTest::tabKeyFollowsReadingOrder() {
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
    QWidget* first = f->widget("edVolume");
    first->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);

    // From the first tab stop round to it again.
    QStringList expected = designed::TabOrder(true);
    QCOMPARE(expected.front(), QStringLiteral("edVolume"));
    for (const char* unchecked : {"rbBoyle", "rbAmontons", "rbCharles", "rbAvogadro"}) {
        expected.removeOne(QLatin1String(unchecked));
    }
    expected.append(expected.takeFirst());
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
