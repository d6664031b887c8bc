// The announcement channel: a notification whose name is the news, shown anew for each.
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kinetra {

namespace {

class AccessibleAnnouncer final : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcer*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("kinetra::Announcer") && object->isWidgetType()) {
        return new AccessibleAnnouncer(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = (QAccessible::installFactory(AnnouncerFactory), true);
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One pixel in the corner, unpainted: there for screen readers, not for the eye.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::Say(const QString& text) {
    if (text.isEmpty()) return;
    // Readers speak a notification as it appears, so a new one needs the old one gone.
    if (isVisible()) hide();
    text_ = text;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
    raise();
    emit Said(text_);
}

}  // namespace kinetra
