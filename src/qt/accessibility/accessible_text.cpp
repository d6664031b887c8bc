// The accessible names of both windows in one table, and the canvas's description.
#include "accessible_text.h"

#include <string_view>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>

#include "accessible_controls.h"
#include "bindings.h"
#include "constants.h"
#include "gases.h"
#include "number_text.h"
#include "pick_list_name.h"
#include "quantities.h"
#include "radio_keys.h"
#include "readout_text.h"

namespace kinetra {

namespace {

struct AccessibleName {
    std::string_view object;  // the widget's objectName, its control's layout name
    const char* name;         // UTF-8, English; translated when it is given
};

// Labels and buttons not listed here are named by their captions. The gauges' letters and
// scale marks say little on their own, so they are listed. The read-outs and the sliders are
// named by the table of quantities.
constexpr AccessibleName kNames[] = {
    {"mMain", QT_TRANSLATE_NOOP("Kinetra", "Main menu")},
    {"mFile", QT_TRANSLATE_NOOP("Kinetra", "File menu")},
    {"mView", QT_TRANSLATE_NOOP("Kinetra", "View menu")},
    {"mHelp", QT_TRANSLATE_NOOP("Kinetra", "Help menu")},
    {"canvas", QT_TRANSLATE_NOOP("Kinetra", "Molecule box, thermometer and barometer")},
    {"rbBoyle", QT_TRANSLATE_NOOP("Kinetra", "Law: Boyle\u2019s law")},
    {"rbAmontons", QT_TRANSLATE_NOOP("Kinetra", "Law: Amontons\u2019s law")},
    {"rbCharles", QT_TRANSLATE_NOOP("Kinetra", "Law: Charles\u2019s law")},
    {"rbAvogadro", QT_TRANSLATE_NOOP("Kinetra", "Law: Avogadro\u2019s law")},
    {"rbIdeal", QT_TRANSLATE_NOOP("Kinetra", "Law: Ideal gas law")},
    {"memoLaw", QT_TRANSLATE_NOOP("Kinetra", "Law statement")},
    {"memoDescription", QT_TRANSLATE_NOOP("Kinetra", "Instructions")},
    {"Laws", QT_TRANSLATE_NOOP("Kinetra", "Gas law")},
    {"cbResult", QT_TRANSLATE_NOOP("Kinetra", "Value to be calculated")},
    {"btCalc", QT_TRANSLATE_NOOP("Kinetra", "Calculate")},
    {"Label17", QT_TRANSLATE_NOOP("Kinetra", "Thermometer")},
    {"Label18", QT_TRANSLATE_NOOP("Kinetra", "Barometer")},
    {"Label19", QT_TRANSLATE_NOOP("Kinetra", "Thermometer scale, -250 \u00b0" "C")},
    {"Label20", QT_TRANSLATE_NOOP("Kinetra", "Thermometer scale, 1000 \u00b0" "C")},
    {"Label21", QT_TRANSLATE_NOOP("Kinetra", "Thermometer scale, 0 \u00b0" "C")},
    {"Label22", QT_TRANSLATE_NOOP("Kinetra", "Barometer scale, 0 atm")},
    {"Label23", QT_TRANSLATE_NOOP("Kinetra", "Barometer scale, 5 atm")},
    {"Label25", QT_TRANSLATE_NOOP("Kinetra", "Barometer scale, 1 atm")},
    {"Label26", QT_TRANSLATE_NOOP("Kinetra", "Thermometer scale in degrees Celsius")},
    {"Label27", QT_TRANSLATE_NOOP("Kinetra", "Barometer scale in atmospheres")},
    {"memoHelp", QT_TRANSLATE_NOOP("Kinetra", "Help text")},
    {"btClose", QT_TRANSLATE_NOOP("Kinetra", "Close")},
    {"popAbout", QT_TRANSLATE_NOOP("Kinetra", "About notice")},
};

// The table's name for an object name; empty when the table has none.
QString TableName(std::string_view object) {
    for (const AccessibleName& entry : kNames) {
        if (entry.object == object) return QCoreApplication::translate("Kinetra", entry.name);
    }
    return QString();
}

void NameOne(QWidget& w) {
    const QByteArray object = w.objectName().toUtf8();
    const QString name =
        TableName(std::string_view(object.constData(), static_cast<std::size_t>(object.size())));
    if (!name.isEmpty()) w.setAccessibleName(name);
}

QString Circles(std::size_t count, int gas) {
    const char* one = gas == 1 ? QT_TRANSLATE_NOOP("Kinetra", "%1 blue circle (gas 1)")
                               : QT_TRANSLATE_NOOP("Kinetra", "%1 green circle (gas 2)");
    const char* many = gas == 1 ? QT_TRANSLATE_NOOP("Kinetra", "%1 blue circles (gas 1)")
                                : QT_TRANSLATE_NOOP("Kinetra", "%1 green circles (gas 2)");
    return QCoreApplication::translate("Kinetra", count == 1 ? one : many).arg(count);
}

std::size_t VisibleCount(const std::vector<std::unique_ptr<Shape>>& circles) {
    std::size_t n = 0;
    for (const auto& c : circles) n += c->Visible ? 1 : 0;
    return n;
}

// The exact reading, and a bar above its scale said as such.
QString BarReading(const Shape& bar, const QString& reading, const QString& over) {
    if (bar.Brush != clRed) return reading;
    return reading + QStringLiteral(", ") +
           QCoreApplication::translate("Kinetra", "above the scale, over %1").arg(over);
}

}  // namespace

void NameWidgets(QWidget& root) {
    NameOne(root);
    for (QWidget* w : root.findChildren<QWidget*>()) NameOne(*w);
}

void ExposeControls(const TfGases& form, QWidget& client) {
    std::vector<QRadioButton*> laws;
    for (const RadioButton* rb : form.Laws.Buttons()) {
        if (auto* w = client.findChild<QRadioButton*>(ToQString(rb->Name))) laws.push_back(w);
    }
    ExposeRadioGroup(laws, TableName("Laws"));
    ArrowsChooseAmong(laws);
    // The caption above the list labels it for screen readers, whose name for a list is
    // otherwise the item it shows.
    auto* label = client.findChild<QLabel*>(QStringLiteral("Label24"));
    if (auto* list = client.findChild<QComboBox*>(QStringLiteral("cbResult")); label && list) {
        label->setBuddy(list);
        KeepPickListName(*list);
    }
    ShowHintsOnFocus(client);
    // Each slider's value is its position over its positions per unit, in its read-out's unit.
    // A slider's name is its read-out's and carries the unit: screen readers speak its value
    // as a bare number.
    for (const ShownQuantity& q : Quantities) {
        if (auto* w = client.findChild<QLineEdit*>(ToQString((form.*q.edit).Name))) {
            w->setAccessibleName(QCoreApplication::translate("Kinetra", q.accessibleName));
            ExposeReadoutText(*w);
        }
        if (!q.slider) continue;
        const SliderScale& s = *q.slider;
        if (auto* w = client.findChild<QSlider*>(ToQString((form.*s.slider).Name))) {
            w->setAccessibleName(QCoreApplication::translate("Kinetra", q.accessibleName));
            ExposeSliderValue(*w, s.positionsPerUnit, QString::fromUtf8(q.unit),
                              form.DecimalSeparator);
        }
    }
}

QString CanvasDescription(const TfGases& form) {
    const QString box =
        form.imVOverflow.Visible
            ? QCoreApplication::translate("Kinetra", "cannot be drawn")
            : Circles(VisibleCount(form.Molecules1()), 1) + QStringLiteral(", ") +
                  Circles(VisibleCount(form.Molecules2()), 2);

    // The values as the read-outs show them, not as the bars' pixels round them.
    const QString thermometer = QStringLiteral("%1 \u00b0C (%2 K)")
                                    .arg(ToQString(form.edTemperatureC.Text),
                                         ToQString(form.edTemperature.Text));
    const QString barometer = QStringLiteral("%1 atm (%2 kPa)")
                                  .arg(ToQString(form.edPressureATM.Text),
                                       ToQString(form.edPressure.Text));

    return QCoreApplication::translate("Kinetra",
                                       "Molecule box: %1. Thermometer: %2. Barometer: %3.")
        .arg(box, BarReading(form.shT, thermometer, QStringLiteral("1000 \u00b0C")),
             BarReading(form.shP, barometer, QStringLiteral("5 atm")));
}

LiveDescriptions::LiveDescriptions(const TfGases& form, QWidget& client)
    : form_(form), canvas_(client.findChild<QWidget*>(QStringLiteral("canvas"))) {
    for (const ShownQuantity& q : Quantities) {
        if (!q.slider) continue;
        if (QWidget* w = client.findChild<QWidget*>(ToQString((form.*q.slider->slider).Name))) {
            sliders_.emplace_back(w, &(form.*q.slider->caption));
        }
    }
}

void LiveDescriptions::Update() {
    if (canvas_) {
        const QString text = CanvasDescription(form_);
        if (canvas_->accessibleDescription() != text) canvas_->setAccessibleDescription(text);
    }
    for (const auto& [slider, label] : sliders_) {
        // A red label: the slider stands at an end of its range, not at the value.
        const QString note = label->FontColor == clRed
                                 ? QCoreApplication::translate(
                                       "Kinetra", "The value lies outside this slider's range; "
                                                  "the slider stands at its end.")
                                 : QString();
        if (slider->accessibleDescription() != note) slider->setAccessibleDescription(note);
    }
}

}  // namespace kinetra
