// The refusal balloon: a tooltip-like label that clicks go through, announced as a notification.
#include "refusal_balloon.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include "view.h"

namespace kinetra {

namespace {

// Screen readers speak a notification when it appears, without its taking the focus; an
// alert they speak only when it takes the focus, and a plain label they would only find.
class AccessibleBalloon final : public QAccessibleWidget {
public:
    explicit AccessibleBalloon(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* BalloonFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("kinetra::RefusalBalloon") && object->isWidgetType()) {
        return new AccessibleBalloon(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

RefusalBalloon::RefusalBalloon(QWidget* area) : QLabel(area), lifetime_(new QTimer(this)) {
    static const bool installed = (QAccessible::installFactory(BalloonFactory), true);
    (void)installed;
    setObjectName(QStringLiteral("refusalBalloon"));
    setFocusPolicy(Qt::NoFocus);
    // The pupil's next click goes to the control under the balloon, not to the balloon.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFrameShape(QFrame::Box);
    setMargin(6);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    hide();
    lifetime_->setObjectName(QStringLiteral("lifetime"));
    lifetime_->setSingleShot(true);
    lifetime_->setInterval(kLifetime);
    connect(lifetime_, &QTimer::timeout, this, &QWidget::hide);
}

void RefusalBalloon::ShowAt(QWidget* anchor, const QString& text) {
    QWidget* area = parentWidget();
    setText(text);
    setFixedWidth(kWidth);
    setFixedHeight(heightForWidth(kWidth));
    // Below the anchor, from its left edge; above it where the part of the area in view (all
    // of it unless it is scrolled) ends first.
    QRect room = VisiblePart(*area);
    if (room.isEmpty()) room = area->rect();
    QPoint at = room.topLeft() + QPoint(8, 8);
    if (anchor) {
        const QPoint top = area->mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0)));
        at = QPoint(top.x(), top.y() + anchor->height() + 2);
        if (at.y() + height() > room.bottom() + 1) at.setY(top.y() - height() - 2);
    }
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    move(at);
    raise();
    show();
    update();  // a first showing was not always painted at once (seen at 150 % zoom)
    lifetime_->start();
}

}  // namespace kinetra
