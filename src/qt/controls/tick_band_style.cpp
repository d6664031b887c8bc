// Slider tick marks drawn by the base style into a cached pixmap, then copied.
#include "tick_band_style.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionSlider>

namespace kinetra {

namespace {

// Everything the base style reads to draw the ticks, and nothing that moves with the handle.
QString BandKey(const QStyle& style, const QStyleOptionSlider& o, qreal ratio,
                const QWidget* widget) {
    QString key = QStringLiteral("kinetra-ticks");
    // The tick marks' length and the handle's length follow the zoom.
    for (qint64 part : {qint64(style.pixelMetric(QStyle::PM_SliderTickmarkOffset, &o, widget)),
                        qint64(style.pixelMetric(QStyle::PM_SliderLength, &o, widget)),
                        qint64(o.rect.width()), qint64(o.rect.height()), qint64(ratio * 1000),
                        qint64(o.minimum), qint64(o.maximum), qint64(o.tickInterval),
                        qint64(o.pageStep), qint64(o.singleStep), qint64(o.tickPosition),
                        qint64(o.orientation), qint64(o.upsideDown), qint64(o.direction),
                        qint64(o.state & (QStyle::State_Enabled | QStyle::State_Active)),
                        qint64(o.palette.cacheKey()), qint64(o.palette.currentColorGroup())}) {
        key += QLatin1Char(',') + QString::number(part);
    }
    return key;
}

}  // namespace

TickBandStyle::TickBandStyle(QStyle* base) : QProxyStyle(base) {}

void TickBandStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || !slider || !(slider->subControls & SC_SliderTickmarks) ||
        slider->tickPosition == QSlider::NoTicks || slider->rect.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString key = BandKey(*proxy(), *slider, ratio, widget);
    QPixmap band;
    if (!QPixmapCache::find(key, &band)) {
        band = QPixmap(slider->rect.size() * ratio);
        band.setDevicePixelRatio(ratio);
        band.fill(Qt::transparent);
        QPainter p(&band);
        p.translate(-slider->rect.topLeft());
        QStyleOptionSlider ticks(*slider);
        ticks.subControls = SC_SliderTickmarks;
        QProxyStyle::drawComplexControl(control, &ticks, &p, widget);
        p.end();
        QPixmapCache::insert(key, band);
    }
    // The base style draws the groove, then the ticks, then the handle; the ticks lie apart
    // from the groove, so drawing them first gives the same pixels.
    painter->drawPixmap(slider->rect.topLeft(), band);
    QStyleOptionSlider rest(*slider);
    rest.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

}  // namespace kinetra
