from common import *

# The tailor's room: a thread spool on the wall, a needle head that runs along a rail across the
# work table, the cloth that grows under the rail as it is sewn, and the tray of threads in stock.
# Art from a_tailor/.
RED = "#FF0000FF"  # the thread's colour until the tray says otherwise

def art(name):
    return "a_tailor/" + name

# Sorting orders, back to front. The UI (rail, cloth, tray) lies under the thread, so the thread
# is seen running into the needle; the hints and the banner lie over everything.
BACKGROUND, UI, THREAD_POINTS, STAND, SPOOL, SPOOL_CORE, TAG, THREAD_END, HINTS, BANNER, TOP_UI = \
    -10, 1, 3, 3, 4, 5, 6, 7, 20, 22, 30

# The collision layer "Tailor": the cloth's, where the needle looks for it (Tailor::kTailorLayer).
TAILOR_LAYER = 8

# --- the thread -------------------------------------------------------------------------------
# It hangs from the spool's lowest point in links 0.2 apart (the resting length of the thread's
# joints). Link0 is held at the spool; Link1 to Link31 are the inner links that lengthen while
# the thread is pulled; Link32 is the last, and the thread end hangs 0.2 below it. With 33 links
# of 0.2 the resting thread (6.6) is long enough to reach the needle at either end of the rail.
SPOOL_AT = (0.0, 5.4)
THREAD_FROM = (0.0, 4.6)
LINK = 0.2
LINKS = 33
THREAD_LENGTH = LINK * LINKS
# The thread end's resting place is 1.384 below its parent (where the drag expects it home).
END_HOME = (0.0, -1.384)
END_AT = (THREAD_FROM[0], round(THREAD_FROM[1] - THREAD_LENGTH, 4))
REST_AT = (END_AT[0], round(END_AT[1] - END_HOME[1], 4))

def line_point(target):
    return [{"type": "LineRenderer", "width": 0.07, "color": RED},
            {"type": "LineRendererController", "targetPos": target, "targetColor": RED}]

def link(i):
    comps = [sprite("ui/circle", THREAD_POINTS, color=RED)]
    if i == 0:
        comps.append({"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0})
    else:
        comps += [{"type": "Rigidbody2D", "mass": 0.05, "linearDrag": 2.0, "gravityScale": 1.0},
                  {"type": "DistanceJoint2D", "connectedBody": "Thread/Link%d" % (i - 1), "autoConfigureDistance": False,
                   "distance": LINK, "maxDistanceOnly": True}]
    target = "Thread/Link%d" % (i + 1) if i + 1 < LINKS else "ThreadRest/ThreadEnd"
    comps += line_point(target)
    return obj("Link%d" % i, comps, position=[0, round(-LINK * i, 4)], scale=[0.08, 0.08])

thread = obj("Thread", [], [link(i) for i in range(LINKS)], position=list(THREAD_FROM))

NEEDLE_POINT = "Canvas/Slider/Handle Slide Area/Handle/Point"
thread_end = obj("ThreadRest", [], [
    obj("ThreadEnd", [
        sprite(art("thread_end"), THREAD_END, color=RED),
        {"type": "BoxCollider2D", "size": [0.8, 0.8], "isTrigger": True},
        {"type": "Rigidbody2D", "mass": 0.1, "linearDrag": 2.0},
        {"type": "DistanceJoint2D", "connectedBody": "Thread/Link%d" % (LINKS - 1), "autoConfigureDistance": False,
         "distance": LINK, "maxDistanceOnly": True},
    ] + line_point("Thread/Link%d" % (LINKS - 1)) + [
        {"type": "DragLine", "slider": "Canvas/Slider", "spool": "Spool", "arrow1": "PullHint", "arrow2": "SlideHint",
         "panel": "Canvas/Panel", "origin": "Thread", "point": NEEDLE_POINT},
    ], tag="DragItem", position=list(END_HOME)),
], position=list(REST_AT))

spool = [
    sprite_obj("Stand", art("stand"), (SPOOL_AT[0], SPOOL_AT[1] + 0.1), order=STAND),
    obj("Spool", [sprite(art("spool"), SPOOL, color=RED)], [
        obj("Core", [sprite(art("spool_core"), SPOOL_CORE)]),
    ], position=list(SPOOL_AT)),
    # The thread's colour-blind mark, on a tag beside the spool; the tray sets its shape.
    obj("SpoolTag", [sprite("ui/circle", TAG, color=CREAM)], [
        obj("ThreadMark", [sprite("marks/red", TAG + 1)], scale=[0.8, 0.8]),
    ], position=[1.55, 4.55], scale=[0.7, 0.7]),
]

# --- the rail, the needle and the cloth (UI units, 100 a world unit) ---------------------------
RAIL_Y = 60        # the rail's middle
RAIL_WIDTH = 1000  # brass caps included; the needle runs 60 short of each end
CLOTH_WIDTH = 600  # narrower than the needle's run: near the ends it sews nothing
CLOTH_TOP = 30
# The sewing edge is moved 100..570 below the cloth's top as it grows; this tall it stays within
# the needle's reach (a unit around the needle head) all the way.
CLOTH_COLLIDER = (CLOTH_WIDTH, 1100)

slider = obj("Slider", [rect((0, RAIL_Y), (RAIL_WIDTH, 200)), image(color="#FFFFFF00"),
                        {"type": "Slider", "enabled": False, "handleRect": "Canvas/Slider/Handle Slide Area/Handle",
                         "fillRect": "Canvas/Slider/Fill Area/Fill", "targetGraphic": "Canvas/Slider/Handle Slide Area/Handle",
                         "onValueChanged": [call("sliderValueChanged", component="Tailor")]}], [
    obj("Background", [rect((0, 0), (RAIL_WIDTH, 70)), image(art("rail"), raycastTarget=False)]),
    obj("Fill Area", [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0.5, 0.5],
                       "sizeDelta": [-120, 6], "anchoredPosition": [0, 0]}], [
        # the stitch groove the needle has run along this sweep
        obj("Fill", [stretch(), image(color="#FFEE8AFF", raycastTarget=False)]),
    ]),
    obj("Handle Slide Area", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                               "sizeDelta": [-120, 0], "anchoredPosition": [0, 0]}], [
        obj("Handle", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
                        "sizeDelta": [140, 0], "anchoredPosition": [0, 0]},
                       image(art("needle_head")),
                       {"type": "BoxCollider2D", "size": [140, 200], "isTrigger": True}], [
            # the needle's eye, where the thread end is tied on
            obj("Point", [{"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
                          {"type": "DistanceJoint2D", "autoConfigureDistance": False, "distance": 0.05}],
                position=[0, -50]),
        ]),
    ]),
])

