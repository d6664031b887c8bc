// The moving molecules in the main window: off at start, frames only while they can be seen,
// nothing of the still picture changed, a frame that repaints only the box, the motion that
// follows each new picture, and the push bar in kilopascals.
#include <QtTest>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "canvas.h"
#include "gas_laws.h"
#include "molecule_animation.h"
#include "pupil_actions.h"
#include "push_bar.h"
#include "scrolled_client.h"
#include "view_test.h"

using namespace kinetra;

namespace {

// Counts the timer events that reach an object: every wake-up of the molecules' clock.
struct TimerCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Timer) ++count;
        return false;
    }
};

// The paint events of every widget below a window, each with its region.
struct PaintLog : QObject {
    std::vector<std::pair<QObject*, QRegion>> paints;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) paints.emplace_back(o, static_cast<QPaintEvent*>(e)->region());
        return false;
    }
};

}  // namespace

class MoleculeAnimationTest : public ViewTest {
    Q_OBJECT

public:
    MoleculeAnimationTest() : ViewTest(Start::Shown) {}

private:
    QAction* moving() const { return f->mainWindow()->findChild<QAction*>("mViewMovingMolecules"); }
    MoleculeAnimation& animation() const {
        return static_cast<MainWindowView*>(f->mainWindow())->Animation();
    }
    // The timer events of the molecules' clock within ms milliseconds on the event loop.
    int wakeUps(int ms) const {
        TimerCounter counter;
        animation().installEventFilter(&counter);
        QTest::qWait(ms);
        animation().removeEventFilter(&counter);
        return counter.count;
    }
    // The canvas as it paints now.
    QImage picture() const {
        return static_cast<MainWindowView*>(f->mainWindow())->PaintArea()->grab().toImage();
    }
    // Whether every moving circle starts at its record's place.
    bool startsFromThePicture() const {
        const MoleculeMotion& m = animation().Motion();
        std::size_t i = 0;
        bool same = true;
        f->gases().ForEachGraphic([&](const Control& c) {
            const auto* s = dynamic_cast<const Shape*>(&c);
            if (!s || s->Kind != Shape::Form::Ellipse || !s->Visible) return;
            same = same && i < m.Molecules().size() && std::abs(m.Left(i) - s->Left) < 1e-6 &&
                   std::abs(m.Top(i) - s->Top) < 1e-6;
            ++i;
        });
        return same && i == m.Molecules().size();
    }

private slots:
    void offAtStartWithAKey() {
        QAction* action = moving();
        QVERIFY(action && action->isCheckable() && !action->isChecked());
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
        QVERIFY(!animation().Running());
        QCOMPARE(wakeUps(200), 0);
        QVERIFY(static_cast<MainWindowView*>(f->mainWindow())->Push().isHidden());
    }

    // Frames come only while motion is on and the window is shown and not minimised.
    void framesOnlyWhileTheBoxCanBeSeen() {
        QWidget* window = f->mainWindow();
        moving()->setChecked(true);
        QVERIFY(wakeUps(200) > 0);
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        QVERIFY(!animation().Running());
        QCOMPARE(wakeUps(200), 0);
        window->showNormal();
        QTRY_VERIFY(animation().Running());
        window->hide();
        QCOMPARE(wakeUps(200), 0);
        window->show();
        QTRY_VERIFY(animation().Running());
        moving()->setChecked(false);
        QVERIFY(!animation().Running());
        QCOMPARE(wakeUps(200), 0);
    }

    // Turned off again, the canvas paints the logic's picture pixel for pixel as before, and
    // the motion took nothing from the logic's random source.
    void offAgainLeavesThePictureAsItWas() {
        const QImage before = picture();
        RandomState random;
        SaveRandom(random);
        moving()->setChecked(true);
        for (int i = 0; i < 20; ++i) animation().Frame(0.05);
        QVERIFY(picture() != before);
        moving()->setChecked(false);
        QCOMPARE(picture(), before);
        RandomState after;
        SaveRandom(after);
        QVERIFY(after == random);
    }

    // A frame repaints the box with its outline and, when its height changes, the push bar.
    void frameRepaintsOnlyTheBox() {
        auto* view = static_cast<MainWindowView*>(f->mainWindow());
        moving()->setChecked(true);
        animation().Frame(0.05);
        QCoreApplication::processEvents();
        PaintLog log;
        const QList<QWidget*> widgets = view->findChildren<QWidget*>();
        for (QWidget* w : widgets) w->installEventFilter(&log);
        animation().Frame(0.05);
        QCoreApplication::processEvents();
        for (QWidget* w : widgets) w->removeEventFilter(&log);
        QVERIFY(!log.paints.empty());
        const QRect box = Zoom().Rect(view->PaintArea()->MovingBox());  // at actual size
        QCOMPARE(box, QRect(19, 19, 300, 151));
        // The canvas lets its parent's background through: the client and the scroll area
        // that holds it paint beneath it, in the same pixels, as all lie at the same origin.
        const QRegion allowed = QRegion(box) + view->Push().geometry();
        const QWidget* beneath[] = {view->PaintArea(), view->Client(), view->Scroll(),
                                    view->Scroll()->viewport()};
        for (const auto& [widget, region] : log.paints) {
            if (widget == &view->Push()) continue;
            QVERIFY(std::find(std::begin(beneath), std::end(beneath), widget) != std::end(beneath));
            QVERIFY((region - allowed).isEmpty());
        }
    }

