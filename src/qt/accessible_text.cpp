// The accessible names of both windows in one table, and the canvas's description.
#include "accessible_text.h"

#include <string_view>

#include <QRadioButton>
#include <QSlider>
#include <QWidget>

#include "accessible_controls.h"
#include "bindings.h"
#include "constants.h"
#include "gases.h"
#include "number_text.h"

namespace kinetra {

namespace {

// Supplies the names, values and descriptions that screen readers get for the windows' widgets.
// NameWidgets and ExposeControls work from fixed tables keyed by object name, while
// CanvasDescription puts the drawn picture into words, reading temperature and pressure back from
// the heights of the bars. LiveDescriptions looks up the canvas and sliders once, and its Update
// refreshes their descriptions from the form. Widgets need their object names before any of these
// lookups, since one that is not found is skipped silently, and Update has to run again after the
// form changes.
struct AccessibleName {
    std::string_view object;  // the widget's objectName, its control's layout name
    const char* name;         // UTF-8
};

// Labels and buttons not listed here are named by their captions. The gauges' letters and
// scale marks say little on their own, so they are listed.
constexpr AccessibleName kNames[] = {
    {"mMain", "Main menu"},
    {"mFile", "File menu"},
    {"mHelp", "Help menu"},
    {"canvas", "Molecule box, thermometer and barometer"},
    {"edVolume", "Volume in litres"},
    {"edPressure", "Pressure in kilopascals"},
    {"edPressureATM", "Pressure in atmospheres"},
    {"edTemperature", "Temperature in kelvin"},
    {"edTemperatureC", "Temperature in degrees Celsius"},
    {"edGas", "Total gas in moles"},
    {"edGas1", "Gas 1 (blue) in moles"},
    {"edGas2", "Gas 2 (green) in moles"},
    {"edPressure1", "Partial pressure of gas 1 in kilopascals"},
    {"edPressure2", "Partial pressure of gas 2 in kilopascals"},
    {"rbBoyle", "Law: Boyle\u2019s law"},
    {"rbAmontons", "Law: Amontons\u2019s law"},
    {"rbCharles", "Law: Charles\u2019s law"},
    {"rbAvogadro", "Law: Avogadro\u2019s law"},
    {"rbIdeal", "Law: Ideal gas law"},
    {"memoLaw", "Law statement"},
    {"memoDescription", "Instructions"},
    {"Laws", "Gas law"},
    {"tbVolume", "Volume"},
    {"tbPressure", "Pressure"},
    {"tbTemperature", "Temperature"},
    {"tbGas1", "Gas 1 (blue)"},
    {"tbGas2", "Gas 2 (green)"},
    {"cbResult", "Value to be calculated"},
    {"btCalc", "Calculate"},
    {"Label17", "Thermometer"},
    {"Label18", "Barometer"},
    {"Label19", "Thermometer scale, -250 \u00b0C"},
    {"Label20", "Thermometer scale, 1000 \u00b0C"},
    {"Label21", "Thermometer scale, 0 \u00b0C"},
    {"Label22", "Barometer scale, 0 atm"},
    {"Label23", "Barometer scale, 5 atm"},
    {"Label25", "Barometer scale, 1 atm"},
    {"memoHelp", "Help text"},
    {"btClose", "Close"},
    {"popAbout", "About notice"},
};

// A slider's value is its position over positionsPerUnit, in the unit of its read-out.
struct SliderUnit {
    std::string_view slider;
    // For example, tbVolume at position 125 stands for 125 / 10 = 12.5 L, and tbPressure at
    // position 150 for 150 / 100 = 1.5 atm.
    double positionsPerUnit;
    const char* unit;  // UTF-8
};

constexpr SliderUnit kSliderUnits[] = {
    {"tbVolume", 10, "L"},     {"tbPressure", 100, "atm"}, {"tbTemperature", 1, "\u00b0C"},
    {"tbGas1", 100, "mol"},    {"tbGas2", 100, "mol"},
};

// The table's name for an object name; empty when the table has none.
QString TableName(std::string_view object) {
    for (const AccessibleName& entry : kNames) {
        if (entry.object == object) return QString::fromUtf8(entry.name);
    }
    // NameOne relies on the empty result to tell that a widget has no entry.
    return QString();
}

void NameOne(QWidget& w) {
    // The bytes are held in a local because the string_view passed to TableName only points into
    // them.
    const QByteArray object = w.objectName().toUtf8();
    const QString name =
        TableName(std::string_view(object.constData(), static_cast<std::size_t>(object.size())));
    // A widget without an entry is left untouched: setting an empty name here would wipe out one
    // given elsewhere.
    if (!name.isEmpty()) w.setAccessibleName(name);
}

QString Text(double value, const std::string& separator) {
    return QString::fromStdString(FloatToText(value, separator));
}

// Gives "1 blue circle (gas 1)" for one and "0 blue circles (gas 1)" for none: every count but one
// takes the plural.
QString Circles(std::size_t count, const char* colour, int gas) {
    return QStringLiteral("%1 %2 circle%3 (gas %4)")
        .arg(count)
        .arg(QLatin1String(colour))
        .arg(count == 1 ? QString() : QStringLiteral("s"))
        .arg(gas);
}

std::size_t VisibleCount(const std::vector<std::unique_ptr<Shape>>& circles) {
    std::size_t n = 0;
    // Hidden circles stay in the vector, so its size would overstate what the picture shows.
    for (const auto& c : circles) n += c->Visible ? 1 : 0;
    return n;
}

// An empty bar reads as the bottom mark, which the value may lie below.
QString BarReading(const Shape& bar, const QString& reading, const char* over) {
    // The colour is tested before the height, because a red bar stands for a value beyond the top
    // mark, and its height would read as an ordinary value.
    if (bar.Brush == clRed) {
        return QStringLiteral("above the scale, over %1").arg(QString::fromUtf8(over));
    }
    return bar.Height <= 0 ? reading + QStringLiteral(" or below") : reading;
}

}  // namespace

void NameWidgets(QWidget& root) {
    // findChildren returns the descendants at every depth but not root itself, so root is named
    // separately.
    NameOne(root);
    for (QWidget* w : root.findChildren<QWidget*>()) NameOne(*w);
}

void ExposeControls(const TfGases& form, QWidget& client) {
    std::vector<QRadioButton*> laws;
    for (const RadioButton* rb : form.Laws.Buttons()) {
        // The buttons are collected in the form's order, which is the order handed to
        // ExposeRadioGroup; one without a widget under client is left out.
        if (auto* w = client.findChild<QRadioButton*>(ToQString(rb->Name))) laws.push_back(w);
    }
    // "Laws" is looked up in the same table as the widgets, but here its entry names the group as
    // a whole.
    ExposeRadioGroup(laws, TableName("Laws"));
    for (const SliderUnit& s : kSliderUnits) {
        const QString name = QString::fromUtf8(s.slider.data(), qsizetype(s.slider.size()));
        if (auto* w = client.findChild<QSlider*>(name)) {
            ExposeSliderValue(*w, s.positionsPerUnit, QString::fromUtf8(s.unit),
                              form.DecimalSeparator);
        }
    }
}

QString CanvasDescription(const TfGases& form) {
    const std::string& sep = form.DecimalSeparator;
    QString box = QStringLiteral("Molecule box: ");
    // While the overflow picture is visible, the circles are not counted, as they would not
    // describe what is on the screen.
    if (form.imVOverflow.Visible) {
        box += QStringLiteral("cannot be drawn");
    } else {
        box += Circles(VisibleCount(form.Molecules1()), "blue", 1) + QStringLiteral(", ") +
               Circles(VisibleCount(form.Molecules2()), "green", 2);
    }

    // The frames are 250 pixels for 1250 °C and for 5 atm.
    const int celsius = 5 * form.shT.Height - 250;
    // One pixel is 5 °C, so the reading moves in steps of five: a height of 0 gives -250 °C, 55
    // gives 25 °C and the full 250 gives 1000 °C.
    const QString thermometer =
        QStringLiteral("%1 \u00b0C (%2 K)").arg(celsius).arg(Text(celsius + ZeroCelsius, sep));
    // One atmosphere takes 50 pixels, so a height of 75 reads 1.5 atm. The divisor is written as
    // 50.0 to keep the fraction, which an integer division would drop.
    const double atm = form.shP.Height / 50.0;
    const QString barometer =
        QStringLiteral("%1 atm (%2 kPa)").arg(Text(atm, sep), Text(atm * KilopascalsPerAtmosphere, sep));

    return box + QStringLiteral(". Thermometer: ") +
           BarReading(form.shT, thermometer, "1000 \u00b0C") + QStringLiteral(". Barometer: ") +
           BarReading(form.shP, barometer, "5 atm") + QStringLiteral(".");
}

// The form's labels are remembered by address, so the form must outlive this object. Each slider
// is paired with the label whose colour tells whether its value fits the slider's range.
LiveDescriptions::LiveDescriptions(const TfGases& form, QWidget& client)
    : form_(form), canvas_(client.findChild<QWidget*>(QStringLiteral("canvas"))) {
    const std::pair<const char*, const Label*> pairs[] = {
        {"tbVolume", &form.laVolume},       {"tbPressure", &form.laPressure},
        {"tbTemperature", &form.laTemperature}, {"tbGas1", &form.laGas1},
        {"tbGas2", &form.laGas2}};
    for (const auto& [slider, label] : pairs) {
        // Only sliders that exist are stored, which is why Update tests the canvas for null but
        // not the sliders.
        if (QWidget* w = client.findChild<QWidget*>(QLatin1String(slider))) {
            sliders_.emplace_back(w, label);
        }
    }
}

void LiveDescriptions::Update() {
    if (canvas_) {
        const QString text = CanvasDescription(form_);
        // The description is set only when its text differs, so that repeated calls to Update do
        // not report changes to screen readers when nothing has changed.
        if (canvas_->accessibleDescription() != text) canvas_->setAccessibleDescription(text);
    }
    for (const auto& [slider, label] : sliders_) {
        // A red label: the slider stands at an end of its range, not at the value.
        const QString note = label->FontColor == clRed
                                 ? QStringLiteral("The value lies outside this slider's range; "
                                                  "the slider stands at its end.")
                                 : QString();
        // Once the label is no longer red, the note is empty and differs from the one set earlier,
        // so this same line clears it.
        if (slider->accessibleDescription() != note) slider->setAccessibleDescription(note);
    }
}

}  // namespace kinetra
