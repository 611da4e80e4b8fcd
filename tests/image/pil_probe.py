"""What Pillow, an independent reader, sees in an image file; and PNG files
written by Pillow and ImageMagick for the reader's tests.

    pil_probe.py describe FILE [W H BPP]   the ICO entry of that size and depth
    pil_probe.py make FOLDER             writes the files, prints their names

describe prints lines "mode M", "size W H", "bits B" (PNG: the header's bit
depth), "palette RRGGBB...", "transparency T", "values v..." (the stored
values of P, L and 1 images) and "rgba RRGGBBAA..." (every pixel, rows from
the top left).
"""
import subprocess
import sys

from PIL import Image


def describe(path, w=None, h=None, bpp=None):
    im = Image.open(path)
    if w is not None:
        im = im.ico.getimage((int(w), int(h)), int(bpp))
    print("mode", im.mode)
    print("size", *im.size)
    data = open(path, "rb").read()
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        print("bits", data[24])
    if im.mode == "P":
        pal = im.getpalette()
        print("palette", *["%02X%02X%02X" % tuple(pal[i:i + 3]) for i in range(0, len(pal), 3)])
    print("transparency", im.info.get("transparency", "none"))
    if im.mode in ("P", "L", "1"):
        print("values", *list(im.getdata()))
    rgba = im.convert("RGBA")
    print("rgba", *["%02X%02X%02X%02X" % p for p in rgba.getdata()])


def make(folder):
    w, h = 13, 7
    grad = [(x * 19 + y * 37) % 256 for y in range(h) for x in range(w)]

    def save(name, im, **kw):
        im.save(folder + "/" + name, **kw)
        print(name)

    for bits in (1, 2, 4, 8):
        n = 1 << bits
        im = Image.new("P", (w, h))
        im.putpalette([(i * 53) % 256 for i in range(3 * n)])
        im.putdata([v % n for v in grad])
        save("pal%d.png" % bits, im, bits=bits)
        if bits == 4:
            save("pal4-mask.png", im, bits=4, transparency=2)
    grey = Image.new("L", (w, h))
    grey.putdata(grad)
    save("grey8.png", grey)
    save("grey8-mask.png", grey, transparency=7)
    save("grey1.png", grey.convert("1"))
    rgb = Image.new("RGB", (w, h))
    rgb.putdata([(v, 255 - v, (v * 7) % 256) for v in grad])
    save("rgb.png", rgb)
    rgba = rgb.copy()
    rgba.putalpha(grey)
    save("rgba.png", rgba)
    save("la.png", grey.convert("LA"))
    save("grey16.png", grey.convert("I").point(lambda v: v * 257), bits=16)
    square = Image.new("RGBA", (32, 32))
    square.putdata([(x * 8, y * 8, 128, 255 if (x + y) % 5 else 0) for y in range(32) for x in range(32)])
    save("three.ico", square, sizes=[(16, 16), (24, 24), (32, 32)])
    save("three-bmp.ico", square, sizes=[(16, 16), (24, 24), (32, 32)], bitmap_format="bmp")
    # Pillow writes no interlaced PNG: ImageMagick makes those.
    for name, kind in (("rgb", "PNG24:"), ("pal4", "PNG8:")):
        subprocess.run(["convert", "%s/%s.png" % (folder, name), "-interlace", "PNG",
                        "%s%s/%s-interlaced.png" % (kind, folder, name)], check=True)
        print(name + "-interlaced.png")


if __name__ == "__main__":
    if sys.argv[1] == "describe":
        describe(*sys.argv[2:])
    else:
        make(sys.argv[2])
