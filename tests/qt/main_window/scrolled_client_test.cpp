// The main window zoomed past its screen on the screens that schools use: kept inside the
// screen, its client area scrolls, and every read-out and Calculate is reached by Tab and
// shown whole with its focus frame. Each run of the table has one offscreen screen, named by
// the row that CTest picks on the command line; the wheel, the click and the notes run once.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>

#include <set>

#include "focus_frame.h"
#include "pupil_actions.h"
#include "scrolled_client.h"
#include "view_fixture.h"
#include "view_zoom.h"

using namespace kinetra;

namespace {

// The rectangle of w in the coordinates of other.
QRect PlaceIn(const QWidget& w, const QWidget& other) {
    return QRect(w.mapTo(&other, QPoint(0, 0)), w.size());
}

// What the pupil sees of the client area: the scroll area's view, in client coordinates.
QRect InView(const MainWindowView& main) {
    const QWidget* view = main.Scroll()->viewport();
    return QRect(main.Client()->mapFrom(view, QPoint(0, 0)), view->size());
}

}  // namespace

class ScrolledClientTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareToolkit(); }
    void reachable_data();
    void reachable();
    void wheelAndClick();
    void notesInView();
};

void ScrolledClientTest::reachable_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("percent");  // 100: Actual Size by its key, after the start's fit
    // The main window is 1150 × 770 with its menu bar: at actual size it is cut on all but
    // the largest screen, and at 150 % (1725 × 1155) and 200 % (2300 × 1540) on all of them.
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 720), QSize(1366, 768),
                               QSize(1920, 1080)}) {
        const QByteArray name = QByteArray::number(screen.width()) + 'x' +
                                QByteArray::number(screen.height());
        QTest::newRow((name + " at actual size").constData()) << screen << 100;
        QTest::newRow((name + " at 150 %").constData()) << screen << 150;
        QTest::newRow((name + " at 200 %").constData()) << screen << 200;
    }
}

void ScrolledClientTest::reachable() {
    QFETCH(QSize, screen);
    QFETCH(int, percent);
    const QScreen* s = QGuiApplication::primaryScreen();
    QCOMPARE(s->geometry().size(), screen);
    const QRect area = s->availableGeometry();

    ViewFixture f(StartOptions{});
    QVERIFY(f.showMain());
    QApplication::setActiveWindow(f.mainWindow());
    QVERIFY(QTest::qWaitForWindowActive(f.mainWindow()));
    QWidget& window = *f.mainWindow();
    MainWindowView& main = f.view->MainWindow();
    ScrolledClient& scroll = *main.Scroll();
    // The start fits the window: nothing to scroll.
    QTRY_VERIFY(f.view->WindowZoom().Current().Percent() < 100 || screen.width() >= 1920);
    QVERIFY(!scroll.horizontalScrollBar()->isVisible());
    QVERIFY(!scroll.verticalScrollBar()->isVisible());

    // Under the ideal gas law with "Volume" picked, Calculate is enabled, so Tab stops there.
    f.dispatch([&f] { f.gases().cbResult.UserPick(0); });
    if (percent == 100) {
        QTest::keyClick(f.mainWindow(), Qt::Key_0, Qt::ControlModifier);
    } else {
        f.dispatch([&f, percent] { f.view->WindowZoom().Set(Zoom(percent)); });
    }
    QCOMPARE(f.view->WindowZoom().Current().Percent(), percent);
    QTRY_VERIFY2(area.contains(window.frameGeometry()),
                 qPrintable(QDebug::toString(window.frameGeometry())));

    // The scroll bars reach the whole client area, which keeps the size that the window at
    // the zoom leaves below the menu bar.
    const Zoom zoom(percent);
    QTRY_COMPARE(main.Client()->size(),
                 QSize(zoom.Length(1150), zoom.Length(770) - zoom.Length(25)));
    const QScrollBar* across = scroll.horizontalScrollBar();
    const QScrollBar* down = scroll.verticalScrollBar();
    const bool cut = zoom.Size(QSize(1150, 770)).width() + 4 > area.width() ||
                     zoom.Size(QSize(1150, 770)).height() + 4 > area.height();
    QTRY_COMPARE(across->isVisible() || down->isVisible(), cut);
    QCOMPARE(across->maximum() + scroll.viewport()->width(), main.Client()->width());
    QCOMPARE(down->maximum() + scroll.viewport()->height(), main.Client()->height());

    // Tab round the whole chain: each control it stops at lies whole in view, framed.
    const auto* frame = window.findChild<FocusFrame*>();
    QVERIFY(frame);
    std::set<QString> reached;
    for (int press = 0; press < 30; ++press) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from ? from : f.mainWindow(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        const QString name = focused->objectName();
        const QRect framed = PlaceIn(*focused, *main.Client()).adjusted(-3, -3, 3, 3);
        const QRect view = InView(main);
        if (framed.width() <= view.width() && framed.height() <= view.height()) {
            QVERIFY2(view.contains(framed), qPrintable(name));
        } else {
            // A memo wider than the view: from its left edge, as much of it as the view holds.
            QVERIFY2(view.contains(framed.topLeft()), qPrintable(name));
            QCOMPARE((view & framed).size(), framed.size().boundedTo(view.size()));
        }
        QTRY_COMPARE(frame->Framed(), focused);
        QCOMPARE(frame->geometry(),
                 PlaceIn(*focused, *frame->parentWidget()).adjusted(-3, -3, 3, 3));
        reached.insert(name);
    }
    for (const char* name : kReadOuts) QVERIFY2(reached.count(QLatin1String(name)), name);
    QVERIFY(reached.count(QStringLiteral("btCalc")));

    // Fit to Screen takes the scroll bars away again.
    f.dispatch([&f] { f.view->WindowZoom().FitToScreen(); });
    QTRY_VERIFY(!across->isVisible() && !down->isVisible());
    QTRY_VERIFY(area.contains(window.frameGeometry()));
}

