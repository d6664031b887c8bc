// Variable-length numbers and framed parts of the undo history's byte form.
#include "step_bytes.h"

namespace kinetra {

// Each number's bytes carry a top bit that says whether more follow, and texts and framed parts
// lead with their byte count in that form, so a reader must take values in the order they were
// written.
void ByteWriter::Unsigned(std::uint64_t v) {
    while (v >= 0x80) {
        // 300 goes out as 0xAC, 0x02; the cast drops the bits above the low eight.
        bytes_.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(v));
}

void ByteWriter::PrefixSize(std::size_t mark) {
    const std::size_t size = bytes_.size() - mark;
    std::uint8_t prefix[10];
    std::size_t n = 0;
    for (std::uint64_t v = size; ; v >>= 7) {
        prefix[n++] = static_cast<std::uint8_t>(v >= 0x80 ? (v | 0x80) : v);
        if (v < 0x80) break;
    }
    // The insertion moves the part's bytes up by n, so offsets past mark shift.
    bytes_.insert(bytes_.begin() + static_cast<std::ptrdiff_t>(mark), prefix, prefix + n);
}

std::uint64_t ByteReader::Unsigned() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t b = Byte();
        v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) return v;
    }
    throw std::out_of_range("undo step holds a number too long");
}

void ByteReader::Text(std::string& s) {
    const std::uint64_t n = Unsigned();
    Need(n);
    s.assign(reinterpret_cast<const char*>(p_), n);
    p_ += n;
}

ByteReader ByteReader::Framed() {
    const std::uint64_t n = Unsigned();
    Need(n);
    ByteReader part(p_, n);
    p_ += n;
    return part;
}

}  // namespace kinetra
