from common import *
import os, re

# The shearing shed: one woolly sheep, a pair of shears and the two cameras that judge and draw
# the cut, with its art from a_cut/.

def art(name):
    return "a_cut/" + name

def art_size(resource):
    # World size of a sprite (100 px a unit), read from its SVG.
    with open(os.path.join(OUT, "art", resource + ".svg")) as f:
        m = re.search(r'width="([0-9.]+)" height="([0-9.]+)"', f.read())
    return float(m.group(1)) / 100, float(m.group(2)) / 100

def box(size, offset=(0, 0), trigger=True):
    return {"type": "BoxCollider2D", "size": list(size), "offset": list(offset), "isTrigger": trigger}

# Sorting orders, back to front.
BACKGROUND, BODY, WOOL, CORNER_MARKS, MARKS, EFFECTS, BANNER = -10, 1, 3, 4, 5, 6, 20

# The sheep stands on the shed's floor, scaled up so that the fleece is big enough for a finger.
SHEEP_AT = (-2.0, -1.9)
SHEEP_SCALE = 1.5
BODY_ART = art("sheep_body")
WOOL_ART = art("wool")
body_w, body_h = art_size(BODY_ART)

# In the sheep's own units (its art is 9 x 6.4, centred). The body trigger covers the sheep and
# reaches a unit below its hooves, so the shears' handles stay on it while the blades cut the
# belly; the wool collider is the bulk of the fleece, clear of the head and the legs.
BODY_TRIGGER = box((body_w, body_h + 1.0), (0, -0.5))
WOOL_COLLIDER = box((5.2, 3.7), (-0.8, -0.15))
# Where the four corners of the fleece are (world units), on the rows the demo cuts along.
CORNERS = [(-6.5, -0.35), (-0.4, -0.35), (0.7, -3.55), (-6.5, -4.35)]

def local(world):
    return [round((world[0] - SHEEP_AT[0]) / SHEEP_SCALE, 4), round((world[1] - SHEEP_AT[1]) / SHEEP_SCALE, 4)]

sheep = obj("Sheep", [], [
    obj("kyn_govde_1", [sprite(BODY_ART, BODY), BODY_TRIGGER]),
    obj("Fleece", [], [
        obj("Dust", [sprite(WOOL_ART, WOOL, material="Sheep/Fleece/Dust"), {"type": "Material", "shader": "MaskedSprite"}]),
        obj("Wool", [WOOL_COLLIDER]),
    ] + [obj("Corner%d" % (i + 1), [sprite(art("corner"), CORNER_MARKS)], position=local(c))
         for i, c in enumerate(CORNERS)]),
], position=list(SHEEP_AT), scale=[SHEEP_SCALE, SHEEP_SCALE])

# The shears lie on the floor to the sheep's right, tips up: the finger holds them by the
# handles and the tips sit two units above it, where the cut is made. The blades turn about the
# screw; the collider the finger picks them up by covers the handles and the blades, up to just
# short of the tips: the cutting point itself must meet only the wool and the sheep.
SCREW = 0.8  # along the shears, from the finger to the screw
PICK_FROM, PICK_TO = -0.9, 1.75  # along the shears, from the finger
shears = obj("Scissors", [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
    box((PICK_TO - PICK_FROM, 1.6), ((PICK_TO + PICK_FROM) / 2, 0)),
    {"type": "Animation", "clips": ["cut/snip"], "playAutomatically": False},
    {"type": "DragItem"},
], [
    obj("TopBlade", [], [obj("Art", [sprite(art("blade_top"), 0)])], position=[SCREW, 0]),
    obj("BottomBlade", [], [obj("Art", [sprite(art("blade_bottom"), 0)], position=[0, 0, 0.05])], position=[SCREW, 0]),
    obj("Screw", [sprite(art("screw"), 0)], position=[SCREW, 0, -0.1]),
    # drawn already a little off the blades; nudged so that it falls down and right of them
    obj("Shadow", [sprite(art("scissors_shadow"), 0, color="#FFFFFFB0")], position=[SCREW - 0.14, 0.02, 0.1]),
], tag="DragItem", position=[9.0, -3.0], rotation=90)

# The two cameras: the main one shows the shed, the mask camera only stamps the cut into its
# render texture (it shows nothing and never clears what it has stamped).
mask_camera = obj("Mask Camera", [
    {"type": "Camera", "orthographicSize": 7.68, "clearFlags": "Nothing", "cullingMask": 0, "depth": -1},
    {"type": "AudioSource", "clip": "a_sounds/snip", "playOnAwake": False},
    {"type": "MaskCamera", "scissor": "Scissors", "Dust": "Sheep/Fleece/Dust", "tex": "brushes/uncut",
     "EraserMaterial": "Mask Camera/Eraser"},
    {"type": "InputManager", "topName": "Fleece", "underName": "Wool", "scissor": "Scissors",
     "marginCircle": "ShearMark", "effect": "ShearSparkle", "puff": "WoolPuff", "congrats": "congrats",
     "corner1": "Sheep/Fleece/Corner1", "corner2": "Sheep/Fleece/Corner2",
     "corner3": "Sheep/Fleece/Corner3", "corner4": "Sheep/Fleece/Corner4"},
], [
    obj("Eraser", [{"type": "Material", "textures": {"_MainTex": "brushes/shears"}}]),
], position=[0, 0, -10])

banner = obj("congrats", [sprite(art("congrats"), BANNER),
                          {"type": "Animation", "clips": ["cut/congrats"]}], [
    obj("Message", [{"type": "TextMesh", "text": "Well done!", "fontSize": 66, "color": CREAM, "font": "DejaVuSans-Bold",
                     "sortingOrder": BANNER + 1}], position=[0.15, 0.04]),
], position=[0, 5.2], active=False)

scene = {"objects": [
    camera({}),
    mask_camera,
    sound_and_music(),
    other_sounds(),
    sprite_obj("Background", "a_scenes/cut", order=BACKGROUND),
    sheep,
    shears,
    banner,
    canvas([
        obj("BackButton", [rect((-1230, 640), (150, 150)), image("ui/round_button"), button(call("loadScene", "Map")),
                           {"type": "SetUIForScreen", "setPosition": "upLeft"}], [
            obj("Icon", [rect((0, 0), (96, 96)), image("icons/back", raycastTarget=False)]),
        ]),
    ]),
    {"template": "LoadingCover"},
]}
write("scenes", "Cut", scene)

# What the shears leave behind. A mark is a few loose fibres that fade where the blades closed,
# and a small trigger that stays: where one lies the wool counts as cut, and the blades must move
# on to fresh wool to place the next.
write("templates", "ShearMark", obj("ShearMark", [sprite(art("mark"), MARKS),
                                                  {"type": "Animation", "clips": ["cut/mark_fade"]},
                                                  {"type": "CircleCollider2D", "radius": 0.35, "isTrigger": True}]))
write("templates", "ShearSparkle", obj("ShearSparkle", [{"type": "Animation", "clips": ["cut/sparkle"]}], [
    obj("Star", [sprite(art("effect"), EFFECTS)]),
]))
write("templates", "WoolPuff", obj("WoolPuff", [{"type": "Animation", "clips": ["cut/wool_puff"]}], [
    obj("Tuft", [sprite(art("puff"), EFFECTS)]),
]))
