// The moving molecules' cost: one frame with 100 and with 1000 circles, and a pupil's page
// step with motion off and on, all in one run so that the figures compare.
#include <QtTest>

#include <optional>

#include "canvas.h"
#include "molecule_animation.h"
#include "page_steps.h"
#include "view_fixture.h"

using namespace kinetra;

class MotionBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareToolkit();
        QuietOffscreenWarnings();
    }
    void cleanup() { p_.reset(); }

    void frame_data() { circleRows(); }
    void frame();
    void pageStep_data();
    void pageStep();

private:
    static void circleRows() {
        QTest::addColumn<bool>("thousand");
        QTest::newRow("100 circles") << false;
        QTest::newRow("1000 circles") << true;
    }
    // The program under Boyle's law with 100 or 1000 circles, motion on or off. The timer's
    // own frames are held, so that a measured step holds no frame that merely fell into it.
    MoleculeAnimation& start(bool thousand, bool moving);
    static void step(QSlider* slider, bool up) {
        QTest::mouseClick(slider, Qt::LeftButton, {}, BesideHandle(*slider, up));
        QCoreApplication::processEvents();
    }

    std::optional<RunningProgram> p_;
};

MoleculeAnimation& MotionBench::start(bool thousand, bool moving) {
    p_.emplace();
    if (!p_->exposed()) qWarning("the main window is not on screen");
    SetGasAndLaw(*p_, thousand ? kThousandCircles : StandardState, "rbBoyle");
    MoleculeAnimation& a = static_cast<MainWindowView&>(p_->window()).Animation();
    a.HoldFrames(true);
    a.SetOn(moving);
    QCoreApplication::processEvents();
    return a;
}

void MotionBench::frame() {
    QFETCH(bool, thousand);
    MoleculeAnimation& a = start(thousand, true);
    QCOMPARE(a.Motion().Molecules().size(), std::size_t(thousand ? 1000 : 100));
    // A frame at sixty a second: the molecules moved on, the box and the bar repainted.
    a.Frame(1.0 / 60.0);
    QCoreApplication::processEvents();
    QBENCHMARK {
        a.Frame(1.0 / 60.0);
        QCoreApplication::processEvents();
    }
}

void MotionBench::pageStep_data() {
    QTest::addColumn<bool>("thousand");
    QTest::addColumn<bool>("moving");
    for (bool thousand : {false, true}) {
        for (bool moving : {false, true}) {
            QTest::addRow("%d circles, motion %s", thousand ? 1000 : 100, moving ? "on" : "off")
                << thousand << moving;
        }
    }
}

// One iteration is a page step down on tbVolume and one back up.
void MotionBench::pageStep() {
    QFETCH(bool, thousand);
    QFETCH(bool, moving);
    start(thousand, moving);
    auto* w = p_->widget<QSlider>("tbVolume");
    QVERIFY(w && w->isEnabled());
    step(w, false);
    step(w, true);
    QBENCHMARK {
        step(w, false);
        step(w, true);
    }
}

QTEST_MAIN(MotionBench)
#include "motion_bench.moc"
