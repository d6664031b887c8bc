// The zoom through the real widgets: every control, font and painted shape at the designed
// place times the zoom, nothing overlapping or cut, the other windows following, and nothing
// of the lesson changed by a zoom.
#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <array>

#include "about_notice.h"
#include "canvas.h"
#include "help_window.h"
#include "random_source.h"
#include "scrolled_client.h"
#include "text_fits.h"
#include "view_test.h"
#include "view_zoom.h"

using kinetra::Zoom;

namespace {

bool IsPainted(const kinetra::Control& c) {
    return c.Kind() == kinetra::ControlKind::Shape || c.Kind() == kinetra::ControlKind::Image;
}

// Everything of the lesson that a zoom must leave as it was.
struct Lesson {
    std::array<double, 6> gas;
    std::vector<int> positions;
    std::vector<std::string> texts;
    bool operator==(const Lesson&) const = default;
};

Lesson LessonOf(const kinetra::TfGases& g) {
    const kinetra::GasState& s = g.State();
    Lesson l{{s.Volume, s.Pressure, s.Temperature, s.Quantity1, s.Quantity2, s.Quantity}, {}, {}};
    for (const kinetra::TrackBar* tb : {&g.tbVolume, &g.tbPressure, &g.tbTemperature, &g.tbGas1,
                                        &g.tbGas2}) {
        l.positions.push_back(tb->Position());
    }
    for (const kinetra::Control* c : g.Controls()) {
        if (c->Kind() == kinetra::ControlKind::Edit)
            l.texts.push_back(static_cast<const kinetra::Edit*>(c)->Text);
    }
    return l;
}

// What a program's windows show once built: each widget of the main window's client area and
// the notice by name, with its place, font and picture. The main window's own size and place
// are the start's, which keeps them on the screen.
struct Shown {
    QString name;
    QRect place;
    QFont font;
    QImage picture;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> ShownWidgets(kinetra::AppView& view) {
    // The box's circles from the same draws in either program.
    kinetra::RandSeed(1);
    view.Dispatch([] { kinetra::fGases->mFileReset.Click(); });
    std::vector<Shown> shown;
    QWidget& notice = view.Notice();
    shown.push_back({notice.objectName(), notice.rect(), notice.font(), notice.grab().toImage()});
    for (QWidget* window : {view.MainWindow().Client(), &notice}) {
        for (QWidget* w : window->findChildren<QWidget*>())
            shown.push_back({w->objectName(), w->geometry(), w->font(), w->grab().toImage()});
    }
    return shown;
}

}  // namespace

class ViewZoomTest : public ViewTest {
    Q_OBJECT

private slots:
    void controls_data() {
        zoomRows();
        QTest::newRow("actual size") << 100;
    }
    void controls();
    void painted_data() { zoomRows(); }
    void painted();
    void otherWindows_data() { zoomRows(); }
    void otherWindows();
    void backToActualSize();
    void builtAtZoom_data();
    void builtAtZoom();
    void midLesson();
    void fitAndFullScreen();

private:
    void zoomRows();
    void zoomTo(int percent) { f->view->WindowZoom().Set(Zoom(percent)); }
    QImage paint() const {
        return f->view->MainWindow().PaintArea()->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }
};

void ViewZoomTest::zoomRows() {
    QTest::addColumn<int>("percent");
    for (int percent : {50, 75, 150, 200, 300}) QTest::addRow("%d %%", percent) << percent;
}

// Each control at its designed rectangle times the zoom, in its font times the zoom; the
// captions that size themselves do so from there; no two overlap and all lie in the window.
void ViewZoomTest::controls() {
    QFETCH(int, percent);
    const Lesson before = LessonOf(f->gases());
    zoomTo(percent);
    const Zoom zoom(percent);

    std::vector<std::pair<QString, QRect>> placed;
    for (const kinetra::Control* c : f->gases().Controls()) {
        if (IsPainted(*c)) continue;
        const QString name = QString::fromStdString(c->Name);
        QWidget* w = f->widget(c->Name.c_str());
        QVERIFY2(w, qPrintable(name));
        const QRect designed = zoom.Rect(c->Left, c->Top, c->Width, c->Height);
        const QRect r = w->geometry();
        const bool sizesItself = qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) ||
                                 qobject_cast<QComboBox*>(w);
        if (sizesItself) {
            QCOMPARE(r.top(), designed.top());
            QCOMPARE(r.height(), designed.height());
            if (qobject_cast<QComboBox*>(w)) {
                QCOMPARE(r.right(), designed.right());
            } else {
                QCOMPARE(r.left(), designed.left());
            }
            QVERIFY2(r.width() >= designed.width(), qPrintable(name));
            if (auto* list = qobject_cast<QComboBox*>(w)) {
                QVERIFY2(ItemsFit(*list), qPrintable(name));
            } else {
                QVERIFY2(w->sizeHint().width() <= r.width(), qPrintable(name));
            }
            QVERIFY2(w->fontMetrics().height() <= r.height(), qPrintable(name));
        } else if (qobject_cast<QLineEdit*>(w)) {
            // A read-out whose text needs more room at this zoom grows to the left.
            QCOMPARE(r.right(), designed.right());
            QCOMPARE(r.top(), designed.top());
            QCOMPARE(r.height(), designed.height());
            QVERIFY2(r.width() >= designed.width(), qPrintable(name));
        } else {
            QCOMPARE(r, designed);
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < r.width(), qPrintable(name));
        }
        // The read-outs of the start show every digit, as they do at actual size.
        if (auto* e = qobject_cast<QLineEdit*>(w)) QVERIFY2(TextFits(*e), qPrintable(name));
        // The font at the zoom; a caption or a read-out that would outgrow its place narrows
        // it a little.
        if (c->FontHeight != 0) {
            const int pixels = zoom.FontPixels(-c->FontHeight);
            QVERIFY2(w->font().pixelSize() <= pixels, qPrintable(name));
            QVERIFY2(w->font().pixelSize() >= pixels * 4 / 5, qPrintable(name));
            const bool narrows = qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) ||
                                 qobject_cast<QLineEdit*>(w);
            if (!narrows) QCOMPARE(w->font().pixelSize(), pixels);
        }
        placed.emplace_back(name, r);
    }
    const QRect client(QPoint(0, 0), zoom.Size(QSize(1150, 745)));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        QVERIFY2(client.contains(placed[i].second), qPrintable(placed[i].first));
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            QVERIFY2(!placed[i].second.intersects(placed[j].second),
                     qPrintable(placed[i].first + " overlaps " + placed[j].first));
        }
    }
    QCOMPARE(static_cast<QMainWindow*>(f->mainWindow())->menuBar()->height(), zoom.Length(25));
    // The window takes the designed size at the zoom, within its screen, and where only its
    // width is cut, the height of the scroll bar below; a zoom that changes nothing leaves it
    // as it was.
    const QSize screen = f->mainWindow()->screen()->availableGeometry().size();
    const QSize whole = zoom.Size(QSize(1150, 770));
    QSize expected = percent == 100 ? QSize(1150, 770) : whole.boundedTo(screen);
    if (expected.width() < whole.width() && expected.height() == whole.height()) {
        expected.rheight() = std::min(screen.height(),
                                      whole.height() + f->view->MainWindow().Scroll()->BarExtent());
    }
    QCOMPARE(f->mainWindow()->size(), expected);
    QVERIFY(LessonOf(f->gases()) == before);
}