cloth = obj("Scroll View", [
    rect((0, CLOTH_TOP), (CLOTH_WIDTH, 0), pivot=(0.5, 1)),
    {"type": "ScrollRect", "content": "Canvas/Scroll View/Cloth", "horizontal": False, "vertical": False},
    {"type": "BoxCollider2D", "size": list(CLOTH_COLLIDER), "offset": [0, -100]},
], [
    obj("Cloth", [stretch(), image(art("cloth"), RED, raycastTarget=False)]),
], layer=TAILOR_LAYER)

# --- the tray of threads -----------------------------------------------------------------------
TRAY_Y = -640
COLORS = ["Red", "Blue", "Green", "Yellow", "Orange", "Purple"]
SLOT = 200

def thread_button(i, name):
    x = (i - (len(COLORS) - 1) / 2) * SLOT
    path = "Canvas/Panel/Colors/" + name
    return obj(name, [rect((x, 0), (180, 160)), image(art("thread_" + name.lower())),
                      {"type": "Button", "interactable": False,
                       "onClick": [call("setRopeColor", path, target="Canvas/Panel", component="TailorColorController")]}], [
        # The ring hugs the spool and keeps clear of the count's badge at the lower right.
        obj("Marker", [rect((-30, 0), (136, 178)), image(art("selected"), raycastTarget=False)], active=False),
        obj("Count", [rect((56, -44), (56, 50)), text("0", 38, INK, font="DejaVuSans-Bold", raycastTarget=False)]),
        obj("Mark", [rect((-26, 1), (42, 42)), image("marks/" + name.lower(), raycastTarget=False)]),
    ])

tray = obj("Panel", [
    rect((0, TRAY_Y), (1240, 230)), image(art("tray"), raycastTarget=False),
    {"type": "TailorColorController",
     **{c.lower() + "Btn": "Canvas/Panel/Colors/" + c for c in COLORS},
     "lastPoint": "ThreadRest/ThreadEnd", "pointContainer": "Thread"},
], [
    obj("Colors", [rect((0, 0), (1200, 180))], [thread_button(i, c) for i, c in enumerate(COLORS)]),
])

# --- hints and the finish ----------------------------------------------------------------------
pull_hint = obj("PullHint", [], [
    obj("Art", [sprite(art("hint_arrow"), HINTS), {"type": "Animation", "clips": ["tailor/nudge"]}]),
], position=[END_AT[0] + 1.05, END_AT[1]])
slide_hint = obj("SlideHint", [], [
    obj("Art", [sprite(art("slide_hint"), HINTS), {"type": "Animation", "clips": ["tailor/pulse"]}]),
], position=[0, 2.1], active=False)

banner = obj("congrats", [sprite("a_cut/congrats", BANNER), {"type": "Animation", "clips": ["cut/congrats"]}], [
    obj("Message", [{"type": "TextMesh", "text": "Well sewn!", "fontSize": 66, "color": CREAM, "font": "DejaVuSans-Bold",
                     "sortingOrder": BANNER + 1}], position=[0.15, 0.04]),
], position=[0, 2.6], active=False)

# The camera sits at depth 0, in the thread's plane: the drag measures the pull from the thread to
# the finger's world point, the camera's depth included, so a pull of 6 reads as 6.
main_camera = camera({})
main_camera["position"] = [0, 0, 0]
main_camera["components"].append({
    "type": "Tailor", "slider": "Canvas/Slider", "scroll": "Canvas/Scroll View", "arrow": "SlideHint",
    "congrats": "congrats", "lastPoint": "ThreadRest/ThreadEnd", "pointContainer": "Thread", "otherSound": "Other"})

other = obj("Other", [{"type": "AudioSource", "playOnAwake": False},
                      {"type": "OtherSounds", "sounds": ["a_sounds/click", "a_sounds/wheel", "a_sounds/snip", "a_sounds/puff",
                                                         "a_sounds/sew_forward", "a_sounds/sew_back"]}])

scene = {"objects": [
    main_camera,
    sound_and_music(),
    other,
    sprite_obj("Background", "a_scenes/tailor", order=BACKGROUND),
    *spool,
    thread,
    thread_end,
    canvas([slider, cloth, tray], order=UI),
    pull_hint,
    slide_hint,
    banner,
    canvas([
        obj("BackButton", [rect((-1230, 640), (150, 150)), image("ui/round_button"), button(call("loadScene", "Map")),
                           {"type": "SetUIForScreen", "setPosition": "upLeft"}], [
            obj("Icon", [rect((0, 0), (96, 96)), image("icons/back", raycastTarget=False)]),
        ]),
    ], name="TopCanvas", order=TOP_UI),
    {"template": "LoadingCover"},
]}
write("scenes", "Tailor", scene)
