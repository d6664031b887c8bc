// View › Arrange Windows on the screens that schools use, with every window of the View menu
// open: none covers another, all lie inside the screen's free area, nothing is cut, and the
// zoom is the largest that allows it. Then the arrangement at a window's first showing, and
// what the user places or sizes by hand. Each run has one offscreen screen, named by the row
// that CTest picks on the command line.
#include <QtTest>

#include <QComboBox>
#include <QAbstractAxis>
#include <QChart>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "diagram_canvas.h"
#include "diagram_window.h"
#include "large_readouts.h"
#include "measurements_window.h"
#include "speed_chart_window.h"
#include "speeds.h"
#include "text_fits.h"
#include "view_fixture.h"
#include "view_zoom.h"
#include "translation.h"

using namespace kinetra;

class ArrangedWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareToolkit(); }
    void arranged_data();
    void arranged();
    void firstShowingAndHandSizes();
};

namespace {

// The windows of the View menu, each opened from its menu item as the user opens it, with
// three rows recorded under Boyle's law for the diagram and the table to show.
void OpenAll(ViewFixture& f) {
    TfGases& g = f.gases();
    TfMeasurements& m = f.measurements();
    f.dispatch([&g, &m] {
        g.rbBoyle.SetChecked(true);
        for (int position : {150, 450, 600}) {
            g.tbVolume.SetPosition(position);
            m.btRecordClick();
        }
    });
    // Every item of the logic's View menu opens a window; the zoom's commands are the view's.
    for (const MenuItem* item : g.mView.Items) {
        f.mainWindow()->findChild<QAction*>(ToQString(item->Name))->trigger();
    }
}

// The program's top-level windows on screen, the main window first.
QList<QWidget*> Shown(const ViewFixture& f) {
    QList<QWidget*> windows{f.mainWindow()};
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != f.mainWindow() && w->isVisible() && w->windowType() == Qt::Window) windows << w;
    }
    return windows;
}

void Arrange(const ViewFixture& f) {
    f.mainWindow()->findChild<QAction*>(QStringLiteral("mViewArrangeWindows"))->trigger();
}

// The other windows' frames at their least size at percent (half the designed size, or what
// their views or layouts ask, whichever is larger), and whether they and the main window
// would fit the area in either direction without covering each other.
bool FitsAt(int percent, const ViewFixture& f, const QList<QWidget*>& windows, const QRect& area) {
    const Zoom zoom(percent);
    const double now = f.view->WindowZoom().Current().Factor();
    const QSize frame = windows[0]->frameGeometry().size() - windows[0]->size();
    const QSize main = zoom.Size(MainWindowView::DesignedGeometry(f.gases()).size()) + frame;
    int widest = 0, highest = 0, widths = 0, heights = 0;
    for (QWidget* w : windows.mid(1)) {
        const Form* form = nullptr;
        for (const Form* candidate : {static_cast<const Form*>(&f.diagram()),
                                      static_cast<const Form*>(&f.measurements()),
                                      static_cast<const Form*>(&f.view->FormOf<TfSpeeds>()),
                                      static_cast<const Form*>(&f.view->FormOf<TfLargeReadouts>())}) {
            if (ToQString(candidate->Name) == w->objectName()) form = candidate;
        }
        const QSize half = form ? QSize(form->ClientWidth / 2, form->ClientHeight / 2) : QSize();
        const QSize asked = (QSizeF(w->minimumSize()) / now).toSize();
        const QSize least = zoom.Size(half.expandedTo(asked).expandedTo(dynamic_cast<View&>(*w).LeastSize())) +
                            (w->frameGeometry().size() - w->size());
        widest = std::max(widest, least.width());
        highest = std::max(highest, least.height());
        widths += least.width();
        heights += least.height();
    }
    const bool beside = main.width() + widest <= area.width() && heights <= area.height() &&
                        main.height() <= area.height();
    const bool below = main.height() + highest <= area.height() && widths <= area.width() &&
                       main.width() <= area.width();
    return beside || below;
}

}  // namespace

