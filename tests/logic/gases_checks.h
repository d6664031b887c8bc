// What the main window shows, compared with values known by hand; each check returns the
// differences it found as text, empty when there are none.
#pragma once

#include <QString>
#include <QStringList>

#include <bit>
#include <cmath>
#include <cstdint>

#include "gases.h"

namespace kinetra::testing {

// The control of that layout name and kind, or nullptr.
template <class T>
T* FindControl(const Form& form, const QString& name) {
    for (Control* c : form.Controls()) {
        if (QString::fromStdString(c->Name) == name) return dynamic_cast<T*>(c);
    }
    return nullptr;
}

// Empty when the value matches: an empty expectation matches anything, "~x" matches x as
// given to six decimals, any other text is the exact double that the text denotes.
inline QString Mismatch(const char* what, double actual, const QString& expected) {
    if (expected.isEmpty()) return {};
    const bool sixDecimals = expected.startsWith('~');
    const double want = (sixDecimals ? expected.mid(1) : expected).toDouble();
    const bool ok = sixDecimals ? std::fabs(actual - want) <= 5.0000001e-7
                                : std::bit_cast<std::uint64_t>(actual) ==
                                      std::bit_cast<std::uint64_t>(want);
    return ok ? QString() : QString::asprintf("%s is %.17g, expected %s; ", what, actual,
                                              qPrintable(expected));
}

// Checks the six state values in the order Volume, Pressure, Temperature, Quantity,
// Quantity1, Quantity2.
inline QString StateMismatch(const GasState& s, const QStringList& expected) {
    return Mismatch("Volume", s.Volume, expected.value(0)) +
           Mismatch("Pressure", s.Pressure, expected.value(1)) +
           Mismatch("Temperature", s.Temperature, expected.value(2)) +
           Mismatch("Quantity", s.Quantity, expected.value(3)) +
           Mismatch("Quantity1", s.Quantity1, expected.value(4)) +
           Mismatch("Quantity2", s.Quantity2, expected.value(5));
}

// "tbVolume:273 tbPressure:82": the sliders named; every other one at its standard position.
inline QString PositionMismatch(const TfGases& f, const QString& moved) {
    QString out;
    const QStringList standard{"tbVolume:224", "tbPressure:100", "tbTemperature:0", "tbGas1:90",
                               "tbGas2:10"};
    for (const QString& entry : standard) {
        const QString name = entry.section(':', 0, 0);
        int want = entry.section(':', 1).toInt();
        for (const QString& m : moved.split(' ', Qt::SkipEmptyParts)) {
            if (m.section(':', 0, 0) == name) want = m.section(':', 1).toInt();
        }
        const int got = FindControl<TrackBar>(f, name)->Position();
        if (got != want) out += QString("%1 at %2, expected %3; ").arg(name).arg(got).arg(want);
    }
    return out;
}

// The labels named are red and the other slider labels have the default colour.
inline QString RedLabelMismatch(const TfGases& f, const QString& red) {
    QString out;
    const QStringList wanted = red.split(' ', Qt::SkipEmptyParts);
    for (const Label* l : {&f.laVolume, &f.laPressure, &f.laTemperature, &f.laGas1, &f.laGas2}) {
        const bool isRed = l->FontColor == clRed;
        const bool isDefault = l->FontColor == clDefault;
        const QString name = QString::fromStdString(l->Name);
        if (wanted.contains(name) ? !isRed : !isDefault) out += name + " has the wrong colour; ";
    }
    return out;
}

// "edVolume=27.3 edPressure=82.882": the read-outs named show exactly these texts.
inline QString ReadoutMismatch(const TfGases& f, const QString& readouts) {
    QString out;
    for (const QString& r : readouts.split(' ', Qt::SkipEmptyParts)) {
        const QString name = r.section('=', 0, 0);
        const QString want = r.section('=', 1);
        const QString got = QString::fromStdString(FindControl<Edit>(f, name)->Text);
        if (got != want) out += QString("%1 shows %2, expected %3; ").arg(name, got, want);
    }
    return out;
}

// The names of the enabled sliders, in layout order.
inline QString EnabledSliders(const TfGases& f) {
    QStringList on;
    for (const TrackBar* t : {&f.tbVolume, &f.tbPressure, &f.tbTemperature, &f.tbGas1, &f.tbGas2})
        if (t->Enabled) on << QString::fromStdString(t->Name);
    return on.join(' ');
}

// The pick list's items, in order.
inline QStringList Items(const PickList& list) {
    QStringList items;
    for (const std::string& s : list.Items()) items << QString::fromStdString(s);
    return items;
}

// The memo's lines, as the memo split them.
inline QStringList Lines(const Memo& memo) {
    QStringList lines;
    for (const std::string& s : memo.Lines) lines << QString::fromStdString(s);
    return lines;
}

}  // namespace kinetra::testing
