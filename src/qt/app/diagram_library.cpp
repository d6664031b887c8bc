// Finding and loading the diagram library, once, at the diagram's first showing.
#include "diagram_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "diagram_entry.h"
#include "speed_chart_entry.h"
#include "translation.h"
#include "view.h"

namespace kinetra {

namespace {

// %1 is the loader's reason, which names the library.
constexpr const char* kNotLoaded = QT_TRANSLATE_NOOP("Kinetra", "The diagram could not be opened: %1");
constexpr const char* kSpeedsNotLoaded =
    QT_TRANSLATE_NOOP("Kinetra", "The speed chart could not be opened: %1");

// The function named name of the library linked with the program or loaded by it; loaded
// libraries stay loaded, and a second dlopen finds the library already there.
void* EntryNamed(const char* name, const char* notLoaded) {
    // A program linked with the library (the tests are) has the entry at hand.
    void* found = dlsym(RTLD_DEFAULT, name);
    if (found) return found;
    const QString path = DiagramLibraryPath();
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library) found = dlsym(library, name);
    if (!found) {
        const char* error = dlerror();
        const QString reason = error ? QString::fromLocal8Bit(error) : path;
        throw std::runtime_error(
            QCoreApplication::translate(kTextContext, notLoaded).arg(reason).toStdString());
    }
    return found;
}

DiagramEntry Entry() {
    static DiagramEntry entry = nullptr;
    if (!entry) entry = reinterpret_cast<DiagramEntry>(EntryNamed(kDiagramEntry, kNotLoaded));
    return entry;
}

}  // namespace

QString DiagramLibraryPath() {
    // The library's place relative to the program's, the same in the build and installed.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(KINETRA_DIAGRAM_LIBRARY));
}

std::unique_ptr<View> NewDiagramWindowView(TfDiagram& form, const TfGases& gases,
                                           const TfMeasurements& measurements,
                                           Dispatcher& dispatcher) {
    return std::unique_ptr<View>(Entry()(form, gases, measurements, dispatcher));
}

std::unique_ptr<View> NewSpeedChartView(TfSpeeds& form, const TfGases& gases,
                                        const MoleculeMotion& motion, std::function<bool()> moving,
                                        Dispatcher& dispatcher) {
    static SpeedChartEntry entry = nullptr;
    if (!entry) entry = reinterpret_cast<SpeedChartEntry>(EntryNamed(kSpeedChartEntry, kSpeedsNotLoaded));
    return std::unique_ptr<View>(entry(form, gases, motion, std::move(moving), dispatcher));
}

}  // namespace kinetra
