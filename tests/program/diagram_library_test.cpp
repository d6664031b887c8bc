// Built like the program, without the diagram library: the start loads neither the library
// nor Qt Charts, and the diagram's first showing loads both from the library's own place.
#include <QtTest>

#include <dlfcn.h>

#include <QAction>
#include <QFile>

#include "app_view.h"
#include "diagram.h"
#include "diagram_library.h"
#include "qt/view_fixture.h"

namespace {

// Whether the shared library of that name or path is loaded, without loading it.
bool Loaded(const QString& library) {
    void* handle = dlopen(QFile::encodeName(library).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

QWidget* DiagramWindow(const ViewFixture& f) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QString::fromStdString(f.diagram().Name)) return w;
    }
    return nullptr;
}

}  // namespace

class DiagramLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kinetra::PrepareToolkit(); }
    void loadedAtTheFirstShowing();
};

void DiagramLibraryTest::loadedAtTheFirstShowing() {
    const QString library = kinetra::DiagramLibraryPath();
    const QString charts = QStringLiteral("libQt6Charts.so.6");
    QVERIFY2(QFile::exists(library), qPrintable(library));
    ViewFixture f;
    QVERIFY(f.showMain());
    QVERIFY(!Loaded(library));
    QVERIFY(!Loaded(charts));
    QCOMPARE(DiagramWindow(f), nullptr);

    f.mainWindow()->findChild<QAction*>("mViewDiagram")->trigger();
    QVERIFY(Loaded(library));
    QVERIFY(Loaded(charts));
    QWidget* diagram = DiagramWindow(f);
    QVERIFY(diagram);
    QVERIFY(QTest::qWaitForWindowExposed(diagram));
    QVERIFY(f.diagram().Visible);
}

QTEST_MAIN(DiagramLibraryTest)
#include "diagram_library_test.moc"
