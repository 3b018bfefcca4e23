"""The fridge, whose front is at y = 0 of the current block, and the shelf that the game stacks inside it."""
import numpy as np

from kit import nodes, outlines
from kit.export import export_glb
from kit.materials import material
from kit.maths import xyz
from kit.mesh import Mesh
from kit.palette import blend, rgb
from models.rooms import decor, fixtures

ENAMEL = "#62D6CB"
WIDTH, HEIGHT, CORNER, DEPTH = 1.4, 2.14, 0.3, 0.85
MIDDLE = 1.17  # Above the floor.
INNER_WIDTH, INNER_HEIGHT = 1.1, 1.84
SCREEN_SHARE = 0.55  # Of the screen's width that the opening fills, seen from fridgeCameraAnchor.
SHELF_HEIGHT, SHELF_DEPTH = 0.45, 0.34


def fridge(room):
    cabinet(room)
    hinge = (-WIDTH / 2, -0.02, MIDDLE)
    swinging = room.prop("fridgeDoor", door(), hinge, moves=True, look=material("Enamel", gloss=0.5))
    room.prop("doorLining", door_lining(), hinge, parent=swinging, look=room.glow_material)
    room.hot_spot("fridge", (0, DEPTH / 2, MIDDLE), (WIDTH, DEPTH, HEIGHT), tag="Fridge")
    room.anchor("fridgeShelves", (0, 0.04, MIDDLE), innerHeight=INNER_HEIGHT)
    distance = INNER_WIDTH / SCREEN_SHARE / 2 / np.tan(np.radians(room.view.fov / 2))
    room.anchor("fridgeCameraAnchor", (0, -distance, MIDDLE), (0, 0, 180))


def cabinet(room):
    shell = Mesh()
    opening = (INNER_WIDTH, INNER_HEIGHT, 0.14)
    fixtures.loft(shell, (0, 0, 0), [(WIDTH, HEIGHT, CORNER, DEPTH), (WIDTH, HEIGHT, CORNER, 0.04),
                                     (WIDTH - 0.03, HEIGHT - 0.03, CORNER, 0.01)], ENAMEL)
    room.prop("cabinet", shell, (0, 0, MIDDLE), shadow=True)
    lining = [(WIDTH - 0.03, HEIGHT - 0.03, CORNER, 0.01), (WIDTH - 0.1, HEIGHT - 0.1, 0.26, 0),
              (WIDTH - 0.18, HEIGHT - 0.18, 0.2, 0), (WIDTH - 0.19, HEIGHT - 0.19, 0.2, -0.015),
              (WIDTH - 0.25, HEIGHT - 0.25, 0.16, -0.015), (*opening, 0.01), (*opening, 0.12), (*opening, 0.42),
              (0, 0, 0, 0.42)]
    shades = ("#4CBDB6", "#84E4D8", ENAMEL, "#DDF4F4", "white", "#BFE4F2", "#F2FCFF", "#A9DBF2", "#E4F7FF")
    fixtures.loft(room.glow, (0, 0, MIDDLE), lining, np.array([rgb(shade) for shade in shades])[:, None])
    with room.at((0, DEPTH / 2, 0)) as mesh:
        decor.legs(mesh, 0.45, 0.3, 0.14, "silver")
    fixtures.potted_plant(room.still, (0.25, 0.3, MIDDLE + HEIGHT / 2), 0.5, "coral")


def door():
    """Its hinge is the origin."""
    mesh = Mesh()
    with mesh.at((WIDTH / 2, 0, 0)):
        swell = [(0, 0), (0, -0.07), (0.04, -0.13), (0.13, -0.17), (0.3, -0.19)]
        sections = [(WIDTH - inset, HEIGHT - inset, CORNER - inset / 3, y) for inset, y in swell]
        fixtures.loft(mesh, (0, 0, 0), sections + [(0, 0, 0, -0.19)], ENAMEL)
        with mesh.at((0, -0.19, 0)):
            door_front(mesh)
        with mesh.at(rot=(0, 0, 180)):
            door_racks(mesh)
    return mesh


