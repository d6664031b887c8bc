// The undo history's steps in one block of bytes used as a ring, oldest dropped first.
#include "undo_history.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace kinetra {

UndoHistory::UndoHistory(std::size_t bytes, std::size_t maxSteps)
    : capacity_(bytes), steps_(std::max<std::size_t>(maxSteps, 1)) {}

void UndoHistory::Start(const TfGases& form) {
    current_.Take(form);
    if (current_.Parts() > kMaxParts) throw std::logic_error("window has too many parts to undo");
    base_ = current_;
    next_ = current_;
    // Taken once and each of its pages written at once, so that the pages are the program's
    // from the start: a lesson's memory does not grow as the steps fill them. One byte a page
    // does that; the steps' bytes are only ever read where a step wrote them.
    if (!bytes_) {
        bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(capacity_);
        for (std::size_t at = 0; at < capacity_; at += kPageBytes) bytes_[at] = 0;
    }
    first_ = held_ = done_ = 0;
    // Every place filled at once, so that its pages are the program's from the start.
    anchors_.assign(kAnchors, current_.Random());
    nextAnchor_ = 0;
    lastAnchor_ = current_.Random().at;
    started_ = true;
}

bool UndoHistory::Kept(const TfGases& form) {
    if (!started_) return false;
    next_.Take(form);
    Step step;
    writer_.Clear();
    for (std::size_t part = 0; part < current_.Parts(); ++part) {
        if (next_.SamePart(current_, part)) continue;
        step.parts.set(part);
        const std::size_t mark = writer_.Size();
        next_.WritePart(part, writer_);
        writer_.PrefixSize(mark);
    }
    if (step.parts.none()) return false;
    // A new step ends the undone ones: there is no going forward to them any more.
    held_ = done_;
    step.size = writer_.Size();
    if (held_ == steps_.size()) DropOldest();
    if (!Place(step.size, step.offset)) {
        // Larger than the history: what came before can no longer be reached exactly.
        Start(form);
        return false;
    }
    std::memcpy(bytes_.get() + step.offset, writer_.Data(), step.size);
    if (step.parts.test(WindowSnapshot::kRandomPart)) Anchor(next_.Random());
    At(held_) = step;
    ++held_;
    done_ = held_;
    std::swap(current_, next_);
    return true;
}

bool UndoHistory::Place(std::size_t size, std::size_t& offset) {
    if (size > capacity_) return false;
    while (held_ > 0) {
        const std::size_t oldest = At(0).offset;
        const Step& newest = At(held_ - 1);
        const std::size_t end = newest.offset + newest.size;
        if (oldest < end) {
            // The steps lie in one run: after it up to the end, or from the start up to it.
            if (end + size <= capacity_) {
                offset = end;
                return true;
            }
            if (size <= oldest) {
                offset = 0;
                return true;
            }
        } else if (end + size <= oldest) {
            // They wrap round the end: the gap is between the newest and the oldest.
            offset = end;
            return true;
        }
        DropOldest();
    }
    offset = 0;
    return true;
}

void UndoHistory::DropOldest() {
    const Step& oldest = At(0);
    for (std::size_t part = 0; part < kMaxParts; ++part) {
        if (oldest.parts.test(part)) ReadStepPart(0, part, base_);
    }
    first_ = (first_ + 1) % steps_.size();
    --held_;
    if (done_ > 0) --done_;
}

void UndoHistory::ReadStepPart(std::size_t i, std::size_t part, WindowSnapshot& into) {
    const Step& step = At(i);
    ByteReader in(bytes_.get() + step.offset, step.size);
    for (std::size_t p = 0; p < kMaxParts; ++p) {
        if (!step.parts.test(p)) continue;
        ByteReader framed = in.Framed();
        if (p == part) {
            into.ReadPart(part, framed, [this](RandomPosition at) { return Nearest(at); });
            return;
        }
    }
}

void UndoHistory::Anchor(const RandomState& state) {
    const RandomPosition at = state.at;
    if (at.seed == lastAnchor_.seed && at.drawn >= lastAnchor_.drawn &&
        at.drawn - lastAnchor_.drawn < kAnchorOutputs) {
        return;
    }
    anchors_[nextAnchor_] = state;
    nextAnchor_ = (nextAnchor_ + 1) % kAnchors;
    lastAnchor_ = at;
}

const RandomState* UndoHistory::Nearest(RandomPosition position) const {
    const RandomState* best = nullptr;
    const auto consider = [&](const RandomState& s) {
        if (s.at.seed == position.seed && s.at.drawn <= position.drawn &&
            (!best || s.at.drawn > best->at.drawn)) {
            best = &s;
        }
    };
    for (const RandomState& s : anchors_) consider(s);
    consider(base_.Random());
    consider(current_.Random());
    return best;
}

void UndoHistory::Undo(TfGases& form) {
    if (!CanUndo()) return;
    const std::size_t undone = done_ - 1;
    const std::bitset<kMaxParts> parts = At(undone).parts;
    next_ = current_;
    for (std::size_t part = 0; part < kMaxParts; ++part) {
        if (!parts.test(part)) continue;
        // The part as the latest step before left it, or as it was before them all.
        std::size_t i = undone;
        while (i > 0 && !At(i - 1).parts.test(part)) --i;
        if (i > 0) {
            ReadStepPart(i - 1, part, next_);
        } else {
            next_.CopyPart(base_, part);
        }
    }
    next_.Restore(form, false);
    std::swap(current_, next_);
    done_ = undone;
}

void UndoHistory::Redo(TfGases& form) {
    if (!CanRedo()) return;
    const std::bitset<kMaxParts> parts = At(done_).parts;
    next_ = current_;
    for (std::size_t part = 0; part < kMaxParts; ++part) {
        if (parts.test(part)) ReadStepPart(done_, part, next_);
    }
    next_.Restore(form, false);
    std::swap(current_, next_);
    ++done_;
}

}  // namespace kinetra
