// The pick list's interface: Qt's, with the name kept apart from the picked item.
#include "pick_list_name.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

#include "plain_text.h"

namespace kinetra {

namespace {

// Marks a list as named by its caption; kept on the list, so that it lives as long.
class NamedListMark final : public QObject {
public:
    using QObject::QObject;
};

bool IsMarked(QObject* object) {
    for (QObject* child : object->children()) {
        if (dynamic_cast<NamedListMark*>(child)) return true;
    }
    return false;
}

// The picked item is also the list's text: screen readers that find no selection in the
// items read the list's text as what it shows.
class PickListInterface final : public QAccessibleWidget, public PlainText {
public:
    explicit PickListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return List()->currentText();
        return QAccessibleWidget::text(t);
    }
    QString Whole() const override { return List()->currentText(); }
    // The items, as Qt lists them: the popup's view.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == List()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        if (!List()->isEnabled()) return QAccessibleWidget::actionNames();
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if ((action == showMenuAction() || action == pressAction()) && List()->isEnabled()) {
            if (List()->view()->isVisible()) {
                List()->hidePopup();
            } else {
                List()->showPopup();
            }
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(object()); }
};

QAccessibleInterface* PickListFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox") && IsMarked(object)) {
        return new PickListInterface(static_cast<QComboBox*>(object));
    }
    return nullptr;
}

}  // namespace

void KeepPickListName(QComboBox& list) {
    static const bool installed = (QAccessible::installFactory(PickListFactory), true);
    (void)installed;
    if (IsMarked(&list)) return;
    new NamedListMark(&list);
    // The interface Qt built and kept at the list's first change is dropped, so that the next
    // query finds this one.
    if (QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(&list)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
    }
}

}  // namespace kinetra
