#include "platform/gdi/convert.h"

namespace gdi {

namespace {
constexpr std::size_t MEMO_SIZE = 4096;

std::size_t memoSlot(ColorRef c) {
    return std::size_t((c * 2654435761u) >> 20) & (MEMO_SIZE - 1);
}
}  // namespace

ColorEncoder::ColorEncoder(const Bitmap& target) : target_(target) {
    if (target.bitsPerPixel() <= 8) memo_.resize(MEMO_SIZE);
}

std::uint32_t ColorEncoder::operator()(ColorRef c) {
    c &= 0xFFFFFF;
    if (memo_.empty()) return target_.encode(c);
    Entry& e = memo_[memoSlot(c)];
    if (e.key != c + 1) {
        e.key = c + 1;
        e.value = target_.encode(c);
    }
    return e.value;
}

bool sameFormat(const Bitmap& a, const Bitmap& b) {
    return a.bitsPerPixel() == b.bitsPerPixel() && a.colorTable() == b.colorTable() &&
           a.masks() == b.masks() && a.padBits() == b.padBits();
}

ValueConverter::ValueConverter(const Bitmap& src, const Bitmap& dst)
    : src_(src), encode_(dst), identity_(sameFormat(src, dst)) {
    if (identity_ || src.bitsPerPixel() > 8) return;
    table_.resize(std::size_t(1) << src.bitsPerPixel());
    for (std::size_t i = 0; i < table_.size(); ++i) table_[i] = encode_(src.decode(std::uint32_t(i)));
}

void ValueConverter::convert(std::uint32_t* values, int n) {
    if (identity_) return;
    if (!table_.empty()) {
        const std::size_t mask = table_.size() - 1;
        for (int i = 0; i < n; ++i) values[i] = table_[values[i] & mask];
        return;
    }
    for (int i = 0; i < n; ++i) values[i] = encode_(src_.decode(values[i]));
}

}  // namespace gdi
