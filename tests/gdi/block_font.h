#pragma once
// A font for tests, with no host behind it: every character is a 3 by 4
// cell with a 2 by 3 block at the top-left, so the glyph pixels and the
// cell's background are easy to tell apart.

#include <cstddef>
#include <string_view>

#include "platform/gdi/font.h"

namespace gdi::test {

class BlockFont : public Font {
public:
    const LogFont& description() const override { return desc_; }
    void extent(std::string_view text, int& width, int& height) const override {
        width = 3 * int(text.size());
        height = 4;
    }
    TextMask render(std::string_view text) const override {
        TextMask m;
        extent(text, m.width, m.height);
        m.bits.assign(std::size_t(m.width * m.height), 0);
        for (std::size_t i = 0; i < text.size(); ++i)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 2; ++x) m.bits[std::size_t(y * m.width) + 3 * i + std::size_t(x)] = 1;
        return m;
    }

private:
    LogFont desc_;
};

}  // namespace gdi::test
