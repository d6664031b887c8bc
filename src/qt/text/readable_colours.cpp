// A fixed background with the desktop's text colour on it is unreadable on a dark desktop;
// the colours are chosen here as a pair and chosen again when the desktop's palette changes.
#include "readable_colours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kinetra {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Applies the pair to its widget, and again whenever the widget's palette is resolved anew.
class ColourKeeper final : public QObject {
public:
    ColourKeeper(QWidget& w, const Color& background, QPalette::ColorRole backgroundRole,
                 QPalette::ColorRole textRole)
        : QObject(&w), widget_(w), background_(background), backgroundRole_(backgroundRole),
          textRole_(textRole) {
        w.installEventFilter(this);
        Apply();
    }

    void Set(const Color& background) {
        background_ = background;
        Apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && (event->type() == QEvent::PaletteChange ||
                                    event->type() == QEvent::ApplicationPaletteChange)) {
            Apply();
        }
        return false;
    }

private:
    void Apply() {
        if (background_.role == Color::Role::Default) {
            if (widget_.testAttribute(Qt::WA_SetPalette)) widget_.setPalette(QPalette());
            return;
        }
        // The desktop's colours come from the application, which has them first when they
        // change; a parent may not have caught up yet.
        const QPalette desktop = QApplication::palette();
        QColor back, text;
        if (background_.role == Color::Role::FormBackground) {
            back = desktop.color(QPalette::Window);
            text = desktop.color(QPalette::WindowText);
        } else {
            back = QColor(background_.r, background_.g, background_.b);
            text = ReadableTextOn(back);
        }
        const QPalette& now = widget_.palette();
        if (widget_.testAttribute(Qt::WA_SetPalette) && now.color(backgroundRole_) == back &&
            now.color(textRole_) == text) {
            return;
        }
        QPalette p = now;
        p.setColor(backgroundRole_, back);
        p.setColor(textRole_, text);
        widget_.setPalette(p);
    }

    QWidget& widget_;
    Color background_;
    QPalette::ColorRole backgroundRole_, textRole_;
};

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor c = colour.toRgb();
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Over(const QColor& colour, const QColor& background) {
    const QColor c = colour.toRgb(), b = background.toRgb();
    const double a = c.alphaF();
    const auto blend = [a](double top, double under) { return top * a + under * (1 - a); };
    return QColor::fromRgbF(float(blend(c.redF(), b.redF())), float(blend(c.greenF(), b.greenF())),
                            float(blend(c.blueF(), b.blueF())));
}

QColor ReadableOn(const QColor& colour, const QColor& background, double ratio) {
    if (ContrastRatio(colour, background) >= ratio) return colour;
    const QColor end = ReadableTextOn(background);
    QColor mixed = end;
    // In hundredths: a share of the end colour the eye cannot tell from the next.
    for (int share = 1; share <= 100; ++share) {
        const auto mix = [share](int from, int to) {
            return from + ((to - from) * share + (to > from ? 50 : -50)) / 100;
        };
        mixed = QColor(mix(colour.red(), end.red()), mix(colour.green(), end.green()),
                       mix(colour.blue(), end.blue()));
        if (ContrastRatio(mixed, background) >= ratio) break;
    }
    return mixed;
}

QColor FocusColourOn(const QPalette& palette, const QColor& background) {
    constexpr double kNonTextContrast = 3.0;  // the least that a focus indicator needs
    return ReadableOn(palette.color(QPalette::Highlight), background, kNonTextContrast);
}

namespace {

constexpr double kTextContrast = 4.5;

// Sets the selection colour again after each change of the application's palette; the change
// that this makes finds the colour readable and stops there.
class SelectionKeeper final : public QObject {
public:
    using QObject::QObject;
    void Apply() {
        QPalette p = QApplication::palette();
        bool changed = false;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor back = p.color(group, QPalette::Highlight);
            const QColor readable =
                ReadableOn(back, p.color(group, QPalette::HighlightedText), kTextContrast);
            if (readable != back) {
                p.setColor(group, QPalette::Highlight, readable);
                changed = true;
            }
        }
        if (changed) QApplication::setPalette(p);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) Apply();
        return false;
    }
};

}  // namespace

void KeepSelectionReadable() {
    static SelectionKeeper* keeper = nullptr;
    if (!keeper) {
        keeper = new SelectionKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
    keeper->Apply();
}

QColor ReadableTextOn(const QColor& background) {
    return ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

void KeepReadable(QWidget& w, const Color& background, QPalette::ColorRole backgroundRole,
                  QPalette::ColorRole textRole) {
    for (QObject* child : w.children()) {
        if (auto* keeper = dynamic_cast<ColourKeeper*>(child)) {
            keeper->Set(background);
            return;
        }
    }
    new ColourKeeper(w, background, backgroundRole, textRole);
}

}  // namespace kinetra
