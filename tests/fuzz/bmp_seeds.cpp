// Writes small BMP files of every depth the writer knows into the folder
// given on the command line: seeds for fuzz_bmp_reader.

#include <cstdio>
#include <string>

#include "image/bmp_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_bmp_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int depths[] = {1, 4, 8, 16, 24, 32};
    int made = 0;
    for (int bits : depths) {
        std::vector<gdi::RgbQuad> table;
        for (int i = 0; i < 16; ++i) table.push_back(gdi::toQuad(gdi::rgb(i * 17, 255 - i * 17, i * 5)));
        gdi::BitmapPtr bmp = gdi::Bitmap::create(5, 3, bits, table);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) bmp->setPixel(x, y, gdi::rgb(x * 60, y * 100, 90));
        made += writeBmp(folder + "/writer-" + std::to_string(bits) + ".bmp", *bmp);
        if (bits == 16 || bits == 32) {  // the same with masks of its own
            bmp->setMasks(bits == 16 ? std::array<std::uint32_t, 3>{0xF800, 0x07E0, 0x001F}
                                     : std::array<std::uint32_t, 3>{0x3FF00000, 0x000FFC00, 0x000003FF});
            made += writeBmp(folder + "/writer-" + std::to_string(bits) + "-masks.bmp", *bmp);
        }
    }
    return made == 8 ? 0 : 1;
}
