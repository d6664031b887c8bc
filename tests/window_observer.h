// Everything the main window shows, read through the controls' public fields, for tests that
// compare the window before and after an action: as text for a readable difference, or as a
// hash for a long random run.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gases.h"

namespace kinetra::testing {

// Feeds sink with every observable field: sink.Item(name) opens an item, sink.Number(n) and
// sink.Text(s) add to it.
template <class Sink>
void ObserveWindow(const TfGases& f, Sink& sink) {
    const GasState& s = f.State();
    sink.Item("state");
    for (double v : {s.Volume, s.Pressure, s.Temperature, s.Quantity1, s.Quantity2, s.Quantity})
        sink.Number(static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(v)));
    sink.Item("values shown");
    for (const ShownQuantity& q : Quantities) {
        const double v = f.ShownReadouts.*q.value;
        sink.Number(static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(v)));
    }
    auto colour = [&sink](const Color& c) {
        sink.Number(static_cast<int>(c.role) << 24 | c.r << 16 | c.g << 8 | c.b);
    };
    for (const Control* c : f.Controls()) {
        sink.Item(c->Name);
        for (int v : {c->Left, c->Top, c->Width, c->Height, int(c->Enabled), int(c->Visible)})
            sink.Number(v);
        switch (c->Kind()) {
        case ControlKind::Label:
            sink.Text(static_cast<const Label&>(*c).Caption);
            colour(static_cast<const Label&>(*c).FontColor);
            break;
        case ControlKind::Edit:
            sink.Text(static_cast<const Edit&>(*c).Text);
            sink.Number(static_cast<const Edit&>(*c).Stale);
            break;
        case ControlKind::Memo:
            for (const std::string& line : static_cast<const Memo&>(*c).Lines) sink.Text(line);
            break;
        case ControlKind::Button:
            sink.Text(static_cast<const Button&>(*c).Caption);
            break;
        case ControlKind::RadioButton:
            sink.Number(static_cast<const RadioButton&>(*c).Checked());
            break;
        case ControlKind::TrackBar: {
            const auto& tb = static_cast<const TrackBar&>(*c);
            for (int v : {tb.Min(), tb.Max(), tb.Position()}) sink.Number(v);
            break;
        }
        case ControlKind::PickList: {
            const auto& pl = static_cast<const PickList&>(*c);
            for (const std::string& item : pl.Items()) sink.Text(item);
            sink.Number(pl.ItemIndex());
            break;
        }
        case ControlKind::Shape:
            colour(static_cast<const Shape&>(*c).Brush);
            break;
        case ControlKind::Image:
            break;
        }
    }
    // The painted records in stacking order, the circles among them.
    f.ForEachGraphic([&](const Control& g) {
        sink.Item(g.Name.empty() ? std::string("circle") : g.Name);
        for (int v : {g.Left, g.Top, g.Width, g.Height, int(g.Visible)}) sink.Number(v);
        if (g.Kind() == ControlKind::Shape) colour(static_cast<const Shape&>(g).Brush);
    });
    sink.Item("molecule indices");
    sink.Number(f.LastMolecule1());
    sink.Number(f.LastMolecule2());
    sink.Item(f.popAbout.Name);
    sink.Number(f.popAbout.Visible);
    sink.Text(f.popAbout.Text);
}

// One line per item, for a difference a person can read.
struct TextSink {
    std::string out;
    void Item(std::string_view name) {
        out += '\n';
        out += name;
        out += ':';
    }
    void Number(std::int64_t n) { out += ' ' + std::to_string(n); }
    void Text(std::string_view t) {
        out += " \"";
        out += t;
        out += '"';
    }
};

// FNV-1a over the fields, cheap enough to take before each of a million actions.
struct HashSink {
    std::uint64_t h = 1469598103934665603ull;
    void Mix(std::uint64_t v) { h = (h ^ v) * 1099511628211ull; }
    void Item(std::string_view) { Mix(0x9e3779b97f4a7c15ull); }
    void Number(std::int64_t n) { Mix(static_cast<std::uint64_t>(n)); }
    void Text(std::string_view t) { Mix(std::hash<std::string_view>{}(t)); }
};

inline std::string WindowText(const TfGases& f) {
    TextSink sink;
    ObserveWindow(f, sink);
    return sink.out;
}

inline std::uint64_t WindowHash(const TfGases& f) {
    HashSink sink;
    ObserveWindow(f, sink);
    return sink.h;
}

}  // namespace kinetra::testing
