/*
 * Makes the raster engine's fonts from Qt's and converts font descriptions both ways. The factory
 * wraps a description in a font object that keeps the matching QFont and its metrics; measuring
 * and rendering both use these, so a text's mask has the size its extent reports. System fonts go
 * the other way, from Qt into descriptions that can be handed back to the factory.
 */
#include "platform/kit/qt_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace kit::qt {

QFont toQFont(const gdi::LogFont& d) {
    QFont f = d.faceName.empty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                                 : QFont(QString::fromStdString(d.faceName));
    // A height of 0 or less leaves the size Qt gave the font.
    if (d.height > 0) f.setPixelSize(d.height);
    // Only two weights survive: 599 becomes normal and 600 bold, and toLogFont then reports 400 or
    // 700.
    f.setWeight(d.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(d.italic);
    f.setUnderline(d.underline);
    f.setStrikeOut(d.strikeOut);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The height is the pixel size the font was chosen at (a font chosen in
// points is converted at the screen's resolution), which toQFont gives back.
gdi::LogFont toLogFont(const QFont& f) {
    gdi::LogFont d;
    d.faceName = f.family().toStdString();
    // pixelSize() is -1 for a font set in points; QFontInfo then gives the size resolved for the
    // screen.
    d.height = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    d.weight = f.bold() ? 700 : 400;
    d.italic = f.italic();
    d.underline = f.underline();
    d.strikeOut = f.strikeOut();
    return d;
}

namespace {

class QtFont : public gdi::Font {
public:
    explicit QtFont(const gdi::LogFont& d) : description_(d), font_(toQFont(d)), metrics_(font_) {}

    const gdi::LogFont& description() const override { return description_; }

    void extent(std::string_view utf8, int& width, int& height) const override {
        width = metrics_.horizontalAdvance(text(utf8));
        height = metrics_.height();
    }

    gdi::TextMask render(std::string_view utf8) const override {
        gdi::TextMask mask;
        extent(utf8, mask.width, mask.height);
        mask.bits.assign(std::size_t(mask.width) * std::size_t(mask.height), 0);
        // Empty text has no width: its mask keeps the line height but no bits, and no painter is
        // opened on a null image.
        if (mask.width <= 0 || mask.height <= 0) return mask;
        QImage image(mask.width, mask.height, QImage::Format_Grayscale8);
        image.fill(0);
        QPainter painter(&image);
        painter.setFont(font_);
        painter.setPen(Qt::white);
        // drawText places the baseline, so going down by the ascent puts the top of the line at
        // row 0.
        painter.drawText(0, metrics_.ascent(), text(utf8));
        painter.end();
        for (int y = 0; y < mask.height; ++y) {
            // Rows are fetched one by one because QImage pads them to 4 bytes: a mask 5 wide takes
            // 5 bytes a row, the image 8. A grey of 128 or more counts as ink.
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < mask.width; ++x)
                mask.bits[std::size_t(y) * std::size_t(mask.width) + std::size_t(x)] = row[x] >= 128;
        }
        return mask;
    }

private:
    static QString text(std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }

    // Members are initialised in this order, and metrics_ is built from font_, so it must stay
    // after it.
    gdi::LogFont description_;
    QFont font_;
    QFontMetrics metrics_;
};

}  // namespace

gdi::FontPtr QtFontFactory::create(const gdi::LogFont& description) const {
    return std::make_unique<QtFont>(description);
}

gdi::LogFont QtFontFactory::systemFont() const {
    return toLogFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

// The desktop's face at 8 points, the size dialogs and labels are laid out for.
gdi::LogFont QtFontFactory::interfaceFont() const {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSize(INTERFACE_POINT_SIZE);
    // The size was set in points, so the description gets pixels: at 96 dots per inch, 8 points is
    // 8 * 96 / 72, about 11.
    return toLogFont(f);
}

}  // namespace kit::qt