void ArrangedWindowsTest::arranged_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void ArrangedWindowsTest::arranged() {
    QFETCH(QSize, screen);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), screen);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ViewFixture f(StartOptions{});
    QVERIFY(f.showMain());
    QTRY_VERIFY(f.mainWindow()->frameGeometry() != f.mainWindow()->geometry());
    OpenAll(f);
    // Moved and zoomed away from the arrangement first, so that the command has work to do.
    f.view->WindowZoom().Set(Zoom(100));
    Arrange(f);

    const QList<QWidget*> windows = Shown(f);
    QCOMPARE(windows.size(), 1 + qsizetype(f.gases().mView.Items.size()));
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QVERIFY(QTest::qWaitForWindowExposed(windows[i]));
        const QRect frame = windows[i]->frameGeometry();
        const QString name = windows[i]->objectName() + ' ' + QDebug::toString(frame);
        QVERIFY2(area.contains(frame), qPrintable(name));
        for (qsizetype j = 0; j < i; ++j) {
            QVERIFY2(!frame.intersects(windows[j]->frameGeometry()),
                     qPrintable(name + " covers " + windows[j]->objectName()));
        }
        // No layout pressed below what it needs to show its parts whole.
        QVERIFY2(windows[i]->width() >= windows[i]->minimumSizeHint().width() &&
                     windows[i]->height() >= windows[i]->minimumSizeHint().height(),
                 qPrintable(name));
    }
    const int percent = f.view->WindowZoom().Current().Percent();
    QVERIFY(percent >= Zoom::kMinPercent);
    QVERIFY2(percent == Zoom::kMaxPercent || !FitsAt(percent + 1, f, windows, area),
             qPrintable(QString::number(percent)));

    // Nothing cut: the main window's read-outs, pick list and button, the table's buttons, the
    // diagram's legend below its plot, and the charts' axes with every label whole.
    for (const char* name : kReadOuts) QVERIFY2(TextFits(*f.widget<QLineEdit>(name)), name);
    QVERIFY(ItemsFit(*f.widget<QComboBox>("cbResult")));
    for (QPushButton* b : f.mainWindow()->findChildren<QPushButton*>()) {
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width(), qPrintable(b->text()));
    }
    QWidget* table = f.view->ViewOf<MeasurementsWindowView>().Window();
    for (QPushButton* b : table->findChildren<QPushButton*>()) {
        const QString caption = QString(b->text()).remove(QLatin1Char('&'));
        QVERIFY2(b->fontMetrics().horizontalAdvance(caption) < b->width(), qPrintable(caption));
        QVERIFY2(b->fontMetrics().height() < b->height(), qPrintable(caption));
    }
    DiagramWindowView& diagram = f.view->ViewOf<DiagramWindowView>();
    QTRY_VERIFY(diagram.Canvas()->Legend().Rect().top() > diagram.Chart()->plotArea().bottom());
    QVERIFY(diagram.Canvas()->Legend().Rect().bottom() <= diagram.Canvas()->height());
    for (QChart* chart : {diagram.Chart(), f.view->ViewOf<SpeedChartView>().Chart()}) {
        for (const QAbstractAxis* axis : chart->axes()) {
            QVERIFY2(!axis->labelsTruncated(), qPrintable(axis->titleText()));
        }
    }
}

// Each first showing arranges the windows, as long as the user leaves them as arranged; a
// window placed and sized by hand keeps that through closing and opening, and the next first
// showing leaves it there; Arrange Windows, asked again, takes every window back, also from
// full screen.
void ArrangedWindowsTest::firstShowingAndHandSizes() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ViewFixture f(StartOptions{});
    QVERIFY(f.showMain());
    QTRY_VERIFY(f.mainWindow()->frameGeometry() != f.mainWindow()->geometry());
    QWidget& main = *f.mainWindow();

    f.dispatch([&f] { f.diagram().Show(); });
    QWidget& diagram = *f.view->ViewOf<DiagramWindowView>().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    QCOMPARE(main.frameGeometry().topLeft(), area.topLeft());
    QVERIFY(!diagram.frameGeometry().intersects(main.frameGeometry()));
    QVERIFY(area.contains(diagram.frameGeometry()));

    f.dispatch([&f] { f.measurements().Show(); });
    QWidget& table = *f.view->ViewOf<MeasurementsWindowView>().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    for (QWidget* w : {&main, &diagram}) QVERIFY(!table.frameGeometry().intersects(w->frameGeometry()));
    const int percent = f.view->WindowZoom().Current().Percent();

    // The user's place and size for the diagram, over the others.
    const QRect chosen(area.left() + 100, area.top() + 80, 500, 350);
    diagram.setGeometry(chosen);
    f.dispatch([&f] { f.diagram().Close(); });
    QVERIFY(diagram.isHidden());
    f.dispatch([&f] { f.diagram().Show(); });
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    QCOMPARE(diagram.geometry(), chosen);

    // The molecule speeds, shown for the first time, leave the user's choice and the zoom.
    main.findChild<QAction*>(QStringLiteral("mViewMoleculeSpeeds"))->trigger();
    const QList<QWidget*> windows = Shown(f);
    QCOMPARE(windows.size(), 4);
    for (QWidget* w : windows) QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(diagram.geometry(), chosen);
    QCOMPARE(f.view->WindowZoom().Current().Percent(), percent);

    // Asked again, even from full screen, the arrangement takes every window back.
    f.dispatch([&f] { f.view->WindowZoom().SetFullScreen(true); });
    QVERIFY(f.view->WindowZoom().FullScreen());
    Arrange(f);
    QVERIFY(!f.view->WindowZoom().FullScreen());
    QTRY_VERIFY(!main.isFullScreen());
    QVERIFY(diagram.geometry() != chosen);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QVERIFY(area.contains(windows[i]->frameGeometry()));
        for (qsizetype j = 0; j < i; ++j) {
            QVERIFY(!windows[i]->frameGeometry().intersects(windows[j]->frameGeometry()));
        }
    }
}

QTEST_MAIN(ArrangedWindowsTest)
#include "arranged_windows_test.moc"
