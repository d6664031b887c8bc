// A pupil's page step on a slider, from the mouse click to the end of the repaint that the
// program's own invalidation asks of Qt, beside what Qt must do for the same visible change
// (a bare slider and line edits whose texts change) and beside a bare slider that draws the
// same ticks; and repaints of the window with many circles and with none.
#include <QtTest>

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSet>
#include <QStyleFactory>

#include <cstdio>
#include <optional>
#include <vector>

#include "constants.h"
#include "large_readouts.h"
#include "large_readouts_window.h"
#include "page_steps.h"
#include "paint_area.h"
#include "view_fixture.h"
#include "view_zoom.h"

using namespace kinetra;

namespace {

// A trace of gas 1 too small for one circle: the box shows the overflow picture.
constexpr GasState kNoGas{50.0, KilopascalsPerAtmosphere, ZeroCelsius, 0.004, 0.0, 0.004};

int CirclesShown(const TfGases& g) {
    int shown = 0;
    for (const auto* list : {&g.Molecules1(), &g.Molecules2()})
        for (const auto& circle : *list) shown += circle->Visible;
    return shown;
}

}  // namespace

class ViewBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareToolkit(); }
    void cleanup() { p_.reset(); }

    void sliderStep_data() { lawRows(); }
    void sliderStep();
    void bareSliderStep_data() { lawRows(); }
    void bareSliderStep();
    void tickSliderStep_data() { lawRows(); }
    void tickSliderStep();
    // The same page step with View › Large Read-outs open at its own place and size, for the
    // circles that the sliders reach.
    void largeReadoutsStep_data() { lawRows(false); }
    void largeReadoutsStep();
    void repaint_data();
    void repaint();
    // At 200 %, on a screen that holds the window whole (scripts/bench gives one): a page step
    // with 1000 circles, and a repaint of the whole window at that zoom.
    void zoomedStep_data() { zoomedRow(); }
    void zoomedStep();
    void zoomedRepaint_data() { zoomedRow(); }
    void zoomedRepaint();

private:
    // Each law's row with 100, 357 and, with stress, 1000 circles.
    void lawRows(bool stress = true);
    static void zoomedRow() {
        QTest::addColumn<int>("percent");
        QTest::newRow("rbBoyle tbVolume, 1000 circles") << 200;
    }
    // The program after start-up with the gas given, redrawn through tbVolume under the
    // ideal gas law, and then the law chosen.
    void start(const GasState& gas, const char* law);
    // The program of the current row, started, and its slider of that row.
    QSlider* startRow();
    // Clicks the track beside the handle, then lets Qt repaint what was invalidated.
    static void step(QSlider* slider, bool up);
    // Page steps down and up again, warm first, then one iteration of a step each way.
    static void measureSteps(QSlider* slider);
    // Prints the pixels that one page step each way repaints, as a CSV line for the report.
    static void reportArea(QWidget& window, QSlider* slider);
    // A bare slider of the program's slider's place, range and steps, alone in a window of the
    // main window's size under the plain Fusion style, stepped as the program's: with the
    // program's ticks, or without them and with line edits that change as the read-outs do.
    void floorStep(bool ticks);
    // The program with 1000 circles under Boyle's law, every window at the row's zoom; false
    // when the screen cannot hold the main window whole at that zoom.
    bool startZoomed();

    std::optional<RunningProgram> p_;
};

void ViewBench::lawRows(bool stress) {
    QTest::addColumn<QString>("law");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("circles");
    for (int circles : {100, 357, 1000}) {
        if (circles == 1000 && !stress) continue;
        for (const auto& row : kLawSliders) {
            if (circles == 1000 && !StepsWithThousandCircles(row[0])) continue;
            QTest::addRow("%s %s, %d circles", row[0], row[1], circles)
                << row[0] << row[1] << circles;
        }
    }
}

void ViewBench::start(const GasState& gas, const char* law) {
    p_.emplace();
    QVERIFY(p_->exposed());
    SetGasAndLaw(*p_, gas, law);
}

void ViewBench::step(QSlider* slider, bool up) {
    QTest::mouseClick(slider, Qt::LeftButton, {}, BesideHandle(*slider, up));
    QCoreApplication::processEvents();
}

void ViewBench::measureSteps(QSlider* w) {
    // The first steps fill the toolkit's caches; the measured ones find them warm.
    const int before = w->value();
    step(w, false);
    QVERIFY2(w->value() != before, "the click missed the track");
    step(w, true);
    // One iteration is a page step down and one back up, so half of it is one step.
    QBENCHMARK {
        step(w, false);
        step(w, true);
    }
}

void ViewBench::reportArea(QWidget& window, QSlider* w) {
    PaintArea area(window);
    long long most = 0;
    for (bool up : {false, true}) {
        area.Clear();
        step(w, up);
        most = std::max(most, area.Pixels());
    }
    // QTest runs a benchmark function again for each median sample; one line is enough.
    static QSet<QString> printed;
    const QString what = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(' ') +
                         QString::fromLatin1(QTest::currentDataTag());
    if (printed.contains(what)) return;
    printed.insert(what);
    std::printf("\"area\",\"%s\",\"%s\",%lld\n", QTest::currentTestFunction(),
                QTest::currentDataTag(), most);
    std::fflush(stdout);
}

