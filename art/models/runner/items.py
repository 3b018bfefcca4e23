"""What the belt brings. An obstacle's `piece` nodes, pivoted in their middles, fly apart when it is hit."""
from kit import nodes, outlines
from kit.export import export_glb
from kit.materials import material
from kit.mesh import Mesh


def build(out):
    for item in (flakes, cans, cola, coin, heart, glove):
        nodes.clear_scene()
        item(material("Toy", gloss=0.6))
        export_glb(out / f"Runner/{item.__name__.title()}.glb")


def flakes(look):
    mesh = Mesh()
    mesh.box((0, 0, 0), (1.35, 0.8, 1.8), "orange", 0.1)
    mesh.box((0, 0, 0.68), (1.38, 0.83, 0.3), "cherry", 0.05)
    mesh.badge((0, -0.4, -0.3), outlines.arch(0.46, 0, 0), "cream", 0.04, (0, 180, 0))
    for x, z in ((-0.26, -0.2), (0, -0.1), (0.26, -0.2), (0.1, 0.2)):
        mesh.badge((x, -0.41, z), outlines.star(0.15, n=3), "butter", 0.05)
    mesh.to_object("piece", look, (0, 0, 0.9))


def cans(look):
    for at, colour in (((-0.4, 0, 0.43), "blue"), ((0.4, 0, 0.43), "leaf"), ((0, 0, 1.29), "cherry")):
        mesh = Mesh()
        mesh.lathe((0, 0, -0.42), [(0, 0), (0.38, 0), (0.38, 0.84), (0, 0.82)], "silver", 14)
        mesh.lathe((0, 0, -0.3), [(0.395, 0), (0.395, 0.6)], colour, 14)
        mesh.badge((0, -0.38, 0), outlines.disc(0.17, n=10), "cream")
        mesh.to_object("piece", look, at)


def cola(look):
    mesh = Mesh()
    mesh.lathe((0, 0, -0.95), [(0, 0), (0.42, 0), (0.5, 0.12), (0.5, 1.05), (0.4, 1.35), (0.19, 1.6), (0.19, 1.75)], "cocoa", 14)
    mesh.lathe((0, 0, -0.55), [(0.515, 0), (0.515, 0.55)], "teal", 14)
    mesh.lathe((0, 0, 0.75), [(0.24, 0), (0.24, 0.2), (0, 0.22)], "butter", 12)
    for x, z, radius in ((-0.14, -0.34, 0.12), (0.13, -0.22, 0.08), (0.15, -0.42, 0.05)):
        mesh.badge((x, -0.48, z), outlines.disc(radius, n=10), "cream")
    mesh.to_object("piece", look, (0, 0, 0.95))


def coin(look):
    mesh = Mesh()
    for heading in (0, 180):
        with mesh.at(rot=(0, 0, heading)):
            mesh.badge((0, 0, 0), outlines.disc(0.55), "#FFBA30", 0.08)
            mesh.badge((0, -0.07, 0), outlines.star(0.34, n=3), "#FFF6C0", 0.05)
    mesh.ring((0, 0, 0), 0.55, 0.1, "butter", rot=(90, 0, 0), sides=5)
    mesh.to_object("shape", look)


def heart(look):
    mesh = Mesh()
    for heading in (0, 180):
        mesh.badge((0, 0, 0), outlines.heart(0.68), "cherry", 0.2, (0, 0, heading))
    mesh.to_object("shape", look)


def glove(look):
    mesh = Mesh()
    mesh.ball((0, 0, 0.12), (0.52, 0.46, 0.54), "cherry", n=14, square=0.85)
    mesh.ball((-0.42, -0.14, -0.05), (0.2, 0.2, 0.28), "cherry", (0, -25, 0), n=10)
    mesh.lathe((0, 0, -0.65), [(0, 0), (0.36, 0), (0.38, 0.3)], "cream", 12)
    mesh.badge((0.04, -0.44, 0.16), outlines.star(0.2, n=3), "butter")
    mesh.to_object("shape", look)