// The wheel scrolls where no control takes it and zooms with Ctrl; a click leaves the scroll
// where it is, so that the handle the pupil aims at stays under the mouse; full screen fits.
void ScrolledClientTest::wheelAndClick() {
    ViewFixture f;
    QVERIFY(f.showMain());
    QApplication::setActiveWindow(f.mainWindow());
    QVERIFY(QTest::qWaitForWindowActive(f.mainWindow()));
    MainWindowView& main = f.view->MainWindow();
    ScrolledClient& scroll = *main.Scroll();
    f.dispatch([&f] {
        f.gases().cbResult.UserPick(0);  // the sliders wait for a pick
        f.view->WindowZoom().Set(Zoom(200));
    });
    QScrollBar* down = scroll.verticalScrollBar();
    QTRY_VERIFY(down->isVisible());
    down->setValue(0);
    scroll.horizontalScrollBar()->setValue(0);

    // Over the molecule box, which takes no wheel, the turn comes to the scroll area's view
    // (Qt passes it on from the client area, which ignores it): down a notch.
    QWidget* view = scroll.viewport();
    const QPoint over(100, 100);
    const auto turn = [view, over](int eighths, Qt::KeyboardModifiers keys) {
        QWheelEvent wheel(over, view->mapToGlobal(over), QPoint(), QPoint(0, eighths),
                          Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    };
    turn(-120, Qt::NoModifier);
    QVERIFY(down->value() > 0);
    QCOMPARE(f.view->WindowZoom().Current().Percent(), 200);
    turn(120, Qt::ControlModifier);
    QCOMPARE(f.view->WindowZoom().Current().Percent(), 210);
    turn(-120, Qt::ControlModifier);
    QCOMPARE(f.view->WindowZoom().Current().Percent(), 200);

    // A click into a slider half out of view gives it the focus (Qt does so for a press from
    // the window system, which a test's click is not) and scrolls nothing.
    auto* slider = f.widget<QSlider>("tbTemperature");
    const QRect place = PlaceIn(*slider, *main.Client());
    down->setValue(place.top() + place.height() * 3 / 4 - view->height());
    scroll.horizontalScrollBar()->setValue(std::max(0, place.left() - 10));
    QVERIFY(!InView(main).contains(place) && InView(main).intersects(place));
    const int before = down->value();
    slider->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(slider, Qt::LeftButton, {}, pupil::TrackPoint(slider, true));
    QCOMPARE(QApplication::focusWidget(), slider);
    QCOMPARE(down->value(), before);
    // Scrolled by its bar, the focus frame stays round the slider.
    const auto* frame = f.mainWindow()->findChild<FocusFrame*>();
    QTRY_COMPARE(frame->Framed(), slider);
    down->setValue(before - 40);
    QCOMPARE(frame->geometry(), PlaceIn(*slider, *frame->parentWidget()).adjusted(-3, -3, 3, 3));
    // The next Tab brings the next control into view.
    QTest::keyClick(slider, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    QVERIFY(next != slider);
    QVERIFY2(InView(main).contains(PlaceIn(*next, *main.Client())), qPrintable(next->objectName()));

    // Full screen fits the content to the screen: nothing to scroll.
    f.dispatch([&f] { f.view->WindowZoom().SetFullScreen(true); });
    QTRY_VERIFY(!down->isVisible() && !scroll.horizontalScrollBar()->isVisible());
    f.dispatch([&f] { f.view->WindowZoom().SetFullScreen(false); });
    QCOMPARE(f.view->WindowZoom().Current().Percent(), 200);
    QTRY_VERIFY(down->isVisible());
}

// Scrolled to the read-outs and to the volume slider, the note of a Record and the note of a
// refusal lie within what the pupil sees.
void ScrolledClientTest::notesInView() {
    ViewFixture f;
    QVERIFY(f.showMain());
    QApplication::setActiveWindow(f.mainWindow());
    QVERIFY(QTest::qWaitForWindowActive(f.mainWindow()));
    MainWindowView& main = f.view->MainWindow();
    ScrolledClient& scroll = *main.Scroll();
    f.dispatch([&f] { f.view->WindowZoom().Set(Zoom(200)); });
    QTRY_VERIFY(scroll.verticalScrollBar()->isVisible());

    // The read-outs' last row near the view's bottom edge, where the note below it would
    // reach past the edge on a 1024 × 768 screen.
    QWidget* last = f.widget("edPressure2");
    scroll.verticalScrollBar()->setValue(0);
    scroll.ScrollTo(PlaceIn(*last, *main.Client()));
    QVERIFY(InView(main).contains(PlaceIn(*last, *main.Client())));
    auto* record = f.mainWindow()->findChild<QAction*>(QStringLiteral("acRecord"));
    QVERIFY(record);
    record->trigger();
    auto* note = main.Client()->findChild<QLabel*>(QStringLiteral("recordNote"));
    QVERIFY(note);
    QTRY_VERIFY(note->isVisible());
    QVERIFY2(InView(main).contains(note->geometry()), qPrintable(QDebug::toString(note->geometry())));

    // The volume slider's end refused under Avogadro's law at 76 K, the slider at the view's
    // bottom edge: the refusal note stands above it, in view.
    for (const char* step : {"pick Gas quantity", "key tbTemperature Home", "click rbAvogadro"}) {
        pupil::Act(f, QString::fromLatin1(step));
    }
    auto* volume = f.widget<QSlider>("tbVolume");
    const QRect place = PlaceIn(*volume, *main.Client());
    scroll.ScrollTo(place);
    scroll.verticalScrollBar()->setValue(place.bottom() + 1 - scroll.viewport()->height());
    volume->setFocus();
    QTest::keyClick(volume, Qt::Key_End);
    auto* balloon = main.Client()->findChild<QLabel*>(QStringLiteral("refusalBalloon"));
    QVERIFY(balloon);
    QTRY_VERIFY(balloon->isVisible());
    QVERIFY2(InView(main).contains(balloon->geometry()),
             qPrintable(QDebug::toString(balloon->geometry())));
}

QTEST_MAIN(ScrolledClientTest)
#include "scrolled_client_test.moc"
