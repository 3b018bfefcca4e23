"""The block breaker's levels, drawn as the player sees them: the paddle is to the right."""
import json
from pathlib import Path

CELLS = {".": "", "o": "REGULAR", "#": "STRONG", "*": "BONUS", "@": "STRONG_BONUS"}

# Four levels to a sheet, in the order in which they are played.
SHEETS = ("""
    steps    heart    fish     house
    .......  .......  .......  ...o...
    .o.....  .oo.oo.  ..oo...  ..o*o..
    .o*....  oo*o*oo  .oo*o.o  .ooooo.
    .oo*...  ooooooo  o#oooo*  oo*o*oo
    .oo*...  .oo*oo.  o*oo*oo  .ooooo.
    .o*....  ..ooo..  .oooo.o  .*o#o*.
    .o.....  ...*...  ..*o...  .oo#oo.
    .......  .......  .......  .......
""", """
    flower   rocket   smile    boat
    ..o*o..  ...#...  .ooooo.  ...#...
    .oo#oo.  ..ooo..  o*...*o  ...#o..
    .*#@#*.  ..o@o..  o.#.#.o  ..o#*o.
    .oo#oo.  ..ooo..  o.....o  .*o#oo*
    ..o*o..  ..*o*..  *.#.#.*  ...#...
    o..o..o  .#ooo#.  o..@..o  o*ooo*o
    .*.o.*.  ##o*o##  o*...*o  .oo@oo.
    ..ooo..  ..*.*..  .ooooo.  ..ooo..
""", """
    moth     crown    castle   plumo
    oo...oo  .......  #.#.#.#  ..o*o..
    o*o.o*o  *..@..*  #*###*#  #..o..#
    ooo#ooo  o..o..o  .ooooo.  .o*o*o.
    .*o@o*.  oo.o.oo  .o@o@o.  oo#o#oo
    ..o#o..  o*ooo*o  .*ooo*.  o*ooo*o
    .oo#oo.  ooo*ooo  .oo#oo.  @oo#oo@
    o*o.o*o  #@###@#  o*#.#*o  .o*o*o.
    .o...o.  .......  oo#.#oo  ..###..
""")


def pictures():
    for sheet in SHEETS:
        lines = [line.split() for line in sheet.strip().splitlines()[1:]]
        yield from zip(*lines)


def level(number, picture):
    """A row of the field is a column of the picture, read upwards."""
    rows = [{"cell": [CELLS[mark] for mark in column]} for column in zip(*reversed(picture))]
    return {"level": number, "rows": len(rows), "columns": len(picture), "row": rows}


def build(out: Path):
    levels = ",\n".join(json.dumps(level(number, picture)) for number, picture in enumerate(pictures(), 1))
    (out / "levels.json").write_text(f'{{"levels": [\n{levels}\n]}}\n')