    // A new picture starts the molecules from its places; a new temperature only scales the
    // speeds; Reset, a refused change and a failed one with its error box leave them moving.
    void motionFollowsEachPicture() {
        TfGases& g = f->gases();
        moving()->setChecked(true);
        QVERIFY(startsFromThePicture());
        for (int i = 0; i < 10; ++i) animation().Frame(0.05);

        pupil::Act(*f, QStringLiteral("click rbBoyle"));
        pupil::ClickTrack(f->widget<QSlider>("tbVolume"), true);
        QCOMPARE(g.tbVolume.Position(), 273);  // the slider chain settles one step short
        QVERIFY(startsFromThePicture());
        QCOMPARE(animation().Motion().BoxHeight(), 165);  // √(27.3 / 100 · 198450 / 2)

        pupil::Act(*f, QStringLiteral("click rbAmontons"));
        animation().HoldFrames(true);  // no frame between the two looks at the speeds
        const std::vector<MovingMolecule> cold = animation().Motion().Molecules();
        const double kelvin = g.State().Temperature;
        pupil::ClickTrack(f->widget<QSlider>("tbTemperature"), true);
        const double factor = std::sqrt(g.State().Temperature / kelvin);
        QVERIFY(factor > 1.0);
        for (std::size_t i = 0; i < cold.size(); ++i) {
            const MovingMolecule& hot = animation().Motion().Molecules()[i];
            QCOMPARE(hot.x, cold[i].x);
            QVERIFY(std::abs(hot.vx - factor * cold[i].vx) <= 1e-9 * std::abs(cold[i].vx) + 1e-12);
        }
        animation().HoldFrames(false);

        f->dispatch([&g] { g.mFileReset.Click(); });
        QVERIFY(startsFromThePicture());
        QVERIFY(animation().Running());

        // Beyond the box's largest size: nothing moves and no frames come; back, they do.
        f->dispatch([&g] {
            g.rbIdeal.SetChecked(true);
            g.cbResult.UserPick(0);  // "Volume": 1 mol at 700 °C and 0.28 atm is 285 L
            g.tbPressure.SetPosition(28);
            g.tbTemperature.SetPosition(700);
            g.btCalc.Click();
        });
        QVERIFY(g.imVOverflow.Visible);
        QVERIFY(!animation().Running());
        QVERIFY(static_cast<MainWindowView*>(f->mainWindow())->Push().isHidden());
        f->dispatch([&g] { g.mFileReset.Click(); });
        QVERIFY(animation().Running());
        QVERIFY(startsFromThePicture());

        // A failed change is undone before its box, which the frames outlive.
        f->dispatch([&g] {
            g.rbIdeal.SetChecked(true);
            g.cbResult.UserPick(1);
            g.btCalc.OnClick = [&g] {
                g.tbVolume.SetPosition(500);
                (void)CalcTemperature(g.State().Volume, g.State().Pressure, 0.0);
            };
        });
        bool runningDuringBox = false;
        auto* poll = new QTimer(f->mainWindow());
        QObject::connect(poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            poll->stop();
            runningDuringBox = animation().Running();
            box->button(QMessageBox::Ok)->click();
        });
        poll->start(10);
        QTest::mouseClick(f->widget("btCalc"), Qt::LeftButton);
        QVERIFY(runningDuringBox);
        // The picture put back is the one the molecules flew from: they fly on in its box.
        QVERIFY(animation().Running());
        QCOMPARE(animation().Motion().BoxHeight(), 149);
        QCOMPARE(animation().Motion().Molecules().size(), std::size_t(100));
    }

    // At standard conditions the bar stands at the barometer's height within the hits' noise,
    // and screen readers hear it in kilopascals.
    void pushBarReadsInKilopascals() {
        auto* view = static_cast<MainWindowView*>(f->mainWindow());
        moving()->setChecked(true);
        for (int i = 0; i < 60; ++i) animation().Frame(0.05);
        PushBar& bar = view->Push();
        QVERIFY(bar.isVisible());
        QVERIFY2(std::abs(bar.Push() - 101.325) < 15.0, qPrintable(QString::number(bar.Push())));
        QVERIFY(std::abs(bar.BarHeight() - 50) <= 8);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("push of the molecules"));
        const QString text = iface->text(QAccessible::Description);
        QVERIFY2(text.endsWith(QStringLiteral(" kPa")), qPrintable(text));
        QCOMPARE(text, bar.ValueText());
        QAccessibleValueInterface* value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), std::round(bar.Push() * 10.0) / 10.0);
        QCOMPARE(text, QString::number(value->currentValue().toDouble(), 'g', 15) + " kPa");
    }
};

QTEST_MAIN(MoleculeAnimationTest)
#include "molecule_animation_test.moc"
