// The push bar: painted as the barometer's bar is, and read out in kilopascals.
#include "push_bar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>

#include <cmath>

#include "bindings.h"
#include "molecule_motion.h"
#include "number_text.h"
#include "outline.h"

namespace kinetra {

namespace {

// The bar's fill within the scale: darker than the barometer's silver, so the two stand apart.
constexpr Color kPushFill = Rgb(128, 128, 128);

// A screen reader hears the bar as a read-only value in kilopascals, with its name.
class PushBarInterface final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PushBarInterface(PushBar* bar) : QAccessibleWidget(bar, QAccessible::Indicator) {}
    // The cast to the value interface must come before the conversion to void*: it is the second
    // base, whose address differs from the object's own.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description) return Bar()->ValueText();
        return QAccessibleWidget::text(t);
    }
    // Rounded to tenths as ValueText is, so number and words agree: 101.325 becomes 101.3.
    QVariant currentValue() const override { return std::round(Bar()->Push() * 10.0) / 10.0; }
    void setCurrentValue(const QVariant&) override {}
    // The top of the scale, 5 atm in kPa. A stronger push is still reported as it is, above this
    // maximum.
    QVariant maximumValue() const override { return 5 * 101.325; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.1; }

private:
    // The cast holds because PushBarFactory makes this interface for a PushBar only.
    PushBar* Bar() const { return static_cast<PushBar*>(widget()); }
};

QAccessibleInterface* PushBarFactory(const QString&, QObject* o) {
    // PushBar has no Q_OBJECT and so no class name of its own to compare; the type itself is
    // tested. Null leaves other objects to Qt's other factories.
    auto* bar = dynamic_cast<PushBar*>(o);
    return bar ? new PushBarInterface(bar) : nullptr;
}

}  // namespace

PushBar::PushBar(QWidget* parent, const std::string& separator)
    : QWidget(parent), separator_(separator) {
    // A static local is initialised once, so further bars don't install the factory again.
    static const bool installed = (QAccessible::installFactory(PushBarFactory), true);
    (void)installed;
    setObjectName(QStringLiteral("shPush"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QCoreApplication::translate("Kinetra", "push of the molecules"));
    ApplyZoom(Zoom());
}

QString PushBar::ValueText() const {
    return QStringLiteral("%1 kPa").arg(
        QString::fromStdString(FloatToText(std::round(kPa_ * 10.0) / 10.0, separator_)));
}

void PushBar::SetPush(double kPa) {
    // Stored before the early return below, so Push and ValueText give the latest push even when
    // the painted height stays the same.
    kPa_ = kPa;
    const std::int64_t h = PushBarHeight(kPa);
    const bool above = h > kHeight;
    const int height = above ? kHeight : int(h);
    // Both are compared because the height alone misses a change at the top: going from 250 to 251
    // keeps the height at 250 but turns the bar red.
    if (height == height_ && above == above_) return;
    height_ = height;
    above_ = above;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, std::round(kPa * 10.0) / 10.0);
        QAccessible::updateAccessibility(&event);
    }
}

void PushBar::ApplyZoom(const Zoom& zoom) {
    // The origin belongs to the bar's place in its parent, so only setGeometry uses it; painting
    // starts from the widget's own corner and would be shifted if the origin stayed in.
    zoom_ = zoom.WithOrigin({});
    setGeometry(zoom.Rect(kLeft, kTop, kWidth, kHeight));
    update();
}

void PushBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int outline = zoom_.FontPixels(1);
    const QRect frame = zoom_.Rect(0, 0, kWidth, kHeight);
    PaintOutlinedRect(p, frame, outline, ToQColor(clBlack, palette(), QPalette::WindowText),
                      ToQColor(clWhite, palette(), QPalette::Base));
    // At height 0 the empty frame is all there is; a bar would still show its outline.
    if (height_ <= 0) return;
    // The bar grows from the bottom: a height of 100 starts at 250 - 100 = 150 and ends on the
    // frame's lower edge.
    const QRect bar = zoom_.Rect(0, kHeight - height_, kWidth, height_);
    PaintOutlinedRect(p, bar, outline, ToQColor(clBlack, palette(), QPalette::WindowText),
                      ToQColor(above_ ? clRed : kPushFill, palette(), QPalette::Base));
}

}  // namespace kinetra
