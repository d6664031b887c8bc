// On a dark desktop: the law statement and the About notice, whose backgrounds are fixed,
// keep readable text and a visible close box; every other widget follows the palette.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

#include <map>
#include <optional>

#include "about_notice.h"
#include "dark_palette.h"
#include "help_window.h"
#include "readable_colours.h"
#include "view_fixture.h"

namespace {

// What a pupil sees in a widget's picture: the colour that fills most of it, and the
// contrast of the pixel that stands out most from it.
struct Picture {
    QColor background;
    double strongestContrast = 1;
};

Picture Look(QWidget* w, QRect area = {}) {
    QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!area.isNull()) image = image.copy(area);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    Picture seen;
    int most = 0;
    for (const auto& [rgb, n] : counts) {
        if (n > most) most = n, seen.background = QColor(rgb);
    }
    for (const auto& [rgb, n] : counts) {
        seen.strongestContrast =
            std::max(seen.strongestContrast, kinetra::ContrastRatio(QColor(rgb), seen.background));
    }
    return seen;
}

// The WCAG's floors: 4.5 for text, 3 for the parts of a control.
constexpr double kText = 4.5, kGraphic = 3.0;

}  // namespace

class DarkDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        kinetra::PrepareToolkit();
        light = QApplication::palette();
    }
    void cleanup() {
        f.reset();
        QApplication::setPalette(light);
    }

    void fixedBackgroundsStayReadable_data();
    void fixedBackgroundsStayReadable();
    void contrastRatio_data();
    void contrastRatio();
    void everythingElseFollowsThePalette_data();
    void everythingElseFollowsThePalette();

private:
    // The program on the desktop the row names: light, dark from the start, or turned dark
    // while it runs.
    void start(const QString& desktop) {
        if (desktop == "dark") QApplication::setPalette(DarkPalette());
        f.emplace();
        QVERIFY(f->showMain());
        if (desktop == "turned dark") {
            // Nothing else pending, so that only the palette's change can update a widget.
            QCoreApplication::processEvents();
            QApplication::setPalette(DarkPalette());
            QCoreApplication::processEvents();  // Qt hands the change on as events
        }
    }

    QPalette light;
    std::optional<ViewFixture> f;
};

void DarkDesktopTest::fixedBackgroundsStayReadable_data() {
    QTest::addColumn<QString>("desktop");
    QTest::newRow("light desktop") << "light";
    QTest::newRow("dark desktop") << "dark";
    QTest::newRow("desktop turned dark while running") << "turned dark";
}

void DarkDesktopTest::fixedBackgroundsStayReadable() {
    QFETCH(QString, desktop);
    start(desktop);

    auto* law = f->widget<QPlainTextEdit>("memoLaw");
    const Picture statement = Look(law->viewport());
    QCOMPARE(statement.background, QColor(255, 251, 240));
    QVERIFY2(statement.strongestContrast >= kText,
             qPrintable(QString::number(statement.strongestContrast)));
    QVERIFY(kinetra::ContrastRatio(law->palette().color(QPalette::Text),
                                   law->palette().color(QPalette::Base)) >= kText);

    f->mainWindow()->findChild<QAction*>("mHelpAbout")->trigger();
    kinetra::AboutNotice& notice = f->view->Notice();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    for (const char* part : {"title", "text"}) {
        const Picture seen = Look(notice.findChild<QLabel*>(part));
        QCOMPARE(seen.background, QColor(255, 255, 220));
        QVERIFY2(seen.strongestContrast >= kText, part);
    }
    // The close box, a square of 14 pixels 8 from the top and the right edge.
    const Picture box = Look(&notice, QRect(kinetra::AboutNotice::kWidth - 22, 8, 14, 14));
    QCOMPARE(box.background, QColor(255, 255, 220));
    QVERIFY2(box.strongestContrast >= kGraphic,
             qPrintable(QString::number(box.strongestContrast)));
}

void DarkDesktopTest::contrastRatio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QColor>("readable");  // the text colour chosen for a as background
    QTest::newRow("black on white, the most there is")
        << QColor(Qt::white) << QColor(Qt::black) << 21.0 << QColor(Qt::black);
    QTest::newRow("the same colour, none") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35)
                                           << 1.0 << QColor(Qt::white);
    // (1.05) / (0.2158605 + 0.05): mid grey sits nearer white's end of the scale.
    QTest::newRow("white on mid grey")
        << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << 1.05 / (0.21586050011389926 + 0.05)
        << QColor(Qt::black);
    QTest::newRow("the notice's pale yellow") << QColor(255, 255, 220) << QColor(Qt::black)
                                              << (0.97947307 + 0.05) / 0.05 << QColor(Qt::black);
}

void DarkDesktopTest::contrastRatio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QFETCH(QColor, readable);
    QVERIFY2(qAbs(kinetra::ContrastRatio(a, b) - ratio) < 1e-4,
             qPrintable(QString::number(kinetra::ContrastRatio(a, b), 'g', 10)));
    QCOMPARE(kinetra::ContrastRatio(b, a), kinetra::ContrastRatio(a, b));
    QCOMPARE(kinetra::ReadableTextOn(a), readable);
}

void DarkDesktopTest::everythingElseFollowsThePalette_data() {
    QTest::addColumn<QString>("desktop");
    QTest::newRow("dark desktop") << "dark";
    QTest::newRow("desktop turned dark while running") << "turned dark";
}

// Every widget of both windows has the desktop's colours, except the law statement with its
// own; the instructions take the window's colours as their background and text.
void DarkDesktopTest::everythingElseFollowsThePalette() {
    QFETCH(QString, desktop);
    start(desktop);
    const QPalette dark = DarkPalette();
    QWidget* law = f->widget("memoLaw");
    QWidget* instructions = f->widget("memoDescription");
    QList<QWidget*> widgets{f->mainWindow(), static_cast<QWidget*>(&f->view->HelpWindow())};
    widgets += f->mainWindow()->findChildren<QWidget*>();
    widgets += f->view->HelpWindow().findChildren<QWidget*>();
    QStringList differ;
    for (QWidget* w : widgets) {
        // isAncestorOf counts the widget itself: the law statement goes, the instructions stay.
        if (law->isAncestorOf(w) || (w != instructions && instructions->isAncestorOf(w))) continue;
        const bool onWindow = w == instructions;
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> roles[] = {
            {QPalette::Window, QPalette::Window},
            {QPalette::WindowText, QPalette::WindowText},
            {QPalette::Base, onWindow ? QPalette::Window : QPalette::Base},
            {QPalette::Text, onWindow ? QPalette::WindowText : QPalette::Text},
            {QPalette::Button, QPalette::Button},
            {QPalette::ButtonText, QPalette::ButtonText},
        };
        for (const auto& [role, desktopRole] : roles) {
            const QPalette::ColorGroup group = w->palette().currentColorGroup();
            if (w->palette().color(group, role) != dark.color(group, desktopRole)) {
                differ << w->objectName() + " " + QVariant::fromValue(role).toString() + " " +
                          w->palette().color(group, role).name();
            }
        }
    }
    QCOMPARE(differ, QStringList{});
}

QTEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
