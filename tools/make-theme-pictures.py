#!/usr/bin/env python3
"""Draws every picture the shipped themes use, into data/Themes/Pictures.

All pictures are made here from numbers (gradients, noise, shapes), so the repository holds
nothing drawn elsewhere. The random generator is seeded: running the script again gives the
same pictures. Needs python3-pil.
"""
import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Themes", "Pictures")


def out(*parts):
    path = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def nebula(w, h, seed, colours):
    """Soft clouds of colour over a dark sky, with stars."""
    rnd = random.Random(seed)
    small = Image.new("RGB", (w // 16, h // 16))
    px = small.load()
    for y in range(small.height):
        for x in range(small.width):
            t = rnd.random()
            c = colours[int(t * (len(colours) - 1))]
            px[x, y] = lerp((6, 8, 20), c, rnd.random() ** 2)
    img = small.resize((w, h), Image.BICUBIC).filter(ImageFilter.GaussianBlur(18))
    draw = ImageDraw.Draw(img)
    for _ in range(w * h // 900):
        x, y = rnd.randrange(w), rnd.randrange(h)
        v = rnd.randrange(150, 256)
        draw.point((x, y), fill=(v, v, v))
    return img


def sunset(w, h):
    """Sky from violet to orange over layered dark hills."""
    img = Image.new("RGB", (w, h))
    draw = ImageDraw.Draw(img)
    top, mid, low = (40, 20, 80), (200, 70, 90), (255, 170, 60)
    for y in range(h):
        t = y / (h - 1)
        c = lerp(top, mid, t / 0.6) if t < 0.6 else lerp(mid, low, (t - 0.6) / 0.4)
        draw.line([(0, y), (w, y)], fill=c)
    draw.ellipse([w * 0.62, h * 0.55, w * 0.78, h * 0.55 + w * 0.16], fill=(255, 220, 120))
    for layer, (shade, base, amp) in enumerate([((60, 20, 60), 0.72, 40), ((35, 12, 40), 0.80, 30),
                                                ((18, 6, 24), 0.88, 22)]):
        pts = [(0, h)]
        for x in range(0, w + 8, 8):
            y = h * base - amp * (math.sin(x / 97.0 + layer) + 0.6 * math.sin(x / 41.0 + 2 * layer))
            pts.append((x, y))
        pts.append((w, h))
        draw.polygon(pts, fill=shade)
    return img


def wood_tile(size, seed):
    """A seamless tile of wood grain."""
    rnd = random.Random(seed)
    img = Image.new("RGB", (size, size))
    px = img.load()
    phase = [rnd.random() * 6.28 for _ in range(4)]
    for y in range(size):
        for x in range(size):
            u = 2 * math.pi * x / size
            v = 2 * math.pi * y / size
            ring = math.sin(4 * v + 0.8 * math.sin(u + phase[0]) + 0.5 * math.sin(2 * u + phase[1]))
            grain = 0.5 + 0.5 * ring
            c = lerp((92, 52, 24), (156, 98, 50), grain)
            px[x, y] = c
    return img


def brick_tile(w, h):
    img = Image.new("RGB", (w, h), (70, 70, 74))
    draw = ImageDraw.Draw(img)
    bh = h // 2
    for row in range(2):
        off = 0 if row == 0 else w // 2
        for k in range(-1, 2):
            x0 = off + k * w + 2
            draw.rectangle([x0, row * bh + 2, x0 + w - 4, row * bh + bh - 3], fill=(150, 62, 44))
            draw.line([x0, row * bh + 2, x0 + w - 4, row * bh + 2], fill=(186, 92, 66))
    return img


def noise_texture(size, seed):
    """Grey noise, blurred a little: the light and shade of rough paper."""
    rnd = random.Random(seed)
    img = Image.new("L", (size, size))
    img.putdata([rnd.randrange(90, 170) for _ in range(size * size)])
    return img.filter(ImageFilter.GaussianBlur(1.2)).convert("RGB")


def canvas_texture(size):
    img = Image.new("RGB", (size, size))
    px = img.load()
    for y in range(size):
        for x in range(size):
            v = 128 + int(40 * math.sin(x * 1.3) * math.sin(y * 1.3)) + (16 if (x + y) % 4 == 0 else 0)
            px[x, y] = (v, v, v)
    return img


def gem(size, colour):
    """A cut gem cell: four bevelled facets around a flat top."""
    img = Image.new("RGB", (size, size), (0, 0, 0))
    draw = ImageDraw.Draw(img)
    b = max(2, size // 5)
    light = lerp(colour, (255, 255, 255), 0.45)
    dark = lerp(colour, (0, 0, 0), 0.45)
    mid = lerp(colour, (0, 0, 0), 0.2)
    s = size - 1
    draw.polygon([(0, 0), (s, 0), (s - b, b), (b, b)], fill=light)
    draw.polygon([(0, 0), (b, b), (b, s - b), (0, s)], fill=lerp(colour, (255, 255, 255), 0.25))
    draw.polygon([(s, 0), (s, s), (s - b, s - b), (s - b, b)], fill=mid)
    draw.polygon([(0, s), (b, s - b), (s - b, s - b), (s, s)], fill=dark)
    draw.rectangle([b, b, s - b, s - b], fill=colour)
    draw.line([(b + 1, b + 1), (b + size // 4, b + 1)], fill=lerp(colour, (255, 255, 255), 0.7))
    return img


def person(size, breathing):
    # See-through around him: he walks over the field, whatever its colour.
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    skin = (255, 206, 160) if breathing else (160, 200, 255)
    shirt = (40, 170, 80) if breathing else (90, 90, 200)
    u = size / 24.0
    d.ellipse([8 * u, 1 * u, 16 * u, 9 * u], fill=skin)
    d.rectangle([8 * u, 9 * u, 16 * u, 16 * u], fill=shirt)
    d.line([(8 * u, 10 * u), (4 * u, 15 * u)], fill=skin, width=max(1, int(2 * u)))
    d.line([(16 * u, 10 * u), (20 * u, 15 * u)], fill=skin, width=max(1, int(2 * u)))
    d.line([(10 * u, 16 * u), (8 * u, 23 * u)], fill=(40, 60, 140), width=max(1, int(2 * u)))
    d.line([(14 * u, 16 * u), (16 * u, 23 * u)], fill=(40, 60, 140), width=max(1, int(2 * u)))
    return img


def bomb(size):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    u = size / 24.0
    d.ellipse([3 * u, 6 * u, 21 * u, 23 * u], fill=(45, 45, 55))
    d.ellipse([7 * u, 9 * u, 11 * u, 13 * u], fill=(120, 120, 140))
    d.rectangle([10 * u, 3 * u, 14 * u, 7 * u], fill=(90, 90, 100))
    d.line([(12 * u, 3 * u), (16 * u, 0)], fill=(255, 190, 40), width=max(1, int(2 * u)))
    return img


def pill_button(w, h, state):
    """A glassy button filling its whole picture, brighter under the mouse, darker and lower
    when pressed. Button pictures have no see-through pixels, so the corners are rounded by
    two pixels only, in a dark neutral that sits on any background."""
    top, bottom = [((70, 120, 200), (20, 50, 110)), ((100, 160, 240), (30, 70, 150)),
                   ((20, 50, 110), (60, 100, 180))][state]
    img = Image.new("RGB", (w, h), (40, 42, 48))
    grad = Image.new("RGB", (w, h))
    gd = ImageDraw.Draw(grad)
    for y in range(h):
        gd.line([(0, y), (w, y)], fill=lerp(top, bottom, y / (h - 1)))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=3, fill=255)
    img.paste(grad, (0, 0), mask)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=3, outline=(180, 210, 255))
    if state != 2:
        d.line([(5, 3), (w - 6, 3)], fill=(200, 225, 255))
    return img


def arrow(d, cx, cy, r, direction, fill):
    """An arrow of shaft and head around (cx, cy), r half its length."""
    head = [(r, 0), (0, -r * 0.8), (0, r * 0.8)]
    shaft = [(0, -r * 0.3), (-r, -r * 0.3), (-r, r * 0.3), (0, r * 0.3)]
    rot = {"right": (1, 0), "left": (-1, 0), "down": (0, 1), "up": (0, -1)}[direction]
    for shape in (head, shaft):
        d.polygon([(cx + x * rot[0] - y * rot[1], cy + x * rot[1] + y * rot[0]) for x, y in shape],
                  fill=fill)


def symbol(d, kind, cx, cy, fill):
    """Pictures instead of words, so that the buttons read the same in every language."""
    r = 9
    if kind == "Start":
        d.polygon([(cx - r * 0.7, cy - r), (cx - r * 0.7, cy + r), (cx + r, cy)], fill=fill)
    elif kind == "Pause":
        d.rectangle([cx - r * 0.8, cy - r, cx - r * 0.2, cy + r], fill=fill)
        d.rectangle([cx + r * 0.2, cy - r, cx + r * 0.8, cy + r], fill=fill)
    elif kind == "Turn":
        d.arc([cx - r, cy - r, cx + r, cy + r], start=300, end=210, fill=fill, width=3)
        d.polygon([(cx - r - 4, cy - 4), (cx - r + 5, cy - 4), (cx - r + 1, cy + 4)], fill=fill)
    elif kind == "Drop":
        arrow(d, cx, cy - 2, r * 0.8, "down", fill)
        d.rectangle([cx - r, cy + r - 2, cx + r, cy + r], fill=fill)
    else:
        arrow(d, cx, cy, r, kind.lower(), fill)


def symbol_button(w, h, state, kind):
    img = pill_button(w, h, state)
    d = ImageDraw.Draw(img)
    dy = 1 if state == 2 else 0
    symbol(d, kind, w / 2 + 1, h / 2 + 1 + dy, (10, 20, 45))
    symbol(d, kind, w / 2, h / 2 + dy, (235, 242, 255))
    return img


SEGMENTS = {  # a b c d e f g
    0: "abcdef", 1: "bc", 2: "abdeg", 3: "abcdg", 4: "bcfg", 5: "acdfg", 6: "acdefg",
    7: "abc", 8: "abcdefg", 9: "abcdfg"}


def led_digit(digit, w, h, on, off, back):
    img = Image.new("RGB", (w, h), back)
    d = ImageDraw.Draw(img)
    t = max(2, w // 6)
    m = t // 2 + 1
    x0, x1, y0, y1, y2 = m, w - 1 - m, m, h // 2, h - 1 - m
    seg = {
        "a": [(x0 + t, y0), (x1 - t, y0 + t - 1)], "d": [(x0 + t, y2 - t + 1), (x1 - t, y2)],
        "g": [(x0 + t, y1 - t // 2), (x1 - t, y1 + t // 2)],
        "f": [(x0, y0 + t), (x0 + t - 1, y1 - t // 2 - 1)], "b": [(x1 - t + 1, y0 + t), (x1, y1 - t // 2 - 1)],
        "e": [(x0, y1 + t // 2 + 1), (x0 + t - 1, y2 - t)], "c": [(x1 - t + 1, y1 + t // 2 + 1), (x1, y2 - t)]}
    for name, box in seg.items():
        d.rectangle(box, fill=on if name in SEGMENTS[digit] else off)
    return img


def main():
    nebula(1280, 960, 11, [(90, 40, 160), (20, 90, 170), (200, 60, 120)]).save(
        out("Nebula", "Violet.jpg"), quality=90)
    nebula(1280, 960, 12, [(20, 120, 110), (30, 60, 160), (10, 160, 90)]).save(
        out("Nebula", "Lagoon.jpg"), quality=90)
    nebula(1280, 960, 13, [(170, 70, 30), (140, 30, 60), (200, 140, 40)]).save(
        out("Nebula", "Ember.jpg"), quality=90)
    sunset(1280, 960).save(out("Sunset.jpg"), quality=92)
    wood_tile(96, 5).save(out("WoodTile.png"))
    brick_tile(64, 32).save(out("BrickTile.png"))
    noise_texture(128, 21).save(out("PaperTexture.png"))
    canvas_texture(64).save(out("CanvasTexture.png"))

    colours = [(220, 50, 60), (240, 140, 30), (240, 210, 40), (60, 190, 80), (40, 170, 220),
               (60, 90, 220), (160, 70, 210)]
    for size in (24, 48):
        for k, c in enumerate(colours, 1):
            gem(size, c).save(out("Gems%d" % size, "Gem%d.png" % k))
        person(size, True).save(out("Gems%d" % size, "Person.png"))
        person(size, False).save(out("Gems%d" % size, "PersonNoAir.png"))
        bomb(size).save(out("Gems%d" % size, "Bomb.png"))

    # The walking person and the bomb for the cell sizes that have no built-in face.
    for size in (26, 28, 30, 36, 56):
        person(size, True).save(out("Walker%d" % size, "Person.png"))
        person(size, False).save(out("Walker%d" % size, "PersonNoAir.png"))
        bomb(size).save(out("Walker%d" % size, "Bomb.png"))

    for s, name in enumerate(("Normal", "Hover", "Pressed")):
        for kind in ("Start", "Pause", "Drop"):
            symbol_button(120, 32, s, kind).save(out("Pill", "%s%s.png" % (kind, name)))
        for kind in ("Turn", "Left", "Right", "Down"):
            symbol_button(56, 32, s, kind).save(out("Pill", "%s%s.png" % (kind, name)))

    for digit in range(10):
        led_digit(digit, 20, 32, (255, 60, 40), (50, 14, 12), (10, 4, 4)).save(
            out("LedRed", "%d.png" % digit))
        led_digit(digit, 16, 26, (90, 255, 120), (14, 44, 20), (4, 10, 6)).save(
            out("LedGreen", "%d.png" % digit))


if __name__ == "__main__":
    main()
