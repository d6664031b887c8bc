// The main window's undo history: every kept user action that changed the window, as a
// step that can be undone and redone exactly, in memory fixed once the history has filled.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "step_bytes.h"
#include "window_snapshot.h"

namespace kinetra {

class TfGases;

class UndoHistory {
public:
    // The bytes that hold the steps: a step keeps only the parts that its action changed,
    // which for a slider move with 100 circles comes to under a kilobyte and with the most
    // circles, 1000 moved in a box of a new size, to about 5 KiB, so that over 1200 of
    // those fit.
    static constexpr std::size_t kBytes = std::size_t{6} << 20;
    // The most steps held, whatever their size.
    static constexpr std::size_t kMaxSteps = 16384;
    // The smallest page that systems give a program, in bytes.
    static constexpr std::size_t kPageBytes = 4096;
    // The most parts a window may have: the gas, the circles, the random source and a part
    // for each control.
    static constexpr std::size_t kMaxParts = 128;
    // The random source's state is kept as its position, and found again by drawing on from
    // a state kept: every so many outputs (a slider step with 1000 circles draws 2000), in a
    // ring of a few, so that an undo draws at most about a millisecond's worth.
    static constexpr std::uint64_t kAnchorOutputs = 1 << 16;
    static constexpr std::size_t kAnchors = 64;

    explicit UndoHistory(std::size_t bytes = kBytes, std::size_t maxSteps = kMaxSteps);

    // Starts the history at the window as it is now, with no steps; its memory is taken
    // here, once. Throws std::logic_error for a window of more than kMaxParts parts.
    void Start(const TfGases& form);
    // After an action that was kept: when it changed the window since the last step (or the
    // start), records that as a new step, dropping the steps that were undone, and the
    // oldest when no room is left. True when a step was recorded.
    bool Kept(const TfGases& form);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < held_; }
    // Puts the window back as it was before the last step that is not undone, running no
    // handler; nothing when there is none. The About notice stays as it is.
    void Undo(TfGases& form);
    // Puts the window as it was after the first undone step; nothing when there is none.
    void Redo(TfGases& form);

    // The steps held, undone ones included, and the steps that can be undone.
    std::size_t Held() const { return held_; }
    std::size_t Done() const { return done_; }

private:
    struct Step {
        std::size_t offset = 0, size = 0;  // its bytes in bytes_
        std::bitset<kMaxParts> parts;      // the parts it changed, in its bytes in this order
    };
    Step& At(std::size_t i) { return steps_[(first_ + i) % steps_.size()]; }
    const Step& At(std::size_t i) const { return steps_[(first_ + i) % steps_.size()]; }
    // Where a new step of size bytes goes, dropping the oldest steps in its way; false when
    // it is larger than all the history's bytes.
    bool Place(std::size_t size, std::size_t& offset);
    // Forgets the oldest step, its parts going into the state before the oldest kept.
    void DropOldest();
    // Reads part as step i left it into into; a random source is drawn on from the nearest
    // state known before it.
    void ReadStepPart(std::size_t i, std::size_t part, WindowSnapshot& into);
    // Of the random source's states kept, the latest at position's seed not past it; null
    // when none is.
    const RandomState* Nearest(RandomPosition position) const;
    // Keeps the random source's state after a step when it has drawn far since the last kept.
    void Anchor(const RandomState& state);

    std::size_t capacity_;
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::vector<Step> steps_;  // a ring of maxSteps
    std::size_t first_ = 0;    // the oldest step's place in steps_
    std::size_t held_ = 0;     // steps held
    std::size_t done_ = 0;     // of them, the first done_ are not undone
    bool started_ = false;
    WindowSnapshot base_;      // the window before the oldest step held
    WindowSnapshot current_;   // the window after the last step not undone
    WindowSnapshot next_;      // scratch: the window after an action, or the one undone to
    ByteWriter writer_;
    std::vector<RandomState> anchors_;  // a ring of kAnchors, the start's state at first
    std::size_t nextAnchor_ = 0;
    RandomPosition lastAnchor_;
};

}  // namespace kinetra
