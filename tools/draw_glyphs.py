#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw the editor's artwork and write it into resources/.

Everything is drawn here pixel by pixel (glyphs) or from a few simple shapes
(the application icon), using nothing but the standard library, so the
pictures can be redrawn and reviewed without any image editor:

  resources/glyphs/speedbutton1.bmp .. speedbutton10.bmp  toolbar glyphs
  resources/glyphs/ok_tick.bmp                            OK button tick
  resources/icons/cgi-editor.svg, -48.png, -256.png       application icon

Run from anywhere: python3 tools/draw_glyphs.py
"""

import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
GLYPH_DIR = ROOT / "resources" / "glyphs"
ICON_DIR = ROOT / "resources" / "icons"

# --------------------------------------------------------------------------
# The standard 16-colour palette, in the order 4-bit Windows bitmaps use.

PALETTE = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 maroon
    (0x00, 0x80, 0x00),  # 2 green
    (0x80, 0x80, 0x00),  # 3 olive: transparent, never drawn
    (0x00, 0x00, 0x80),  # 4 navy
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 teal
    (0x80, 0x80, 0x80),  # 7 grey
    (0xC0, 0xC0, 0xC0),  # 8 silver
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 lime
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 fuchsia
    (0x00, 0xFF, 0xFF),  # 14 aqua
    (0xFF, 0xFF, 0xFF),  # 15 white
]
TRANSPARENT = 3
GREY = 7
WHITE = 15

# One letter per colour in the character maps below; "." is transparent.
INK = {
    ".": TRANSPARENT,
    "k": 0,   # black
    "m": 1,   # maroon
    "g": 2,   # green
    "n": 4,   # navy
    "t": 6,   # teal
    "d": 7,   # dark grey
    "s": 8,   # silver
    "r": 9,   # red
    "l": 10,  # lime
    "y": 11,  # yellow
    "b": 12,  # blue
    "c": 14,  # aqua
    "w": 15,  # white
}


def from_map(rows, size):
    """Turn a character map into a size x size grid of palette indices."""
    assert len(rows) == size, f"map has {len(rows)} rows, wants {size}"
    grid = []
    for y, row in enumerate(rows):
        assert len(row) == size, f"row {y} is {len(row)} wide: {row!r}"
        grid.append([INK[ch] for ch in row])
    return grid


def overlay(grid, rows, left, top):
    """Paint a smaller character map onto a grid; "." leaves the grid as is."""
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                grid[top + y][left + x] = INK[ch]
    return grid


def blank(size):
    return [[TRANSPARENT] * size for _ in range(size)]


# --------------------------------------------------------------------------
# The toolbar pictures, 16 x 16 each.

NEW_PAGE = [
    "............y...",
    ".kkkkkk...y.y.y.",
    ".kwwwwkk...yyy..",
    ".kwwwwkskyyyyyyy",
    ".kwwwwkkkk.yyy..",
    ".kwwwwwwwky.y.y.",
    ".kwwwwwwwk..y...",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kkkkkkkkk......",
]

OPEN_FOLDER = [
    "................",
    "................",
    "................",
    "..kkkk..........",
    ".kwyyyk.........",
    "kwyyyyykkkkkkk..",
    "kyyyyyyyyyyyyk..",
    "kyyyyyyyyyyyyk..",
    "kyyykkkkkkkkkkkk",
    "kyykwwwwwwwwwwyk",
    "kykwyyyyyyyyyyk.",
    "kkwyyyyyyyyyyk..",
    "kkyyyyyyyyyyyk..",
    "kkkkkkkkkkkkk...",
    "................",
    "................",
]

SAVE_TO_DISK = [
    ".kkkkkk...rr....",
    ".kwwwwk...rr....",
    ".kwddwk...rr....",
    ".kwwwwk...rr....",
    ".kwddwk.rrrrrr..",
    ".kwwwwk..rrrr...",
    ".kkkkkk...rr....",
    "...kkkkkkkkkkkk.",
    "...knwwwwwwwwnk.",
    "...knwddddddwnk.",
    "...knwwwwwwwwnk.",
    "...knnnnnnnnnnk.",
    "...knnsskssnnnk.",
    "...knnsskssnnnk.",
    "...knnsskssnnnk.",
    "...kkkkkkkkkkkk.",
]

SCISSORS_AND_PAGE = [
    "..........kkkkkk",
    ".n.....n..kwwwwk",
    ".nn...nn..kwddwk",
    "..n...n...kwwwwk",
    "..nn.nn...kwddwk",
    "...n.n....kwwwwk",
    "...nnn....kwddwk",
    "....n.....kwwwwk",
    "...bnb....kwddwk",
    "..b...b...kwwwwk",
    ".bbb.bbb..kwddwk",
    "b..b.b..b.kwwwwk",
    "b..b.b..b.kwddwk",
    ".bbb.bbb..kwwwwk",
    "..........kkkkkk",
    "................",
]

COPY_PAGE = [
    "kkkkkkk.........",
    "kwwwwwk.........",
    "kwdddwk.........",
    "kwwwwwk.........",
    "kwdddwk.........",
    "kwwwwwk..kkkkkkk",
    "kwdddwk..kwwwwwk",
    "kwwwwwk..kwdddwk",
    "kkkkkkk..kwwwwwk",
    "......r..kwdddwk",
    "......rr.kwwwwwk",
    ".rrrrrrrrkwdddwk",
    ".rrrrrrrrkwwwwwk",
    "......rr.kwdddwk",
    "......r..kwwwwwk",
    ".........kkkkkkk",
]

PASTE_PAGE = [
    "..kkkk..........",
    "kmksskmk........",
    "kmkkkkmk........",
    "kmwwwwmk........",
    "kmwddwmk........",
    "kmwwwwmk.kkkkkkk",
    "kmwddwmk.kwwwwwk",
    "kmwwwwmk.kwdddwk",
    "kmmmmmmk.kwwwwwk",
    "kkkkkkkk.kwdddwk",
    "......r..kwwwwwk",
    "......rr.kwdddwk",
    ".rrrrrrrrkwwwwwk",
    ".rrrrrrrrkwdddwk",
    "......rr.kwwwwwk",
    "......r..kkkkkkk",
]

POINTING_HAND = [
    "..............k.",
    "................",
    "..............k.",
    "................",
    "...kkkkkkkk...k.",
    "..kwwwwwwwwk....",
    "bkwwwwkkkkk...k.",
    "bkwwwwwwk.......",
    "bkwwwkkkk.....k.",
    "bkwwwwwwk.......",
    "bkwwwkkk......k.",
    "bkwwwwwk........",
    ".kkkkkk.......k.",
    "................",
    "..............k.",
    "................",
]

# The "!" and "?" signs: drawn over a disc made by disc_sign().
# The white border keeps the "!" apart from the bar it stands on, also in
# the greyed image.
EXCLAMATION = [
    "wwww",
    "wkkw",
    "wkkw",
    "wkkw",
    "wkkw",
    "wkkw",
    "wwww",
    "wkkw",
    "wkkw",
    "wwww",
]

QUESTION = [
    ".rrrr.",
    "rr..rr",
    "....rr",
    "...rr.",
    "..rr..",
    "..rr..",
    "......",
    "..rr..",
    "..rr..",
]


def disc_sign(ring, face, outer=7.4, inner=5.2, rim=None):
    """A round sign: a ring of `ring` around a disc of `face`.

    The centre sits between the middle pixels, so the circle is symmetric;
    `rim`, if given, is a one-pixel outer edge that keeps the sign crisp on
    a grey button face.
    """
    grid = blank(16)
    for y in range(16):
        for x in range(16):
            d = math.hypot(x - 7.5, y - 7.5)
            if d <= inner:
                grid[y][x] = face
            elif d <= outer:
                grid[y][x] = ring
            if rim is not None and outer - 0.9 < d <= outer:
                grid[y][x] = rim
    return grid


def prohibition():
    """Red ring on white with the bar from top left to bottom right."""
    grid = disc_sign(ring=9, face=WHITE, rim=1)
    for y in range(16):
        for x in range(16):
            if math.hypot(x - 7.5, y - 7.5) <= 5.2 and abs(x - y) <= 1:
                grid[y][x] = 9
    return grid


def exit_sign():
    """The prohibition sign with a black exclamation mark in front."""
    grid = prohibition()
    return overlay(grid, EXCLAMATION, 6, 3)


def about_sign():
    """A red question mark on a yellow disc with a black rim."""
    grid = disc_sign(ring=0, face=11, outer=7.4, inner=6.6)
    return overlay(grid, QUESTION, 5, 3)


# --------------------------------------------------------------------------
# The OK tick, 18 x 18.

OK_TICK = [
    "..................",
    "..................",
    "..................",
    "..............g...",
    ".............ggg..",
    "............gggg..",
    "...........gggg...",
    "..g.......gggg....",
    ".ggg.....gggg.....",
    ".gggg...gggg......",
    "..gggg.gggg.......",
    "...ggggggg........",
    "....ggggg.........",
    ".....ggg..........",
    "......g...........",
    "..................",
    "..................",
    "..................",
]


# --------------------------------------------------------------------------
# Disabled images and the bitmap file.

def is_dark(index):
    """Dark pixels are what survives in the greyed image; light ones vanish."""
    r, g, b = PALETTE[index]
    return index != TRANSPARENT and 0.299 * r + 0.587 * g + 0.114 * b <= 128


def embossed(grid):
    """The greyed image: dark pixels in grey over a white copy one pixel down
    and right, the look of a disabled control on a grey face."""
    size = len(grid)
    out = blank(size)
    for y in range(size):
        for x in range(size):
            if is_dark(grid[y][x]) and x + 1 < size and y + 1 < size:
                out[y + 1][x + 1] = WHITE
    for y in range(size):
        for x in range(size):
            if is_dark(grid[y][x]):
                out[y][x] = GREY
    return out


def side_by_side(left, right):
    return [a + b for a, b in zip(left, right)]


def write_bmp4(path, grid):
    """Write a 4-bit Windows bitmap with a BITMAPINFOHEADER, bottom row first."""
    height = len(grid)
    width = len(grid[0])
    row_bytes = (width * 4 + 31) // 32 * 4
    pixels = bytearray()
    for row in reversed(grid):
        packed = bytearray()
        for x in range(0, width, 2):
            hi = row[x]
            lo = row[x + 1] if x + 1 < width else 0
            packed.append(hi << 4 | lo)
        packed.extend(b"\0" * (row_bytes - len(packed)))
        pixels += packed
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0,
                       len(pixels), 0, 0, 16, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    path.write_bytes(header + info + palette + pixels)


def write_glyph(name, picture):
    grid = side_by_side(picture, embossed(picture))
    # The bottom-left pixel names the transparent colour.
    assert grid[-1][0] == TRANSPARENT, f"{name}: bottom-left pixel is drawn"
    write_bmp4(GLYPH_DIR / name, grid)


def toolbar_pictures():
    return {
        "speedbutton1.bmp": from_map(NEW_PAGE, 16),
        "speedbutton2.bmp": from_map(OPEN_FOLDER, 16),
        "speedbutton3.bmp": from_map(SAVE_TO_DISK, 16),
        "speedbutton4.bmp": prohibition(),
        "speedbutton5.bmp": from_map(SCISSORS_AND_PAGE, 16),
        "speedbutton6.bmp": from_map(COPY_PAGE, 16),
        "speedbutton7.bmp": from_map(PASTE_PAGE, 16),
        "speedbutton8.bmp": from_map(POINTING_HAND, 16),
        "speedbutton9.bmp": exit_sign(),
        "speedbutton10.bmp": about_sign(),
    }


# --------------------------------------------------------------------------
# The application icon: a script page with "CGI" in maroon italics and a few
# lines of code, on a 256 x 256 canvas. Each shape is written to the SVG as
# it is and rasterised here for the PNG sizes, so both always agree.

OUTLINE = "#202020"
ITALIC = 0.2  # horizontal shift per pixel of height


def italic(points, baseline):
    return [(x + (baseline - y) * ITALIC, y) for x, y in points]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def letters_cgi():
    """Block capitals C, G and I, 56 high with 16-wide strokes, each letter
    one outline so that no renderer shows seams inside it."""
    top, bottom, stroke = 78, 134, 16
    c = 76
    letter_c = [(c, top), (c + 40, top), (c + 40, top + stroke),
                (c + stroke, top + stroke), (c + stroke, bottom - stroke),
                (c + 40, bottom - stroke), (c + 40, bottom), (c, bottom)]
    g = c + 48
    letter_g = [(g, top), (g + 40, top), (g + 40, top + stroke),
                (g + stroke, top + stroke), (g + stroke, bottom - stroke),
                (g + 24, bottom - stroke), (g + 24, top + 36),
                (g + 20, top + 36), (g + 20, top + 24), (g + 40, top + 24),
                (g + 40, bottom), (g, bottom)]
    i = g + 48
    letter_i = rect(i, top, i + stroke, bottom)
    return [italic(p, bottom) for p in (letter_c, letter_g, letter_i)]


def icon_shapes():
    """(kind, geometry, colour) in painting order; the kinds are filled
    polygons, a closed outline (points, width) and a round-ended bar
    (left, right, y, thickness)."""
    page = [(44, 16), (168, 16), (212, 60), (212, 240), (44, 240)]
    fold = [(168, 16), (168, 60), (212, 60)]
    lines = [  # (left, right, y, colour): a short script's first lines
        (72, 112, 164, "#000080"),
        (72, 188, 186, "#008080"),
        (92, 164, 208, "#008080"),
        (72, 136, 222, "#000080"),
    ]
    shapes = [
        ("polygons", [page], "#ffffff"),
        ("polygons", [fold], "#c0c0c0"),
        ("stroke", (page, 8), OUTLINE),
        ("stroke", (fold, 8), OUTLINE),
        ("polygons", letters_cgi(), "#800000"),
    ]
    for left, right, y, colour in lines:
        shapes.append(("capsule", (left, right, y, 10), colour))
    return shapes


def circle(cx, cy, r, steps=48):
    return [(cx + r * math.cos(2 * math.pi * i / steps),
             cy + r * math.sin(2 * math.pi * i / steps)) for i in range(steps)]


def capsule_polygons(left, right, y, height):
    r = height / 2
    return [rect(left, y - r, right, y + r), circle(left, y, r),
            circle(right, y, r)]


def stroke_polygons(points, width):
    """A closed outline with round joins as a union of quads and discs."""
    half = width / 2
    polys = []
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = -(y1 - y0) / length * half, (x1 - x0) / length * half
        polys.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                      (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
        polys.append(circle(x0, y0, half, 24))
    return polys


def shape_polygons(kind, geometry):
    if kind == "polygons":
        return geometry
    if kind == "stroke":
        return stroke_polygons(*geometry)
    return capsule_polygons(*geometry)


def counter_clockwise(poly):
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1)
               in zip(poly, poly[1:] + poly[:1]))
    return poly if area > 0 else list(reversed(poly))


def coverage(polys, size, scale, sub=5):
    """Fraction of each pixel inside the union of the polygons (non-zero
    winding), from `sub` scanlines per pixel row and exact spans along them."""
    edges = []
    for poly in polys:
        pts = [(x * scale, y * scale) for x, y in counter_clockwise(poly)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
            if y0 != y1:
                edges.append((x0, y0, x1, y1, 1 if y1 > y0 else -1))
    cov = [[0.0] * size for _ in range(size)]
    for py in range(size):
        row = cov[py]
        for s in range(sub):
            y = py + (s + 0.5) / sub
            hits = []
            for x0, y0, x1, y1, winding in edges:
                if min(y0, y1) <= y < max(y0, y1):
                    hits.append((x0 + (y - y0) * (x1 - x0) / (y1 - y0), winding))
            hits.sort()
            count = 0
            for x, winding in hits:
                before = count
                count += winding
                if before == 0 and count != 0:
                    start = x
                elif before != 0 and count == 0:
                    add_span(row, max(start, 0.0), min(x, float(size)), 1 / sub)
    return cov


def add_span(row, a, b, weight):
    if b <= a:
        return
    first, last = int(a), min(int(math.ceil(b)) - 1, len(row) - 1)
    for px in range(first, last + 1):
        row[px] += weight * (min(b, px + 1) - max(a, px))


def hex_rgb(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def render_icon(size):
    scale = size / 256
    rgba = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    for kind, geometry, colour in icon_shapes():
        sr, sg, sb = hex_rgb(colour)
        cov = coverage(shape_polygons(kind, geometry), size, scale)
        for y in range(size):
            for x in range(size):
                a = min(cov[y][x], 1.0)
                if a <= 0:
                    continue
                # Straight-alpha "over": the shape in front of what is there.
                dr, dg, db, da = rgba[y][x]
                out_a = a + da * (1 - a)
                rgba[y][x] = tuple((s * a + d * da * (1 - a)) / out_a
                                   for s, d in ((sr, dr), (sg, dg), (sb, db))
                                   ) + (out_a,)
    return rgba


def write_png(path, rgba):
    size = len(rgba)
    raw = bytearray()
    for row in rgba:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes(round(v * 255) for v in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(
            ">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                     chunk(b"IEND", b""))


def svg_points(poly):
    return " ".join(f"{x:g},{y:g}" for x, y in poly)


def write_svg(path):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256"'
           ' viewBox="0 0 256 256">',
           "  <title>Zindle's CGI Editor</title>"]
    for kind, geometry, colour in icon_shapes():
        if kind == "polygons":
            # One path per shape, so touching parts join without seams.
            d = " ".join(f"M{svg_points(counter_clockwise(poly))}Z"
                         for poly in geometry)
            out.append(f'  <path d="{d}" fill="{colour}" stroke="none"/>')
        elif kind == "stroke":
            poly, width = geometry
            out.append(f'  <polygon points="{svg_points(poly)}" fill="none"'
                       f' stroke="{colour}" stroke-width="{width}"'
                       ' stroke-linejoin="round"/>')
        else:
            left, right, y, height = geometry
            out.append(f'  <line x1="{left}" y1="{y}" x2="{right}" y2="{y}"'
                       f' stroke="{colour}" stroke-width="{height}"'
                       ' stroke-linecap="round"/>')
    out.append("</svg>")
    path.write_text("\n".join(out) + "\n")


def main():
    GLYPH_DIR.mkdir(parents=True, exist_ok=True)
    ICON_DIR.mkdir(parents=True, exist_ok=True)
    for name, picture in toolbar_pictures().items():
        write_glyph(name, picture)
    write_glyph("ok_tick.bmp", from_map(OK_TICK, 18))
    write_svg(ICON_DIR / "cgi-editor.svg")
    for size in (48, 256):
        write_png(ICON_DIR / f"cgi-editor-{size}.png", render_icon(size))


if __name__ == "__main__":
    main()