void ViewZoomTest::painted() {
    QFETCH(int, percent);
    zoomTo(percent);
    const Zoom zoom(percent);
    const QImage image = paint();
    QCOMPARE(image.size(), zoom.Size(QSize(1150, 745)));
    const QColor background = f->view->MainWindow().PaintArea()->palette().color(QPalette::Window);

    // The thermometer at standard conditions: its frame from (696, 20), 25 × 250, and the
    // silver bar over its lowest 50 pixels.
    const QRect frame = zoom.Rect(696, 20, 25, 250), bar = zoom.Rect(696, 220, 25, 50);
    QCOMPARE(image.pixelColor(frame.topLeft()), QColor(Qt::black));
    QCOMPARE(image.pixelColor(frame.left() - 1, frame.top() + 5), background);
    QCOMPARE(image.pixelColor(frame.right(), frame.center().y()), QColor(Qt::black));
    QCOMPARE(image.pixelColor(frame.right() + 1, frame.center().y()), background);
    QCOMPARE(image.pixelColor(frame.center().x(), bar.top() - 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(bar.center()), QColor(192, 192, 192));
    QCOMPARE(image.pixelColor(frame.center().x(), frame.bottom()), QColor(Qt::black));

    // The newest circle lies above all others: its centre in its gas's colour, its outline
    // black, at the mapped corner.
    const kinetra::TfGases& g = f->gases();
    const kinetra::Shape* newest = nullptr;
    for (const auto* list : {&g.Molecules1(), &g.Molecules2()})
        for (const auto& c : *list)
            if (!newest || c->Serial > newest->Serial) newest = c.get();
    QVERIFY(newest);
    const QRect circle(zoom.Point(newest->Left, newest->Top),
                       zoom.Size(QSize(newest->Width, newest->Height)));
    QCOMPARE(image.pixelColor(circle.center()), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor(circle.center().x(), circle.top()), QColor(Qt::black));

    // The overflow picture fills its mapped place and nothing beside it.
    kinetra::TfGases& gases = f->gases();
    f->dispatch([&gases] {
        for (const auto& c : gases.Molecules1()) c->Visible = false;
        for (const auto& c : gases.Molecules2()) c->Visible = false;
        gases.imVOverflow.Visible = true;
    });
    const QImage overflow = paint();
    const QRect picture = zoom.Rect(291, 91, 128, 128);
    QCOMPARE(overflow.pixelColor(picture.center()).red(), overflow.pixelColor(picture.center()).red());
    QVERIFY(overflow.pixelColor(picture.center()) != background);
    QVERIFY(overflow.pixelColor(picture.center()).red() > 150);
    QCOMPARE(overflow.pixelColor(picture.left() - 1, picture.center().y()), background);
    QCOMPARE(overflow.pixelColor(picture.right() + 1, picture.center().y()), background);
}

// The help window and the notice: their size, the help text's font and the Close button.
void ViewZoomTest::otherWindows() {
    QFETCH(int, percent);
    zoomTo(percent);
    const Zoom zoom(percent);
    kinetra::HelpWindowView& help = f->view->HelpWindow();
    QCOMPARE(help.size(),
             zoom.Size(QSize(1042, 589)).boundedTo(help.screen()->availableGeometry().size()));
    QCOMPARE(help.findChild<QWidget*>("memoHelp")->geometry(), zoom.Rect(14, 10, 1014, 510));
    QCOMPARE(help.findChild<QWidget*>("memoHelp")->font().pixelSize(), zoom.FontPixels(15));
    auto* close = help.findChild<QPushButton*>("btClose");
    QCOMPARE(close->geometry(), zoom.Rect(934, 544, 94, 31));
    QVERIFY(close->fontMetrics().horizontalAdvance(close->text()) < close->width());

    kinetra::AboutNotice& notice = f->view->Notice();
    QCOMPARE(notice.size(), zoom.Size(QSize(325, 110)));
    auto* title = notice.findChild<QLabel*>("title");
    QVERIFY(title->sizeHint().height() <= title->height());
    QVERIFY(notice.geometry().contains(notice.findChild<QLabel*>("text")->geometry()));
}

// Back at actual size every control and the canvas are where and as large as they were
// built, in their fonts.
void ViewZoomTest::backToActualSize() {
    std::vector<std::pair<QRect, QFont>> built;
    const QList<QWidget*> widgets =
        f->view->MainWindow().Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : widgets) built.emplace_back(w->geometry(), w->font());
    const QFont font = QApplication::font();
    for (int percent : {300, 50, 130, 100}) zoomTo(percent);
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QCOMPARE(widgets[i]->geometry(), built[std::size_t(i)].first);
        QCOMPARE(widgets[i]->font(), built[std::size_t(i)].second);
    }
    QCOMPARE(QApplication::font(), font);
}

