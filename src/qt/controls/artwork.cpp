// Reading the compiled-in pictures; a missing file gives an empty icon or picture.
#include "artwork.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <map>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void InitKinetraResources() { Q_INIT_RESOURCE(kinetra); }

namespace kinetra {

void InitArtwork() { InitKinetraResources(); }

namespace {

QString IconPath(int size) { return QStringLiteral(":/kinetra/icon-%1.png").arg(size); }

// Decodes a size of the icon only when something first asks for it: QIcon::addFile decodes
// every file at once, which cost more than building the whole main window.
class IconFiles final : public QIconEngine {
public:
    explicit IconFiles(QList<int> sizes) : sizes_(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest image at least as large as asked for, else the largest.
        int chosen = sizes_.last();
        for (int s : sizes_) {
            if (s >= std::max(size.width(), size.height())) {
                chosen = s;
                break;
            }
        }
        QPixmap& image = decoded_[chosen];
        if (image.isNull()) image.load(IconPath(chosen));
        return image.size() == size ? image
                                    : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), sizes_.last()});
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> all;
        for (int s : sizes_) all << QSize(s, s);
        return all;
    }
    QIconEngine* clone() const override { return new IconFiles(*this); }
    QString key() const override { return QStringLiteral("kinetra-icon-files"); }
    bool isNull() override { return sizes_.isEmpty(); }

private:
    QList<int> sizes_;
    std::map<int, QPixmap> decoded_;
};

}  // namespace

QIcon ApplicationIcon() {
    // The sizes a window's icon is shown at (title bar, task bar, window switcher). X11 takes
    // a window's icon at every size it has, each decoded at once; the desktop's larger
    // pictures of the program come from the icon theme that the package installs them in.
    QList<int> sizes;
    for (int size : {16, 24, 32, 48, 64}) {
        if (QFile::exists(IconPath(size))) sizes << size;
    }
    return sizes.isEmpty() ? QIcon() : QIcon(new IconFiles(sizes));
}

QPixmap PictureNamed(const std::string& name) {
    QPixmap picture;
    picture.load(QStringLiteral(":/kinetra/%1.png").arg(QString::fromStdString(name)));
    return picture;
}

QPixmap PictureNamed(const std::string& name, QSize size, qreal ratio) {
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    QPixmap picture = PictureNamed(name);
    if (picture.isNull() || picture.size() == pixels || pixels.isEmpty()) return picture;
    // The large image is the same drawing painted three times the design size.
    if (picture.width() < pixels.width() || picture.height() < pixels.height()) {
        QPixmap large;
        large.load(QStringLiteral(":/kinetra/%1-large.png").arg(QString::fromStdString(name)));
        if (!large.isNull()) picture = large;
    }
    QPixmap shown = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    return shown;
}

}  // namespace kinetra
