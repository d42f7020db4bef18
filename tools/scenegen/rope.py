from common import *
import math

# The spinning workshop: the big wheel on its bench, the whorl it drives, the peg the new rope
# hangs from and the rope meter, with its art from a_rope/.
NATURAL = "#F2E2C0FF"  # undyed rope; the dye house colours it later

def art(name):
    return "a_rope/" + name

# Sorting orders, back to front. The rope's lines sort at 2 (their component sets it), under the
# beads they join.
BACKGROUND, STAND, BAND, WHEELS, PEG, BEADS, HINT, BANNER = -10, 0, 1, 3, 3, 4, 8, 20

# The frame's art is 10 x 7 units; in its own pixels the wheel's axle is at (350, 75) and the
# whorl's at (850, 205), and its centre at (500, 350).
WHEEL_AT = (-4.0, 0.2)
STAND_AT = (WHEEL_AT[0] + 1.5, WHEEL_AT[1] - 2.75)
WHORL_AT = (STAND_AT[0] + 3.5, STAND_AT[1] + 1.45)
WHORL_SCALE = 0.6
WHEEL_GROOVE = 2.55              # the rim's groove, where the band runs
WHORL_GROOVE = 0.66 * WHORL_SCALE
GRAB_RADIUS = 2.5                # as the wheel resets it when the finger lifts

# The rope hangs from the hook of a peg on the wall, to the right of the wheel; the hook's bend
# lies 0.14 right of and 0.86 below the peg's centre.
PIVOT_AT = (6.0, 4.2)
PEG_AT = (PIVOT_AT[0] - 0.14, PIVOT_AT[1] + 0.86)

# A segment is a bead of twisted rope joined to the next by a slack rope link. 41 links of 0.2
# hang 8.2 units, clear of the floor on every screen; mass and drag are chosen so the rope swings
# as it grows and is still again within a second of the last segment.
LINK = 0.2
SEGMENT_MASS = 0.05
SEGMENT_DRAG = 3.0
# Each new segment leaves the hook with a little push towards the wheel, the way the yarn is
# drawn in, so the rope sways as it grows instead of hanging stiffly.
SEGMENT_PUSH = [-1.5, 0.3]
ROPE_WIDTH = 0.26

def drive_band():
    # The two outer tangents between the wheel's groove and the whorl's, as one line each.
    (x1, y1), (x2, y2) = WHEEL_AT, WHORL_AT
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy)
    theta = math.atan2(dy, dx)
    spread = math.acos((WHEEL_GROOVE - WHORL_GROOVE) / d)
    lines = []
    for i, phi in enumerate((theta + spread, theta - spread)):
        ends = [[round(x1 + WHEEL_GROOVE * math.cos(phi), 3), round(y1 + WHEEL_GROOVE * math.sin(phi), 3), 0],
                [round(x2 + WHORL_GROOVE * math.cos(phi), 3), round(y2 + WHORL_GROOVE * math.sin(phi), 3), 0]]
        lines.append(obj("Band%d" % (i + 1), [{"type": "LineRenderer", "positions": ends, "width": 0.07,
                                               "color": "#5E3B1EFF", "sortingOrder": BAND}]))
    return obj("DriveBand", [], lines)

wheel = obj("BigDisk", [
    sprite(art("wheel"), WHEELS),
    {"type": "Rotate", "otherWheel": "OtherWheel"},
], [
    obj("Collider", [{"type": "CircleCollider2D", "radius": GRAB_RADIUS, "isTrigger": True}]),
], position=list(WHEEL_AT))

# The template every segment is copied from; the copies are made active, dynamic and hung.
segment = obj("RopeSegment", [
    sprite(art("bead"), BEADS, color=NATURAL),
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": SEGMENT_MASS, "linearDrag": SEGMENT_DRAG,
     "angularDrag": SEGMENT_DRAG, "velocity": SEGMENT_PUSH},
    {"type": "DistanceJoint2D", "enabled": False, "connectedBody": "Pivot", "autoConfigureDistance": False,
     "distance": LINK, "maxDistanceOnly": True},
    {"type": "Material", "colors": {"_BaseColor": NATURAL}},
    {"type": "LineRenderer", "material": "RopeSegment", "width": ROPE_WIDTH},
    {"type": "LineRendererController", "targetColor": NATURAL},
], position=list(PIVOT_AT), active=False)

# The hint: a finger running clockwise round the wheel, and an arrow saying which way.
tutorial = obj("Tutorial", [], [
    obj("Arrow", [sprite(art("turn_arrow"), HINT, color="#FFFFFFD0")], position=list(WHEEL_AT), scale=[1.2, 1.2]),
    obj("Finger", [{"type": "MoveCircle", "radius": 1.7, "speed": 3.1415927}], [
        obj("Hand", [sprite(art("finger"), HINT + 1)], position=[0.22, -0.96]),
    ], position=list(WHEEL_AT)),
])

banner = obj("congrats", [sprite("a_cut/congrats", BANNER), {"type": "Animation", "clips": ["cut/congrats"]}], [
    obj("Message", [{"type": "TextMesh", "text": "Well spun!", "fontSize": 66, "color": CREAM, "font": "DejaVuSans-Bold",
                     "sortingOrder": BANNER + 1}], position=[0.15, 0.04]),
], position=[0, 4.6], active=False)

main_camera = camera({})
main_camera["components"].append({"type": "RopeCreator", "congrats": "congrats", "joint": "RopeSegment",
                                  "pivotPoint": "Pivot", "barImage": "Canvas/Bar/Fill", "targetColor": NATURAL})

scene = {"objects": [
    main_camera,
    sound_and_music(),
    other_sounds(),
    sprite_obj("Background", "a_scenes/rope", order=BACKGROUND),
    sprite_obj("Stand", art("stand"), STAND_AT, order=STAND),
    drive_band(),
    obj("OtherWheel", [sprite(art("whorl"), WHEELS)], position=list(WHORL_AT), scale=[WHORL_SCALE, WHORL_SCALE]),
    wheel,
    sprite_obj("Peg", art("peg"), PEG_AT, order=PEG),
    obj("Pivot", [{"type": "Rigidbody2D", "bodyType": "Static"}], position=list(PIVOT_AT)),
    obj("AllRopes"),
    segment,
    tutorial,
    banner,
    canvas([
        # The rope meter: it fills as the rope grows.
        obj("Bar", [rect((0, 620), (1000, 100)), image(art("bar_back"), raycastTarget=False)], [
            obj("Fill", [rect((0, 0), (940, 48)), image(art("bar_fill"), imageType="Filled", fillMethod="Horizontal",
                                                         fillOrigin="Left", fillAmount=0, raycastTarget=False)]),
            obj("Icon", [rect((-540, 0), (140, 140)), image("icons/rope", raycastTarget=False)]),
        ]),
        obj("BackButton", [rect((-1230, 640), (150, 150)), image("ui/round_button"), button(call("loadScene", "Map")),
                           {"type": "SetUIForScreen", "setPosition": "upLeft"}], [
            obj("Icon", [rect((0, 0), (96, 96)), image("icons/back", raycastTarget=False)]),
        ]),
    ]),
    {"template": "LoadingCover"},
]}
write("scenes", "Rope", scene)
