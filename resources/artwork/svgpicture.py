"""The palette and the SVG writer that every picture script here shares: the
style of the tool-bar pictures, flat shapes with grey outlines and green, red
and blue accents. Each picture is written as <name>.svg beside the scripts and
rendered with rsvg-convert into resources/pictures/<name>.png."""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")

GREY, GREEN, RED, BLUE, PAPER, YELLOW = "#6d6d75", "#1f9d45", "#d9393e", "#2f6db5", "#ffffff", "#f2c230"
PALE = "#c9ced6"
DESK = "#8a6a4a"
# The key green that lets a button's face show through.
KEY = "#00ff00"
# A blue sky, darker at the top; fill a shape with url(#sky).
SKY_GRADIENT = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{BLUE}"/><stop offset="1" stop-color="#a9c8ec"/></linearGradient></defs>')


def write(name, width, height, body, keyed=False):
    """Writes <name>.svg and renders its PNG. A keyed picture stands on the key
    green and is drawn without smoothing, so that no edge pixel is a mix of
    the key and a colour."""
    crisp = ' shape-rendering="crispEdges"' if keyed else ""
    ground = f'<rect width="{width}" height="{height}" fill="{KEY}"/>' if keyed else ""
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}"{crisp}>\n{ground}{body}\n</svg>\n')
    path = os.path.join(HERE, name + ".svg")
    with open(path, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", path, "-o", os.path.join(PICTURES, name + ".png")], check=True)
