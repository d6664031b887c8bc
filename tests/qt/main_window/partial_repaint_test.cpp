// Repainting only what changed leaves on screen exactly what a full repaint would: after every
// action of a pupil's session the window's pixels are compared with those of a full repaint,
// and with a grab, which paints the circles through a layer instead of into the screen's image.
#include <QtTest>

#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>

#include <random>

#include "constants.h"
#include "pupil_actions.h"
#include "scrolled_client.h"
#include "view_test.h"
#include "view_zoom.h"

using namespace kinetra;

namespace {

// The pixels that the window last put on the screen, as they stand, without painting anew.
QImage OnScreen(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Where the first pixel differs, or an empty text when the images are the same.
QString FirstDifference(const QImage& shown, const QImage& full) {
    if (shown.size() != full.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            if (shown.pixel(x, y) != full.pixel(x, y)) {
                return QStringLiteral("first difference at (%1, %2)").arg(x).arg(y);
            }
        }
    }
    return QString();
}

}  // namespace

class PartialRepaintTest : public ViewTest {
    Q_OBJECT

private slots:
    void screenEqualsFullRepaint_data();
    void screenEqualsFullRepaint();
    void unchangedWindowRepaintsNothing();

private:
    // One action of a pupil, chosen by rng: a click on a slider's track, a slider dragged to
    // any place, a law, a pick and Calculate, or File › Reset.
    void act(std::mt19937_64& rng);
};

void PartialRepaintTest::act(std::mt19937_64& rng) {
    TfGases& g = f->gases();
    const auto pick = [&rng](int n) { return int(rng() % std::uint64_t(n)); };
    TrackBar* bars[] = {&g.tbVolume, &g.tbPressure, &g.tbTemperature, &g.tbGas1, &g.tbGas2};
    TrackBar& bar = *bars[pick(5)];
    switch (pick(8)) {
    case 0: case 1: case 2:
        pupil::ClickTrack(f->widget<QSlider>(bar.Name.c_str()), pick(2) == 0);
        break;
    case 3: {
        const int p = bar.Min() + pick(bar.Max() - bar.Min() + 1);
        f->dispatch([&bar, p] { if (bar.Enabled) bar.SetPosition(p); });
        break;
    }
    case 4: case 5: {
        RadioButton* law = g.Laws.Buttons()[std::size_t(pick(5))];
        f->dispatch([law] { law->SetChecked(true); });
        break;
    }
    case 6: {
        const int item = pick(4);
        f->dispatch([&g, item] {
            g.cbResult.UserPick(item);
            g.btCalc.Click();
        });
        break;
    }
    default:
        f->dispatch([&g] { g.mFileReset.Click(); });
        break;
    }
}

void PartialRepaintTest::screenEqualsFullRepaint_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<bool>("thousand");
    QTest::addColumn<int>("zoom");  // percent
    QTest::addColumn<bool>("scrolled");  // the client area scrolled half way both ways
    QTest::newRow("100 circles, seed 1") << quint64(1) << false << 100 << false;
    QTest::newRow("100 circles, seed 2") << quint64(2) << false << 100 << false;
    QTest::newRow("1000 circles at 50 L, seed 3") << quint64(3) << true << 100 << false;
    // Away from actual size the changed places are mapped, and may round differently.
    QTest::newRow("100 circles at 75 %, seed 4") << quint64(4) << false << 75 << false;
    QTest::newRow("1000 circles at 50 L at 150 %, seed 5") << quint64(5) << true << 150 << false;
    // Larger than the 800 × 600 screen: the changed places lie off the window's origin.
    QTest::newRow("100 circles at 200 %, scrolled, seed 6") << quint64(6) << false << 200 << true;
}

void PartialRepaintTest::screenEqualsFullRepaint() {
    QFETCH(quint64, seed);
    QFETCH(bool, thousand);
    QFETCH(int, zoom);
    QFETCH(bool, scrolled);
    QVERIFY(f->showMain());
    f->view->WindowZoom().Set(Zoom(zoom));
    ScrolledClient& scroll = *f->view->MainWindow().Scroll();
    // The actions move the focus by no key, so the scroll stays where it is put.
    if (scrolled) {
        for (QScrollBar* bar : {scroll.horizontalScrollBar(), scroll.verticalScrollBar()}) {
            QVERIFY(bar->maximum() > 0);
            bar->setValue(bar->maximum() / 2);
        }
    }
    TfGases& g = f->gases();
    if (thousand) {
        // Ten mol in all at 50 L, drawn through the volume slider.
        f->dispatch([&g] {
            g.SetState(GasState{50.0, 454.17822, ZeroCelsius, 5.0, 5.0, 10.0});
            g.tbVolume.SetPosition(500);
        });
        QCOMPARE(g.Molecules1().size() + g.Molecules2().size(), std::size_t(1000));
    }
    QWidget* window = f->mainWindow();
    std::mt19937_64 rng(seed);
    for (int i = 0; i < 150; ++i) {
        act(rng);
        QCoreApplication::processEvents();
        const QImage shown = OnScreen(window);
        const QImage grabbed = window->grab().toImage().convertToFormat(shown.format());
        window->repaint();
        const QString difference = FirstDifference(shown, OnScreen(window));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("after action %1: %2").arg(i).arg(difference)));
        const QString layered = FirstDifference(shown, grabbed);
        QVERIFY2(layered.isEmpty(),
                 qPrintable(QStringLiteral("after action %1, grab: %2").arg(i).arg(layered)));
    }
    if (scrolled) QVERIFY(scroll.verticalScrollBar()->value() > 0);
}

// An update in which nothing changed asks Qt to repaint nothing at all.
void PartialRepaintTest::unchangedWindowRepaintsNothing() {
    QVERIFY(f->showMain());
    // The caret of the focused read-out blinks by a timer of its own, which is no update.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    QCoreApplication::processEvents();
    int paints = 0;
    struct PaintCounter : QObject {
        int* paints;
        explicit PaintCounter(int* p) : paints(p) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*paints;
            return QObject::eventFilter(o, e);
        }
    } counter(&paints);
    qApp->installEventFilter(&counter);
    f->dispatch([] {});
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    QCOMPARE(paints, 0);
}

QTEST_MAIN(PartialRepaintTest)
#include "partial_repaint_test.moc"