QSlider* ViewBench::startRow() {
    QFETCH(QString, law);
    QFETCH(QString, slider);
    QFETCH(int, circles);
    start(circles == 1000 ? kThousandCircles : circles == 357 ? kSliderEnds : StandardState,
          law.toLatin1().constData());
    if (CirclesShown(p_->gases()) != circles) return nullptr;
    auto* w = p_->widget<QSlider>(slider.toStdString());
    return w && w->isEnabled() ? w : nullptr;
}

void ViewBench::sliderStep() {
    QSlider* w = startRow();
    QVERIFY(w);
    measureSteps(w);
    reportArea(p_->window(), w);
}

void ViewBench::largeReadoutsStep() {
    QSlider* w = startRow();
    QVERIFY(w);
    TfLargeReadouts& large = p_->view->FormOf<TfLargeReadouts>();
    p_->dispatch([&large] { large.mViewLargeReadouts.Click(); });
    auto& window = p_->view->ViewOf<LargeReadoutsView>();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    measureSteps(w);
}

// The floor: what Qt does for the same visible change as the program's page step.
void ViewBench::bareSliderStep() { floorStep(false); }

// For comparison: the bare slider drawing the program's ticks, some 700 lines at a repaint.
void ViewBench::tickSliderStep() { floorStep(true); }

void ViewBench::floorStep(bool ticks) {
    QSlider* program = startRow();
    QVERIFY(program);
    const int value = program->value();
    // The read-outs that a page step down changes, with their texts before and after it.
    struct Readout {
        QLineEdit* shown;
        QString before, after;
    };
    std::vector<Readout> changed;
    if (!ticks) {
        const QList<QLineEdit*> readouts = p_->window().findChildren<QLineEdit*>();
        for (QLineEdit* e : readouts) changed.push_back({e, e->text(), {}});
        step(program, false);
        std::erase_if(changed, [](Readout& r) {
            r.after = r.shown->text();
            return r.after == r.before;
        });
        QVERIFY(!changed.empty());
    }
    QMainWindow window;
    window.resize(p_->window().size());
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    window.menuBar()->setFixedHeight(MainWindowView::kMenuBarHeight);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    auto* w = new QSlider(Qt::Horizontal, client);
    w->setStyle(fusion.get());
    w->setGeometry(program->geometry());
    w->setRange(program->minimum(), program->maximum());
    w->setValue(value);
    w->setSingleStep(program->singleStep());
    w->setPageStep(program->pageStep());
    if (ticks) {
        w->setTickPosition(program->tickPosition());
        w->setTickInterval(program->tickInterval());
    }
    // Line edits of the read-outs' places, fonts and alignment, showing what the read-outs
    // show at the slider's two positions.
    std::vector<std::pair<QLineEdit*, Readout>> edits;
    for (const Readout& r : changed) {
        auto* e = new QLineEdit(r.before, client);
        e->setStyle(fusion.get());
        e->setGeometry(r.shown->geometry());
        e->setFont(r.shown->font());
        e->setAlignment(r.shown->alignment());
        e->setReadOnly(true);
        edits.emplace_back(e, r);
    }
    QObject::connect(w, &QSlider::valueChanged, w, [&edits, value](int now) {
        for (auto& [e, r] : edits) e->setText(now == value ? r.before : r.after);
    });
    p_.reset();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    measureSteps(w);
    reportArea(window, w);
}

void ViewBench::repaint_data() {
    QTest::addColumn<bool>("thousand");
    QTest::newRow("1000 circles") << true;
    QTest::newRow("no circles") << false;
}

void ViewBench::repaint() {
    QFETCH(bool, thousand);
    start(thousand ? kThousandCircles : kNoGas, "rbIdeal");
    QCOMPARE(CirclesShown(p_->gases()), thousand ? 1000 : 0);
    QCOMPARE(p_->gases().imVOverflow.Visible, !thousand);
    p_->window().repaint();
    QBENCHMARK { p_->window().repaint(); }
}

bool ViewBench::startZoomed() {
    QFETCH(int, percent);
    // A smaller screen would cut the window, and so the work measured; the offscreen
    // platform's frame takes 2 pixels on each side.
    const QSize window = Zoom(percent).Size(QSize(1150, 770));
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (room.width() < window.width() + 4 || room.height() < window.height() + 4) return false;
    start(kThousandCircles, "rbBoyle");
    p_->view->WindowZoom().Set(Zoom(percent));
    QCoreApplication::processEvents();
    return p_->window().size() == window && CirclesShown(p_->gases()) == 1000;
}

void ViewBench::zoomedStep() {
    if (!startZoomed()) QSKIP("needs a screen that holds the window at 200 %");
    auto* w = p_->widget<QSlider>("tbVolume");
    QVERIFY(w && w->isEnabled());
    measureSteps(w);
    reportArea(p_->window(), w);
}

void ViewBench::zoomedRepaint() {
    if (!startZoomed()) QSKIP("needs a screen that holds the window at 200 %");
    p_->window().repaint();
    QBENCHMARK { p_->window().repaint(); }
}

int main(int argc, char** argv) {
    QApplication toolkit(argc, argv);
    QuietOffscreenWarnings();
    ViewBench bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "view_bench.moc"
