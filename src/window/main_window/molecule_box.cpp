// The molecule box: the box's size from the volume, the circles' records and their places.
#include "molecule_box.h"

#include <limits>
#include <tuple>
#include <utility>

#include "checked.h"
#include "random_source.h"

namespace kinetra {

namespace {

constexpr int kBoxOrigin = 20;         // the box's top-left corner is at (20, 20)
constexpr double kAreaPer100Litres = 198450.0;  // square pixels
constexpr std::int64_t kMinSide = 30, kMaxHeight = 315;  // pixels, d only: W is 2d
constexpr std::int64_t kMaxCircles = 1000;

struct Gas {
    int size;
    Color fill;
};
constexpr Gas kGas1{20, clBlue};
constexpr Gas kGas2{30, clLime};

}  // namespace

// A negative volume has no square root, and a side too long for int64 is too large anyway.
// d stays 64-bit so that a huge box can never wrap round into a drawable size.
std::int64_t MoleculeBox::BoxHeight(double volume) {
    const double area = Mul(Div(volume, 100.0), kAreaPer100Litres);
    if (area < 0.0) return -1;
    const double side = Sqrt(Mul(area, 0.5));
    return side < 1e15 ? Round(side) : std::numeric_limits<std::int64_t>::max();
}

void MoleculeBox::MakeMolecule(std::unique_ptr<Shape>& circle, int gas, std::uint64_t serial) {
    const Gas& g = gas == 1 ? kGas1 : kGas2;
    std::vector<std::unique_ptr<Shape>>& spare = spareMolecules_;
    if (!circle && !spare.empty()) {
        circle = std::move(spare.back());
        spare.pop_back();
    }
    if (circle) {
        // Made anew in the same storage, so that no field keeps a value from its last use.
        std::destroy_at(circle.get());
        std::construct_at(circle.get(), "", 0, 0, g.size, g.size);
    } else {
        circle = std::make_unique<Shape>("", 0, 0, g.size, g.size);
    }
    circle->Kind = Shape::Form::Ellipse;
    circle->Brush = g.fill;
    circle->Serial = serial;
}

void MoleculeBox::ResizeMolecules(std::vector<std::unique_ptr<Shape>>& list, std::size_t count) {
    std::vector<std::unique_ptr<Shape>>& spare = spareMolecules_;
    // Room for the most circles there can be, once, so that the lists never move.
    list.reserve(kMaxCircles);
    spare.reserve(kMaxCircles);
    for (std::size_t i = count; i < list.size(); ++i) {
        if (list[i]) spare.push_back(std::move(list[i]));
    }
    list.resize(count);
}

void MoleculeBox::DrawMolecules(double volume, double quantity1, double quantity2,
                                std::int32_t& lastMolecule1, std::int32_t& lastMolecule2) {
    const std::int64_t d = BoxHeight(volume);
    // W = 2d, so the four tests W >= 30, d >= 30, W <= 630 and d <= 315 come to these two.
    const bool boxFits = d >= kMinSide && d <= kMaxHeight;
    const std::int64_t n1 = Round(Mul(100.0, quantity1));
    const std::int64_t n2 = Round(Mul(100.0, quantity2));
    // A negative count (only a long drift of the state can make one) is never drawn: it
    // would be a list length. Each count is bounded before the sum, so the sum cannot wrap.
    const bool countFits = n1 >= 0 && n2 >= 0 && n1 <= kMaxCircles && n2 <= kMaxCircles &&
                           n1 + n2 >= 1 && n1 + n2 <= kMaxCircles;

    if (!boxFits || !countFits) {
        // Bounded by the lists too: the last-index arguments are the caller's to keep.
        for (std::size_t i = 0; i < molecules1_.size() && std::int64_t(i) <= lastMolecule1; ++i)
            molecules1_[i]->Visible = false;
        for (std::size_t i = 0; i < molecules2_.size() && std::int64_t(i) <= lastMolecule2; ++i)
            molecules2_[i]->Visible = false;
        overflow_.Visible = true;
        return;
    }

    const std::int64_t w = 2 * d;
    overflow_.Visible = false;
    struct Pass {
        std::vector<std::unique_ptr<Shape>>& list;
        std::int32_t count;
        std::int32_t last;
        const Gas& gas;
    };
    Pass passes[] = {{molecules1_, static_cast<std::int32_t>(n1), lastMolecule1, kGas1},
                     {molecules2_, static_cast<std::int32_t>(n2), lastMolecule2, kGas2}};
    // The surplus of both gases goes first, in ascending order; the lists keep their
    // leading circles.
    for (Pass& p : passes) ResizeMolecules(p.list, static_cast<std::size_t>(p.count));
    // Every circle, old or new, moves: two draws each, left then top. A new circle is
    // created above all others.
    for (Pass& p : passes) {
        for (std::int32_t i = 0; i < p.count; ++i) {
            if (i > p.last) MakeMolecule(p.list[i], &p.gas == &kGas1 ? 1 : 2, ++shapesCreated_);
            Shape& c = *p.list[i];
            c.Left = kBoxOrigin + static_cast<int>(Random(w - p.gas.size));
            c.Top = kBoxOrigin + static_cast<int>(Random(d - p.gas.size));
            c.Visible = true;
        }
    }
    lastMolecule1 = passes[0].count - 1;
    lastMolecule2 = passes[1].count - 1;
}

void MoleculeBox::Save(Saved& into) const {
    for (auto [list, saved] : {std::pair{&molecules1_, &into.circles1},
                               std::pair{&molecules2_, &into.circles2}}) {
        saved->resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Shape& c = *(*list)[i];
            (*saved)[i] = Saved::Circle{c.Serial, c.Left, c.Top, c.Visible};
        }
    }
    into.shapesCreated = shapesCreated_;
}

void MoleculeBox::Restore(const Saved& from) {
    // The circles made since are taken off first, both gases', so that their records serve
    // the circles made again.
    ResizeMolecules(molecules1_, from.circles1.size());
    ResizeMolecules(molecules2_, from.circles2.size());
    for (auto [list, saved, gas] : {std::tuple{&molecules1_, &from.circles1, 1},
                                    std::tuple{&molecules2_, &from.circles2, 2}}) {
        for (std::size_t i = 0; i < saved->size(); ++i) {
            const Saved::Circle& s = (*saved)[i];
            std::unique_ptr<Shape>& c = (*list)[i];
            if (!c || c->Serial != s.serial) MakeMolecule(c, gas, s.serial);
            c->Left = s.left;
            c->Top = s.top;
            c->Visible = s.visible;
        }
    }
    shapesCreated_ = from.shapesCreated;
}

}  // namespace kinetra
