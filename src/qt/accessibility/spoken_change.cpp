// The announcement after an action, from the window's state before and after it.
#include "spoken_change.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

#include "gases.h"
#include "law_table.h"
#include "translation.h"

namespace kinetra {

namespace {

// Turns two snapshots of the window, taken before and after an action, into the text to announce.
// Snapshot copies the read-outs as shown, with the checked law, the pick and the row count;
// SpokenChange compares two of them and uses the name of the widget acted on to decide what is
// news. Because shown text is compared, a change too small to alter a read-out goes unspoken. The
// six places in readOuts mean the same in Snapshot, Changed and Spoken, so a change to their order
// has to be made in all three.
QString Tr(const char* text) { return QCoreApplication::translate(kTextContext, text); }

// A read-out's value with its unit as a word; "1" takes the singular.
QString WithUnit(const std::string& value, const char* one, const char* many) {
    // The test is on the shown text, so a read-out of "1.0" would take the plural.
    return Tr(value == "1" ? one : many).arg(QString::fromStdString(value));
}

QString Spoken(Property p, const ActionSnapshot& s) {
    // Property's values serve as indexes into ResultNames, here and in reverse in Picked, so the
    // two must keep the same order.
    const QString name = Translated(ResultNames[std::size_t(p)]);
    const auto& r = s.readOuts;
    switch (p) {
    case Property::Volume:
        return name + QLatin1Char(' ') +
               WithUnit(r[0], QT_TRANSLATE_NOOP("Kinetra", "%1 litre"),
                        QT_TRANSLATE_NOOP("Kinetra", "%1 litres"));
    case Property::Pressure:
        return name + QLatin1Char(' ') +
               WithUnit(r[1], QT_TRANSLATE_NOOP("Kinetra", "%1 kilopascal"),
                        QT_TRANSLATE_NOOP("Kinetra", "%1 kilopascals")) +
               QStringLiteral(", ") +
               WithUnit(r[2], QT_TRANSLATE_NOOP("Kinetra", "%1 atmosphere"),
                        QT_TRANSLATE_NOOP("Kinetra", "%1 atmospheres"));
    case Property::Temperature:
        return name + QLatin1Char(' ') +
               WithUnit(r[3], QT_TRANSLATE_NOOP("Kinetra", "%1 kelvin"),
                        QT_TRANSLATE_NOOP("Kinetra", "%1 kelvin")) +
               QStringLiteral(", ") +
               WithUnit(r[4], QT_TRANSLATE_NOOP("Kinetra", "%1 degree Celsius"),
                        QT_TRANSLATE_NOOP("Kinetra", "%1 degrees Celsius"));
    case Property::Quantity:
        return name + QLatin1Char(' ') +
               WithUnit(r[5], QT_TRANSLATE_NOOP("Kinetra", "%1 mole"),
                        QT_TRANSLATE_NOOP("Kinetra", "%1 moles"));
    }
    return QString();
}

bool Changed(Property p, const ActionSnapshot& a, const ActionSnapshot& b) {
    switch (p) {
    case Property::Volume: return a.readOuts[0] != b.readOuts[0];
    // A difference in either unit is enough: kilopascals may move while the coarser rounding of
    // atmospheres still shows the same text.
    case Property::Pressure: return a.readOuts[1] != b.readOuts[1] || a.readOuts[2] != b.readOuts[2];
    case Property::Temperature:
        return a.readOuts[3] != b.readOuts[3] || a.readOuts[4] != b.readOuts[4];
    case Property::Quantity: return a.readOuts[5] != b.readOuts[5];
    }
    return false;
}

// The property that the pupil sets with the named slider; none for any other source.
std::optional<Property> SetBy(const QString& source) {
    if (source == QLatin1String("tbVolume")) return Property::Volume;
    if (source == QLatin1String("tbPressure")) return Property::Pressure;
    if (source == QLatin1String("tbTemperature")) return Property::Temperature;
    if (source == QLatin1String("tbGas1") || source == QLatin1String("tbGas2")) {
        return Property::Quantity;
    }
    return std::nullopt;
}

// The property that the list's item names, which is how cbResult names it.
std::optional<Property> Picked(const TfGases& form, int pick) {
    if (pick < 0 || std::size_t(pick) >= form.cbResult.Items().size()) return std::nullopt;
    // The pick is matched by its text, not used as a Property directly, so the list's order need
    // not be that of ResultNames.
    const std::string& item = form.cbResult.Items()[std::size_t(pick)];
    for (std::size_t p = 0; p < ResultNames.size(); ++p) {
        if (item == ResultNames[p]) return Property(p);
    }
    return std::nullopt;
}

constexpr Property kProperties[] = {Property::Volume, Property::Pressure, Property::Temperature,
                                    Property::Quantity};

}  // namespace

ActionSnapshot Snapshot(const TfGases& form, std::size_t rows, int lastRow) {
    ActionSnapshot s;
    s.readOuts = {form.edVolume.Text,      form.edPressure.Text,     form.edPressureATM.Text,
                  form.edTemperature.Text, form.edTemperatureC.Text, form.edGas.Text};
    // The subtraction turns the pointer into an index, which holds only while CheckedLaw points
    // into LawModes itself. With no law checked, s.law stays -1.
    if (const LawMode* law = CheckedLaw(form)) s.law = int(law - LawModes.data());
    s.pick = form.cbResult.ItemIndex();
    s.rows = rows;
    s.lastRow = lastRow;
    return s;
}

QString SpokenChange(const ActionSnapshot& before, const ActionSnapshot& after,
                     const TfGases& form, const QString& source) {
    // A recorded row is announced alone. The number comes from lastRow, not the count: with rows 1
    // to 3 recorded and row 2 deleted, the next one takes the count from 2 to 3 but is spoken as
    // row 4.
    if (after.rows > before.rows) {
        return Tr(QT_TRANSLATE_NOOP("Kinetra", "Row %1 recorded")).arg(after.lastRow);
    }
    QStringList parts;
    // A new law comes before the pick, so a pick that changes along with the law is not announced;
    // nor is one that changes through any widget but the list.
    if (after.law != before.law && after.law >= 0) {
        parts << Translated(LawModes[std::size_t(after.law)].statement).replace('\n', ' ');
    } else if (after.pick != before.pick && source == QLatin1String("cbResult")) {
        if (const std::optional<Property> p = Picked(form, after.pick)) {
            parts << Tr(QT_TRANSLATE_NOOP("Kinetra", "%1 to be calculated"))
                         .arg(Translated(ResultNames[std::size_t(*p)]));
        }
    }
    const std::optional<Property> set = SetBy(source);
    if (source == QLatin1String("btCalc")) {
        // The calculated value is news even where it came out as it was shown.
        if (const std::optional<Property> p = Picked(form, after.pick)) parts << Spoken(*p, after);
    } else if (source == QLatin1String("mMain")) {
        // Of the menus' commands only Reset changes the gas.
        for (Property p : kProperties) {
            // One changed property is enough, and the break keeps the phrase from being repeated
            // for the others.
            if (Changed(p, before, after)) {
                parts << Tr(QT_TRANSLATE_NOOP("Kinetra", "Standard conditions"));
                break;
            }
        }
    } else {
        for (Property p : kProperties) {
            // When the source sets no property, set is empty and unequal to every p, so each
            // changed property is spoken. After a law button, the law's statement thus comes first
            // and any changed values follow.
            if (p != set && Changed(p, before, after)) parts << Spoken(p, after);
        }
    }
    return parts.join(QStringLiteral(". "));
}

}  // namespace kinetra
