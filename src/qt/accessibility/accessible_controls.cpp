// Qt reports a radio button whose exclusivity is off as a check box, and a slider's value as
// its bare position; these interfaces report what the pupil sees instead.
#include "accessible_controls.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "number_text.h"

namespace kinetra {

namespace {

// The group's node in the accessibility tree: a plain object below the buttons' parent, so
// that it changes neither the widgets' places nor their stacking.
class RadioGroupNode final : public QObject {
public:
    RadioGroupNode(const std::vector<QRadioButton*>& buttons, const QString& name)
        : QObject(buttons.front()->parentWidget()), name_(name) {
        for (QRadioButton* b : buttons) buttons_.append(b);
    }
    QList<QRadioButton*> Buttons() const {
        QList<QRadioButton*> live;
        for (const QPointer<QRadioButton>& b : buttons_) {
            if (b) live.append(b);
        }
        return live;
    }
    bool Holds(const QObject* o) const {
        for (const QPointer<QRadioButton>& b : buttons_) {
            if (b == o) return true;
        }
        return false;
    }
    const QString& Name() const { return name_; }

private:
    QList<QPointer<QRadioButton>> buttons_;
    QString name_;
};

// The scale of a slider's value, kept on the slider so that it lives as long.
class SliderScale final : public QObject {
public:
    SliderScale(QSlider& slider, double positionsPerUnit, const QString& unit,
                const std::string& separator)
        : QObject(&slider), perUnit(positionsPerUnit), unit(unit), separator(separator) {}
    double perUnit;
    QString unit;
    const std::string& separator;
};

template <class T>
T* ChildOfType(const QObject* parent) {
    if (!parent) return nullptr;
    for (QObject* o : parent->children()) {
        if (auto* found = dynamic_cast<T*>(o)) return found;
    }
    return nullptr;
}

RadioGroupNode* GroupOf(const QRadioButton* button) {
    RadioGroupNode* group = ChildOfType<RadioGroupNode>(button->parentWidget());
    return group && group->Holds(button) ? group : nullptr;
}

QAccessibleInterface* Interface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The widget that holds the buttons: its children as Qt lists them (no windows, no menus),
// with the group standing in for its buttons.
class GroupParentInterface final : public QAccessibleWidget {
public:
    GroupParentInterface(QWidget* w, RadioGroupNode* group)
        : QAccessibleWidget(w), group_(group) {}

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> children = Children();
        return index >= 0 && index < children.size() ? Interface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(Children().indexOf(child->object())) : -1;
    }

private:
    QList<QObject*> Children() const {
        QList<QObject*> list;
        bool groupListed = false;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || qobject_cast<QMenu*>(w)) continue;
            if (group_ && group_->Holds(w)) {
                if (!groupListed) list.append(group_);
                groupListed = true;
            } else {
                list.append(w);
            }
        }
        return list;
    }

    QPointer<RadioGroupNode> group_;
};

class RadioGroupInterface final : public QAccessibleObject {
public:
    explicit RadioGroupInterface(RadioGroupNode* group) : QAccessibleObject(group) {}

