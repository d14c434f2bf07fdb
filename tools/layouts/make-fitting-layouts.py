#!/usr/bin/env python3
"""Writes the bundled layouts whose frames keep the shapes of camera photos.

For each page format of the catalogue (A4 upright and lying; the A3
calendar has the upright shape), for one to six photos and for every mix of
upright and lying photos, the photos lie in rows (or columns), each frame of
its photo's own shape, the rows as wide as they can be while the block fits
the page within the margin. Of all row splits and orders of the shapes two
become layouts: the grid (frames of like size) that covers most of the
page and, for variety, the arrangement of another split that covers most,
which may mix large and small frames.

    tools/layouts/make-fitting-layouts.py [output-file]

Without an argument it writes data/templates/layouts_fitting.xml.
"""
import itertools
import os
import sys

# A frame of this width to height fits a 4:3 and a 3:2 photo alike (each
# keeps more than nine tenths of the side that is cut).
LYING = 1.4
UPRIGHT = 1 / LYING
# Of the page's shorter side.
MARGIN = 0.06
GAP = 0.03
# In a grid the smallest frame keeps at least this share of the largest
# one's area, in a mixed arrangement at least the second.
GRID_SHARE = 0.45
SMALLEST_SHARE = 0.2
# A second arrangement is kept while it covers this share of the best one's area.
SECOND_SHARE = 0.7

PAGES = [
    # (id digit, orientation, size in tenths of a millimetre, category, name)
    (1, "portrait", (2100, 2970), "Klassisch", "Hochformat"),
    (2, "landscape", (2970, 2100), "Modern", "Querformat"),
]
COUNT_WORDS = ["", "Ein", "Zwei", "Drei", "Vier", "Fünf", "Sechs"]


def compositions(n):
    """Ordered splits of n photos into rows."""
    for cuts in itertools.product([False, True], repeat=n - 1):
        rows, size = [], 1
        for cut in cuts:
            if cut:
                rows.append(size)
                size = 1
            else:
                size += 1
        rows.append(size)
        yield rows


def rows_in_box(rows, ratios, box_w, box_h, gap):
    """Frames (x, y, w, h) of the rows in a box at the origin, centred; None when they do not fit."""
    lines, at = [], 0
    for size in rows:
        lines.append(ratios[at:at + size])
        at += size
    sums = [sum(line) for line in lines]

    def height(width):
        return sum((width - gap * (len(line) - 1)) / s for line, s in zip(lines, sums)) + gap * (len(lines) - 1)

    width = box_w
    if height(width) > box_h:
        fixed = sum(gap * (len(line) - 1) / s for line, s in zip(lines, sums))
        width = (box_h - gap * (len(lines) - 1) + fixed) / sum(1 / s for s in sums)
    if width <= 0 or any(width - gap * (len(line) - 1) <= 0 for line in lines):
        return None
    frames = []
    y = (box_h - height(width)) / 2
    for line, s in zip(lines, sums):
        row_h = (width - gap * (len(line) - 1)) / s
        x = (box_w - width) / 2
        for ratio in line:
            frames.append((x, y, row_h * ratio, row_h))
            x += row_h * ratio + gap
        y += row_h + gap
    return frames


def arrangements(n, upright, page):
    """(area, structure, frames in page units) of every arrangement of the mix."""
    width, height = page
    margin = MARGIN * min(width, height)
    gap = GAP * min(width, height)
    box_w, box_h = width - 2 * margin, height - 2 * margin
    seen = set()
    for places in itertools.combinations(range(n), upright):
        ratios = [UPRIGHT if i in places else LYING for i in range(n)]
        for rows in compositions(n):
            for across in (False, True):
                if across:
                    # Columns: the same rows on the turned page, turned back.
                    turned = rows_in_box(rows, [1 / r for r in ratios], box_h, box_w, gap)
                    frames = None if turned is None else [(y, x, h, w) for (x, y, w, h) in turned]
                else:
                    frames = rows_in_box(rows, ratios, box_w, box_h, gap)
                if frames is None:
                    continue
                areas = [w * h for (_, _, w, h) in frames]
                evenness = min(areas) / max(areas)
                if evenness < SMALLEST_SHARE:
                    continue
                # The same frames in another order are the same layout.
                key = tuple(sorted(tuple(round(v) for v in f) for f in frames))
                if key in seen:
                    continue
                seen.add(key)
                # In reading order: row by row from the top, each from the left.
                placed = sorted(((x + margin, y + margin, w, h) for (x, y, w, h) in frames),
                                key=lambda f: (round(f[1]), f[0]))
                yield sum(areas), (across, tuple(rows)), placed, evenness >= GRID_SHARE


def chosen(n, upright, page):
    """The grid that covers most of the page, and the arrangement of another split that covers most."""
    found = sorted(arrangements(n, upright, page), key=lambda a: -a[0])
    grids = [a for a in found if a[3]]
    if not found:
        return []
    best = grids[0] if grids else found[0]
    result = [best]
    for other in found:
        if set(other[1][1]) != set(best[1][1]) and other[0] >= SECOND_SHARE * best[0]:
            result.append(other)
            break
    return result


def name_of(n, upright, page_name, variant):
    count = COUNT_WORDS[n]
    if upright == n:
        mix = "Foto hoch" if n == 1 else "Fotos hoch"
        text = f"{count} {mix}"
    elif upright == 0:
        mix = "Foto quer" if n == 1 else "Fotos quer"
        text = f"{count} {mix}"
    else:
        text = f"{count} Fotos, {upright} hoch und {n - upright} quer"
    text += f", {page_name}"
    return text + (" B" if variant else "")


def layouts():
    out = []
    for digit, orientation, page, category, page_name in PAGES:
        width, height = page
        for n in range(1, 7):
            for upright in range(n + 1):
                for variant, (_, _, frames, _) in enumerate(chosen(n, upright, page)):
                    ident = f"24{digit}{n}{upright}{variant}"
                    lines = [
                        f'  <template id="{ident}" kind="layout" name="{name_of(n, upright, page_name, variant)}" '
                        f'pagetypes="0xE" orientation="{orientation}" keywords="{n} Fotos, Passend">',
                        f'    <category name="{category}"/>',
                    ]
                    for (x, y, w, h) in frames:
                        lines.append(
                            f'    <area type="2" x="{x / width:.4f}" y="{y / height:.4f}" '
                            f'width="{w / width:.4f}" height="{h / height:.4f}"/>')
                    lines.append("  </template>")
                    out.append("\n".join(lines))
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "templates", "layouts_fitting.xml")
    with open(target, "w", encoding="utf-8") as file:
        file.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        file.write("<!-- Made by tools/layouts/make-fitting-layouts.py: layouts whose frames keep the shapes of\n"
                   "     upright and lying camera photos, for one to six photos on upright and lying pages.\n"
                   "     Ids: 24, the page (1 upright, 2 lying), the photos, the upright ones, the variant. -->\n")
        file.write("<templates>\n")
        file.write("\n".join(layouts()))
        file.write("\n</templates>\n")


if __name__ == "__main__":
    main()
