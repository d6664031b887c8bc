// Reading the compiled-in pictures; a missing file gives an empty icon or picture.
#include "artwork.h"

#include <QFile>
#include <QString>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void InitKinetraResources() { Q_INIT_RESOURCE(kinetra); }

namespace kinetra {

void InitArtwork() { InitKinetraResources(); }

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral(":/kinetra/icon-%1.png").arg(size);
        if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
    }
    return icon;
}

QPixmap PictureNamed(const std::string& name) {
    QPixmap picture;
    picture.load(QStringLiteral(":/kinetra/%1.png").arg(QString::fromStdString(name)));
    return picture;
}

}  // namespace kinetra
