// The molecule box: one circle per 0.01 mol of each gas, scattered over a box sized by the
// volume, or the overflow picture when the box or the count cannot be drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "shape.h"

namespace kinetra {

class Image;

class MoleculeBox {
public:
    // overflow is the window's picture shown in the box's place.
    explicit MoleculeBox(Image& overflow) : overflow_(overflow) {}

    // The box's height d in pixels for a volume (L), its width being 2d; a value beyond any
    // drawable box (−1, or the largest int64) for a volume that gives none.
    static std::int64_t BoxHeight(double volume);

    // Scatters the circles over a box sized by the volume (L), or shows the overflow picture.
    // lastMolecule1 and lastMolecule2 are the caller's: the last index of each gas's circles
    // drawn before, and drawn now on return.
    void DrawMolecules(double volume, double quantity1, double quantity2,
                       std::int32_t& lastMolecule1, std::int32_t& lastMolecule2);

    // Makes circle a new circle of gas 1, or of gas 2 for any other value, with that gas's
    // size and fill, at the window's origin; serial is its place in the stacking order of the
    // window's shapes. The record is circle's own if it has one, else one that ResizeMolecules
    // took off the box, else a new one: circles come and go by the hundred as the amounts
    // change, and freeing and allocating their records each time strews the heap with holes.
    void MakeMolecule(std::unique_ptr<Shape>& circle, int gas, std::uint64_t serial);
    // Makes list count circles long: the circles past count are taken off the box and their
    // records kept for MakeMolecule; new places are empty.
    void ResizeMolecules(std::vector<std::unique_ptr<Shape>>& list, std::size_t count);

    // Each gas's circles, in the order they were created.
    const std::vector<std::unique_ptr<Shape>>& Molecules1() const { return molecules1_; }
    const std::vector<std::unique_ptr<Shape>>& Molecules2() const { return molecules2_; }

    // The circles as a value, for undoing an action. The buffers are reused from one saving
    // to the next.
    struct Saved {
        struct Circle {
            std::uint64_t serial;
            int left, top;
            bool visible;
        };
        std::vector<Circle> circles1, circles2;
        std::uint64_t shapesCreated = 0;
    };
    void Save(Saved& into) const;
    // Circles destroyed since are made again under their old serials, so the stacking order
    // is the old one; circles made since are destroyed.
    void Restore(const Saved& from);

private:
    Image& overflow_;
    std::vector<std::unique_ptr<Shape>> molecules1_, molecules2_;
    // Records of circles taken off the box, kept for the next new circles.
    std::vector<std::unique_ptr<Shape>> spareMolecules_;
    std::uint64_t shapesCreated_ = 0;
};

}  // namespace kinetra
