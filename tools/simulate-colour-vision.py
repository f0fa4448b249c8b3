#!/usr/bin/python3
"""Shows a picture as players with a colour-vision deficiency see it: the picture as it is and
under simulated protanopia, deuteranopia and tritanopia (Machado, Oliveira and Fernandes 2009,
severity 1, on linear sRGB), side by side on one sheet with a caption under each.

Usage: simulate-colour-vision.py PICTURE SHEET   (needs python3-pil)
Used to look at the cell colours and marks of a game, for example a screenshot of one with
"Shapes on cells" and "Colour-blind-safe colours" on."""
import sys

from PIL import Image, ImageDraw

MATRICES = {
    "normal vision": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}

TO_LINEAR = [((v / 255) / 12.92) if v / 255 <= 0.04045 else (((v / 255) + 0.055) / 1.055) ** 2.4
             for v in range(256)]


def encoded(l):
    l = min(max(l, 0.0), 1.0)
    s = 12.92 * l if l <= 0.0031308 else 1.055 * l ** (1 / 2.4) - 0.055
    return int(round(s * 255))


def simulate(picture, m):
    cache = {}
    out = Image.new("RGB", picture.size)
    src = picture.load()
    dst = out.load()
    for y in range(picture.size[1]):
        for x in range(picture.size[0]):
            c = src[x, y]
            if c not in cache:
                lin = [TO_LINEAR[v] for v in c]
                cache[c] = tuple(encoded(sum(m[i][j] * lin[j] for j in range(3)))
                                 for i in range(3))
            dst[x, y] = cache[c]
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    picture = Image.open(sys.argv[1]).convert("RGB")
    w, h = picture.size
    caption = 24
    sheet = Image.new("RGB", (2 * w, 2 * (h + caption)), "white")
    draw = ImageDraw.Draw(sheet)
    for k, (name, m) in enumerate(MATRICES.items()):
        x, y = (k % 2) * w, (k // 2) * (h + caption)
        sheet.paste(simulate(picture, m), (x, y))
        draw.text((x + 8, y + h + 6), name, fill="black")
    sheet.save(sys.argv[2], quality=85)


if __name__ == "__main__":
    main()