    QAccessibleInterface* parent() const override { return Interface(Group()->parent()); }
    QWindow* window() const override {
        QAccessibleInterface* p = parent();
        return p ? p->window() : nullptr;
    }
    int childCount() const override { return int(Group()->Buttons().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QRadioButton*> buttons = Group()->Buttons();
        return index >= 0 && index < buttons.size() ? Interface(buttons[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return int(Group()->Buttons().indexOf(qobject_cast<QRadioButton*>(child->object())));
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Group()->Name() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State s;
        bool anyShown = false;
        for (QRadioButton* b : Group()->Buttons()) anyShown = anyShown || b->isVisible();
        s.invisible = !anyShown;
        return s;
    }
    QRect rect() const override {
        QRect united;
        for (QRadioButton* b : Group()->Buttons()) {
            if (QAccessibleInterface* i = Interface(b)) united |= i->rect();
        }
        return united;
    }

private:
    RadioGroupNode* Group() const { return static_cast<RadioGroupNode*>(object()); }
};

class RadioButtonInterface final : public QAccessibleWidget {
public:
    explicit RadioButtonInterface(QRadioButton* b)
        : QAccessibleWidget(b, QAccessible::RadioButton) {}

    QAccessibleInterface* parent() const override {
        if (RadioGroupNode* group = GroupOf(Button())) return Interface(group);
        return QAccessibleWidget::parent();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) {
            s = Button()->text().remove(QLatin1Char('&')).trimmed();
        }
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (Button()->isEnabled()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    // A screen reader's press is a click, which reaches the logic like the pupil's own.
    void doAction(const QString& action) override {
        if (action == pressAction() && Button()->isEnabled()) {
            Button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QRadioButton* Button() const { return static_cast<QRadioButton*>(object()); }
};

class SliderInterface final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderInterface(QSlider* s) : QAccessibleWidget(s, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Value) return QAccessibleWidget::text(t);
        const SliderScale& s = Scale();
        return QString::fromStdString(FloatToText(InUnits(Slider()->value()), s.separator)) +
               QLatin1Char(' ') + s.unit;
    }

    QVariant currentValue() const override { return InUnits(Slider()->value()); }
    // Moves the slider to the nearest position, which reaches the logic like a pupil's move.
    void setCurrentValue(const QVariant& value) override {
        if (!Slider()->isEnabled()) return;
        const double position = std::round(value.toDouble() * Scale().perUnit);
        if (std::isfinite(position)) {
            Slider()->setValue(int(std::clamp(position, double(Slider()->minimum()),
                                              double(Slider()->maximum()))));
        }
    }
    QVariant maximumValue() const override { return InUnits(Slider()->maximum()); }
    QVariant minimumValue() const override { return InUnits(Slider()->minimum()); }
    // One position, not one key step: screen readers take the value's decimals from it, and
    // a key step of 1 L would have them say 22 for 22.4 L.
    QVariant minimumStepSize() const override { return InUnits(1); }

private:
    QSlider* Slider() const { return static_cast<QSlider*>(object()); }
    const SliderScale& Scale() const { return *ChildOfType<SliderScale>(Slider()); }
    double InUnits(int position) const { return position / Scale().perUnit; }
};

// Shows the hint of the widget that the keyboard focused; a click shows its own on hover.
class FocusHints final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) return false;
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::MouseFocusReason && !w->toolTip().isEmpty()) {
                // After the hover's delay: a tip goes at any key's release, also the Tab's
                // that brought the focus.
                QPointer<QWidget> focused(w);
                QTimer::singleShot(w->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), w,
                                   [focused] {
                                       if (!focused || !focused->hasFocus()) return;
                                       QToolTip::showText(
                                           focused->mapToGlobal(QPoint(0, focused->height())),
                                           focused->toolTip(), focused);
                                   });
            }
        } else if (event->type() == QEvent::FocusOut && !w->toolTip().isEmpty()) {
            QToolTip::hideText();
        }
        return false;
    }
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (auto* group = dynamic_cast<RadioGroupNode*>(object)) return new RadioGroupInterface(group);
    if (key == QLatin1String("QRadioButton")) {
        auto* button = static_cast<QRadioButton*>(object);
        return GroupOf(button) ? new RadioButtonInterface(button) : nullptr;
    }
    if (key == QLatin1String("QSlider")) {
        auto* slider = static_cast<QSlider*>(object);
        return ChildOfType<SliderScale>(slider) ? new SliderInterface(slider) : nullptr;
    }
    if (object->isWidgetType()) {
        auto* w = static_cast<QWidget*>(object);
        if (RadioGroupNode* group = ChildOfType<RadioGroupNode>(w)) {
            return new GroupParentInterface(w, group);
        }
    }
    return nullptr;
}

// Qt builds and keeps an object's interface as soon as the object reports a change, which
// building the widgets does: the one kept is dropped, so that the next query asks Factory.
void Forget(QObject* o) {
    if (QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(o)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
    }
}

}  // namespace

void InstallAccessibleControls() { QAccessible::installFactory(Factory); }

void ExposeRadioGroup(const std::vector<QRadioButton*>& buttons, const QString& name) {
    if (buttons.empty()) return;
    auto* group = new RadioGroupNode(buttons, name);
    Forget(group->parent());
    for (QRadioButton* b : buttons) Forget(b);
}

void ShowHintsOnFocus(QWidget& root) {
    auto* hints = new FocusHints(&root);
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(hints);
    }
}

void ExposeSliderValue(QSlider& slider, double positionsPerUnit, const QString& unit,
                       const std::string& separator) {
    new SliderScale(slider, positionsPerUnit, unit, separator);
    Forget(&slider);
}

}  // namespace kinetra
