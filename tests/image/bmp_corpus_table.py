#!/usr/bin/python3
"""Writes bmp_corpus_table.txt: what two widely used readers, Pillow and
ImageMagick 6, make of every file of ../shared/bmpsuite and ../shared/bmpcorpus.

Run once by hand (python3-pil and imagemagick installed, /usr/bin/python3):
    tests/image/bmp_corpus_table.py ../shared > tests/image/bmp_corpus_table.txt
The corpus test reads the table; it never runs this script.

Each line names a file and a verdict:
    read W H MASK DIGEST   both readers show the picture alike
    refused                both readers refuse it
    disputed REASON        they differ; the file is only checked for no fault
DIGEST is FNV-1a 64 over each pixel's 0xRRGGBB value ANDed with MASK (4 bytes,
little-endian), rows from the top left. MASK keeps the bits a 16- or 32-bit
file stores for each channel, at most 8, so that readers that widen 5 bits to
8 in different ways still agree.
"""

import os
import struct
import subprocess
import sys

from PIL import Image

FOLDERS = ["bmpsuite/b", "bmpsuite/g", "bmpsuite/q"]


def fnv(words):
    h = 1469598103934665603
    for w in words:
        for k in range(4):
            h ^= (w >> (8 * k)) & 0xFF
            h = (h * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


def channel_mask(mask):
    bits = min(bin(mask).count("1"), 8)
    return (0xFF << (8 - bits)) & 0xFF if bits else 0


def stored_bits_mask(data):
    """The mask of the channel bits a 16- or 32-bit file stores; all bits otherwise."""
    try:
        header = struct.unpack_from("<I", data, 14)[0]
        if header == 12:
            return 0xFFFFFF
        bits, compression = struct.unpack_from("<HI", data, 28)
        if bits not in (16, 32):
            return 0xFFFFFF
        if compression in (3, 6) and header != 64:
            # After a 40-byte header or inside a larger one: offset 54 either way.
            masks = struct.unpack_from("<III", data, 54)
        else:
            masks = (0x7C00, 0x03E0, 0x001F) if bits == 16 else (0xFF0000, 0xFF00, 0xFF)
        r, g, b = (channel_mask(m) for m in masks)
        return r << 16 | g << 8 | b
    except struct.error:
        return 0xFFFFFF


def digest(width, height, rgb, mask):
    words = (
        (rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]) & mask for i in range(0, 3 * width * height, 3)
    )
    return fnv(words)


def pillow(path):
    try:
        with Image.open(path) as im:
            im.load()
            rgb = im.convert("RGB")
            return rgb.size, rgb.tobytes(), None
    except Exception as e:  # every refusal, whatever its kind
        text = str(e).splitlines()[0].split(" '/")[0] if str(e) else type(e).__name__
        return None, None, text


def magick(path):
    try:
        run = subprocess.run(
            ["/usr/bin/convert", path, "-depth", "8", "ppm:-"], capture_output=True, timeout=60
        )
    except subprocess.TimeoutExpired:
        return None, None, "timed out"
    out = run.stdout
    if run.returncode != 0 or not out.startswith(b"P6"):
        err = run.stderr.decode(errors="replace").strip().splitlines()
        # "convert: improper image header `/path' @ error/bmp.c/...": the words alone.
        return None, None, err[0].split(" `")[0].removeprefix("convert: ") if err else "exit %d" % run.returncode
    width, height, pixels = ppm_body(out)
    return (width, height), pixels, None


def ppm_body(ppm):
    """Width, height and pixel bytes of a binary PPM, over any comment lines."""
    fields, at = [], 2
    while len(fields) < 3:
        while ppm[at : at + 1].isspace():
            at += 1
        if ppm[at : at + 1] == b"#":
            at = ppm.index(b"\n", at) + 1
            continue
        end = at
        while not ppm[end : end + 1].isspace():
            end += 1
        fields.append(int(ppm[at:end]))
        at = end
    width, height, _ = fields
    return width, height, ppm[at + 1 : at + 1 + 3 * width * height]


def verdict(path):
    with open(path, "rb") as f:
        mask = stored_bits_mask(f.read(200))
    p_size, p_rgb, p_err = pillow(path)
    m_size, m_rgb, m_err = magick(path)
    if p_size is None and m_size is None:
        return "refused"
    if p_size is None:
        return "disputed Pillow refuses it (%s), ImageMagick reads it" % p_err
    if m_size is None:
        return "disputed ImageMagick refuses it (%s), Pillow reads it" % m_err
    if p_size != m_size:
        return "disputed Pillow reads %dx%d, ImageMagick %dx%d" % (p_size + m_size)
    p_digest = digest(*p_size, p_rgb, mask)
    if len(m_rgb) < 3 * p_size[0] * p_size[1] or p_digest != digest(*m_size, m_rgb, mask):
        return "disputed Pillow and ImageMagick show different pixels"
    return "read %d %d %06X %016x" % (p_size[0], p_size[1], mask, p_digest)


def main():
    shared = sys.argv[1]
    folders = FOLDERS + sorted(
        "bmpcorpus/" + d for d in os.listdir(os.path.join(shared, "bmpcorpus"))
        if os.path.isdir(os.path.join(shared, "bmpcorpus", d))
    )
    print("# Made by bmp_corpus_table.py from Pillow %s and %s." % (
        Image.__version__,
        subprocess.run(["/usr/bin/convert", "-version"], capture_output=True, text=True)
        .stdout.splitlines()[0].split(" http")[0].replace("Version: ", "")))
    for folder in folders:
        for name in sorted(os.listdir(os.path.join(shared, folder))):
            if name.endswith(".md"):
                continue
            rel = folder + "/" + name
            print(rel, verdict(os.path.join(shared, rel)))
            sys.stdout.flush()


main()