// A start at a zoom builds its windows at once at that zoom: each widget in its place and font
// and every pixel as in windows built at actual size and then zoomed.
void ViewZoomTest::builtAtZoom_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("88 %, a 1024 × 768 screen's fit") << 88;
    QTest::newRow("69 %, captions narrowed the most") << 69;
    QTest::newRow("150 %") << 150;
}

void ViewZoomTest::builtAtZoom() {
    QFETCH(int, percent);
    zoomTo(percent);
    QVERIFY(f->showMain());
    const std::vector<Shown> zoomed = ShownWidgets(*f->view);
    f.reset();
    f.emplace(kinetra::StartOptions::AtZoom(percent));
    QCOMPARE(f->view->WindowZoom().Current(), Zoom(percent));
    QVERIFY(f->showMain());
    const std::vector<Shown> built = ShownWidgets(*f->view);
    QCOMPARE(built.size(), zoomed.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        QCOMPARE(built[i].name, zoomed[i].name);
        QVERIFY2(built[i] == zoomed[i], qPrintable(built[i].name));
    }
}

// In the middle of a lesson: the menu's Zoom In, its keys and Ctrl with the wheel change the
// size only; the values, the sliders and the focus stay.
void ViewZoomTest::midLesson() {
    QVERIFY(f->showMain());
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] { g.rbBoyle.SetChecked(true); });
    f->dispatch([&g] { g.tbVolume.SetPosition(g.tbVolume.Position() + g.tbVolume.PageSize); });
    QApplication::setActiveWindow(f->mainWindow());
    auto* volume = f->widget<QSlider>("tbVolume");
    volume->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), volume);
    const Lesson before = LessonOf(g);
    kinetra::ViewZoom& zoom = f->view->WindowZoom();

    f->mainWindow()->findChild<QAction*>("mViewZoomIn")->trigger();
    QCOMPARE(zoom.Current().Percent(), 110);
    QTest::keyClick(volume, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(zoom.Current().Percent(), 120);
    QTest::keyClick(volume, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(zoom.Current().Percent(), 110);

    // Ctrl with the wheel over a slider zooms: the slider itself would page.
    const QPoint centre = volume->rect().center();
    QWheelEvent up(centre, volume->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(volume, &up);
    QCOMPARE(zoom.Current().Percent(), 120);
    QTest::keyClick(volume, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(zoom.Current().Percent(), 100);

    QCOMPARE(QApplication::focusWidget(), volume);
    QVERIFY(LessonOf(g) == before);
    QCOMPARE(volume->value(), g.tbVolume.Position());
}

// On the 800 × 800 test screen: Fit to Screen takes the largest zoom at which the framed
// window fits; Full Screen fills the screen, zooms the content to fit and centres it, and
// Escape goes back to the zoom before.
void ViewZoomTest::fitAndFullScreen() {
    QVERIFY(f->showMain());
    QApplication::setActiveWindow(f->mainWindow());
    kinetra::ViewZoom& zoom = f->view->WindowZoom();
    auto* main = static_cast<QMainWindow*>(f->mainWindow());
    const QRect area = main->screen()->availableGeometry();
    QCOMPARE(area.size(), QSize(800, 800));

    // The View menu's line tells the zoom that each command leaves, and cannot be chosen.
    auto* present = main->findChild<QAction*>("mViewZoom");
    QVERIFY(!present->isEnabled());
    QCOMPARE(present->text(), QStringLiteral("Zoom: 100 %"));

    main->findChild<QAction*>("mViewFitToScreen")->trigger();
    QCOMPARE(zoom.Current().Percent(), 69);  // 1150 × 69 % = 794 pixels, with its frame 798
    QTRY_VERIFY(area.contains(main->frameGeometry()));
    QCOMPARE(present->text(), QStringLiteral("Zoom: 69 %"));

    main->findChild<QAction*>("mViewZoomIn")->trigger();
    QCOMPARE(zoom.Current().Percent(), 70);
    QCOMPARE(present->text(), QStringLiteral("Zoom: 70 %"));
    auto* fullScreen = main->findChild<QAction*>("mViewFullScreen");
    fullScreen->trigger();
    QVERIFY(fullScreen->isChecked());
    QTRY_COMPARE(main->geometry(), main->screen()->geometry());
    // The whole screen without a frame: 794 × 531 with the menu bar.
    QCOMPARE(zoom.Current().Percent(), 69);
    const int menuBar = Zoom(69).Length(25);
    QCOMPARE(main->menuBar()->height(), menuBar);
    QCOMPARE(present->text(), QStringLiteral("Zoom: 69 %"));
    // 794 × 514 pixels of content, centred in the 800 × 783 below the menu bar.
    const Zoom centred(69, QPoint((800 - 794) / 2, (800 - menuBar - 514) / 2));
    QTRY_COMPARE(f->view->MainWindow().PaintArea()->geometry(), centred.Rect(0, 0, 1150, 745));
    QCOMPARE(f->widget("btCalc")->geometry(), centred.Rect(1044, 704, 94, 31));

    QTest::keyClick(f->widget("tbVolume"), Qt::Key_Escape);
    QVERIFY(!fullScreen->isChecked());
    QTRY_VERIFY(!main->isFullScreen());
    QCOMPARE(zoom.Current().Percent(), 70);
    QCOMPARE(present->text(), QStringLiteral("Zoom: 70 %"));
    QCOMPARE(f->view->MainWindow().PaintArea()->geometry(), Zoom(70).Rect(0, 0, 1150, 745));
    QCOMPARE(f->widget("btCalc")->geometry(), Zoom(70).Rect(1044, 704, 94, 31));
}

QTEST_MAIN(ViewZoomTest)
#include "view_zoom_test.moc"