def door_front(mesh):
    mesh.box((0, 0.005, 0.36), (1.24, 0.05, 0.045), "cream", 0.02)
    mesh.rod([(0.46, 0.02, 0.2), (0.46, -0.08, 0.15), (0.46, -0.1, -0.05), (0.46, -0.08, -0.25), (0.46, 0.02, -0.3)],
             0.042, "cream")
    mesh.badge((0, 0, 0.68), outlines.star(0.21, 6, 0.3), "white")
    decor.smile(mesh, (0, -0.035, 0.68), 0.11)
    with mesh.at((-0.17, 0, -0.08), (0, -7, 0)):
        mesh.badge((0, 0, 0), outlines.rounded_rectangle(0.42, 0.5, 0.03), "cream", 0.012)
        mesh.decal((0, -0.014, -0.1), outlines.rounded_rectangle(0.025, 0.22, 0.01, 1), "leaf")
        decor.flower(mesh, (0, -0.014, 0.04), 0.13, "blush")
        mesh.ball((0, -0.02, 0.24), (0.045, 0.025, 0.045), "cherry", n=10)
    mesh.badge((0.17, 0, -0.52), outlines.heart(0.1), "coral")
    mesh.badge((-0.28, 0, -0.58), outlines.star(0.1), "butter")
    for z in (-0.8, -0.87):
        mesh.box((0, 0, z), (0.6, 0.04, 0.035), "cream", 0.015)


def door_lining():
    """Drawn unlit, as if in the fridge's own light."""
    mesh = Mesh()
    insets = ((0, ENAMEL), (0.1, "#84E4D8"), (0.12, "white"), (0.2, "white"), (0.24, "#B4E0F4"), (0.7, "#E4F7FF"))
    sections = [(WIDTH - inset, HEIGHT - inset, CORNER - inset / 3, 0) for inset, _ in insets] + [(0, 0, 0, 0)]
    shades = np.array([rgb(shade) for _, shade in insets] + [rgb("#F2FCFF")])
    with mesh.at((WIDTH / 2, 0, 0), (0, 0, 180)):
        fixtures.loft(mesh, (0, 0, 0), sections, shades[:, None])
    return mesh


def door_racks(mesh):
    for row, z in enumerate((-0.6, -0.1, 0.4)):
        mesh.box((0, -0.05, z), (1, 0.12, 0.13), "aqua", 0.05)
        for column, x in enumerate((-0.33, -0.11, 0.11, 0.33)):
            with mesh.at((x, -0.05, z), scale=(1, 0.5, 1)):
                fixtures.jar(mesh, (0, 0, 0), 0.25 + 0.05 * (column % 2), decor.BOOK_COLOURS[(row * 3 + column) % 7])


def export_shelf(path):
    """Its origin is the middle of its front. Food stands on `leftItem` and `rightItem`, as the player sees them."""
    nodes.clear_scene()
    mesh = Mesh()
    bottom, board = -SHELF_HEIGHT / 2, -SHELF_HEIGHT / 2 + 0.085
    x = INNER_WIDTH / 2 * np.linspace(-1, 1, 9)
    edge = (2 * x / INNER_WIDTH) ** 4
    z = np.array([bottom, board, 0, 0.12, -bottom])[:, None]
    shade = np.array([0.5, 0.25, 0, 0.1, 0.6])[:, None]
    mesh.add(xyz(x, SHELF_DEPTH, z), blend("#EEFBFF", "#9CD3F0", np.minimum(1, shade + 0.5 * edge)), wrap=False)
    # Once round the board: its underside, the rail for the prices, and its top.
    section = [(SHELF_DEPTH, board - 0.02, "#9CD3F0"), (0.02, board - 0.02, "#C8ECFA"), (0.02, bottom, "#3FB5B4"),
               (0, bottom + 0.008, "#4CC4BE"), (0, bottom + 0.025, ENAMEL), (0, board - 0.02, "#8FE8DC"),
               (0.004, board - 0.006, "white"), (0.02, board, "white"), (SHELF_DEPTH, board, "#B4E2F6")]
    mesh.add([xyz(x[[0, -1]], y, height) for y, height, _ in section],
             np.array([rgb(colour) for _, _, colour in section])[:, None], wrap=False)
    mesh.decal((0, SHELF_DEPTH - 0.004, 0.05), outlines.star(0.04, 6, 0.55), "#C4E8F8")
    shelf = mesh.to_object("shelf", material("Shelf", "unlit"))
    for name, side in (("leftItem", -1), ("rightItem", 1)):
        nodes.empty(name, (side * INNER_WIDTH * 0.23, 0.03, board), parent=shelf)
    export_glb(path)
