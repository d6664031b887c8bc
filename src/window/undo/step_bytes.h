// The undo history's compact byte form of a window's parts: integers as variable-length
// numbers, so that a circle's place takes two or three bytes instead of sixteen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kinetra {

// Appends values to a buffer whose capacity it keeps from one step to the next.
class ByteWriter {
public:
    void Clear() { bytes_.clear(); }
    // A non-negative number in 7-bit groups, low group first.
    void Unsigned(std::uint64_t v);
    // Any integer, small magnitudes short either side of zero.
    void Signed(std::int64_t v) {
        Unsigned((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
    }
    void Byte(std::uint8_t v) { bytes_.push_back(v); }
    // The value's bytes as they are: doubles keep every bit, NaNs and signed zeros included.
    template <class T>
    void Raw(const T& v) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        bytes_.insert(bytes_.end(), p, p + sizeof v);
    }
    void Text(std::string_view s) {
        Unsigned(s.size());
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    // Puts in a byte count in front of what was written since mark, so that a reader can
    // skip it; mark is Size() before writing it.
    void PrefixSize(std::size_t mark);

    std::size_t Size() const { return bytes_.size(); }
    const std::uint8_t* Data() const { return bytes_.data(); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads back what a ByteWriter wrote; reading past the end throws std::out_of_range, which
// only a fault of the history itself can cause.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
    bool AtEnd() const { return p_ == end_; }
    std::uint64_t Unsigned();
    std::int64_t Signed() {
        const std::uint64_t u = Unsigned();
        return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
    }
    std::uint8_t Byte() {
        Need(1);
        return *p_++;
    }
    template <class T>
    void Raw(T& v) {
        Need(sizeof v);
        std::memcpy(&v, p_, sizeof v);
        p_ += sizeof v;
    }
    void Text(std::string& s);
    // The next part that PrefixSize framed, as a reader of its own; this one moves past it.
    ByteReader Framed();

private:
    void Need(std::size_t n) const {
        if (static_cast<std::size_t>(end_ - p_) < n) throw std::out_of_range("undo step cut short");
    }
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

}  // namespace kinetra
