# The living map: the flower field "Tarla" with its colour flights, the farm's animals and its
# swaying trees, and the camera's pinch zoom. map.py plants them into the template MapContent.
#
# Everything here lies on the map's canvas, in UI units (100 a world unit). Sprites there are
# scaled by 100, so their art keeps its size; they sort with the canvas (order 10) in the order
# they are made, and they are made before the stations, so that no animal or plot ever lies over
# a station or its widget.
from common import obj, rect, image, button, call, sprite as renderer

CANVAS_ORDER = 10
FLIGHT_ORDER = 11  # the colour flights cross the whole farm on top of it
SPRITE_SCALE = [100, 100, 100]
FARM = "MapCanvas/ScrollView/InnerPanel/"

# The boiler's pot, where every colour flight ends (the farm's own units).
BOILER_POT = [-1000, -190, 0]

# Each plot's soil patch centre. The first four lie in the grass between the stations, above the
# dips of the path; the other four in the meadow in front of the stations, below the path.
PLOTS = [(-1430, -290), (470, -285), (1340, -295), (2250, -270),
         (-1900, -600), (-1000, -610), (900, -600), (1800, -605)]
RING_ABOVE_SOIL = 170  # the plot's rest ring floats above its flower
FLOWER_ABOVE_SOIL = 78
STEM_ABOVE_SOIL = 30


def sprite(sprite_path, order=CANVAS_ORDER, **kw):  # the field draws on the canvas's order
    return renderer(sprite_path, order, **kw)


def deco(name, sprite_path, pos, size):
    return obj(name, [rect(pos, size), image(sprite_path, raycastTarget=False)])


def plot_name(i):
    return "Plot%d" % (i + 1)


def flower_beds():
    # The soil and the leafy stems, drawn under the plots: they stay when a flower is picked.
    beds = []
    for i, (x, y) in enumerate(PLOTS):
        beds.append(deco("Bed%d" % (i + 1), "a_map/flower_plot", (x, y), (200, 100)))
        beds.append(deco("Stem%d" % (i + 1), "a_tarla/stem", (x, y + STEM_ABOVE_SOIL), (90, 110)))
    return obj("TarlaBeds", [rect((0, 0), (10, 10))], beds)


def plot(i, x, y):
    name = plot_name(i)
    flower_at = FLOWER_ABOVE_SOIL - RING_ABOVE_SOIL
    path = FARM + "Tarla/" + name + "/"
    return obj(name, [
        rect((x, y + RING_ABOVE_SOIL), (92, 92)),
        # The rest bar: a ring that fills over the minute's rest.
        image("ui/fill_ring", "#3E73D6FF", imageType="Filled", fillMethod="Radial360", fillOrigin="Top",
              fillAmount=0, raycastTarget=False),
        {"type": "Animation", "clips": ["tarla/thirsty"], "playAutomatically": False},
    ], [
        obj("Cicek", [
            sprite("a_tarla/cicek_3"),
            {"type": "Animator", "controller": "tarla/flower"},
            {"type": "VegController"},
        ], [
            obj("Mark", [sprite("marks/red")], position=[0, 0.02, 0], scale=[0.6, 0.6, 1]),
        ], position=[0, flower_at, 0], scale=SPRITE_SCALE),
        obj("Plate", [rect((0, 0), (66, 66)), image("a_tarla/cue_plate", raycastTarget=False)], active=False),
        obj("Can", [rect((0, 2), (50, 43)), image("a_tarla/can", raycastTarget=False)], active=False),
        obj("Burst", [rect((0, flower_at), (10, 10)), {"type": "Animation", "clips": ["tarla/burst"]}], [
            obj("Sparkles", [rect((0, 0), (160, 160)), image("a_tarla/burst", raycastTarget=False)]),
        ], active=False),
        obj("Flight", [
            {"type": "ParticleSystem", "simulationSpace": "World", "shapeRadius": 12, "startLifetime": 0.7,
             "startSpeed": 0.35, "startSize": 0.32, "rateOverTime": 45, "maxParticles": 60, "colorOverLifetime": True,
             "sortingOrder": FLIGHT_ORDER, "material": path + "Flight"},
            {"type": "Material", "colors": {"_BaseColor": "#FFFFFFFF"}},
            {"type": "MoveToBoilerArea", "endPosition": BOILER_POT},
        ], [
            obj("Drop", [sprite("a_tarla/drop", FLIGHT_ORDER, material=path + "Flight")], scale=SPRITE_SCALE),
        ], position=[0, flower_at, 0], active=False),
        # What a finger touches: the patch, the flower and the ring.
        obj("Touch", [rect((0, -RING_ABOVE_SOIL / 2 + 10), (210, 290)), image(color="#FFFFFF00"),
                      button(call("grabController", target=path + "Cicek", component="VegController"))]),
    ])


def field():
    return obj("Tarla", [rect((0, 0), (10, 10))], [plot(i, x, y) for i, (x, y) in enumerate(PLOTS)])


# --- animals and props -----------------------------------------------------------------------------

def tree(name, foot):
    # Sways about the foot of its trunk.
    return obj(name, [{"type": "Animation", "clips": ["farm/tree"], "playAutomatically": False}, {"type": "TreeAnim"}], [
        obj("Crown", [sprite("a_farm/tree")], position=[0, 1.14, 0]),
    ], position=[foot[0], foot[1], 0], scale=SPRITE_SCALE)


# Swaying trees in the meadow in front of the farm, between the plots and the animals.
TREES = [(-2280, -700), (-1430, -720), (-480, -705), (420, -715), (1330, -705), (2260, -700)]


def chicken_run(name, origin, start_x, point1, point2):
    # A run starts near its origin and reaches to twice the chicken's start x.
    facing = [100, 100, 100] if start_x >= 0 else [-100, 100, 100]
    return obj(name, [], [
        obj("Chicken", [sprite("a_farm/chicken_1"), {"type": "Animator", "controller": "farm/chicken"},
                        {"type": "RandomChickenPoints", "point1": point1, "point2": point2},
                        {"type": "ChickenController"}],
            position=[start_x, 0, 0], scale=facing),
    ], position=[origin[0], origin[1], 0])


CHICKENS = [
    chicken_run("ChickenRun1", (-1760, -455), 150, [120, -30, 0], [170, 25, 0]),
    chicken_run("ChickenRun2", (-1560, -470), -130, [-150, 20, 0], [-110, -25, 0]),
    chicken_run("ChickenRun3", (1090, -470), 150, [130, 20, 0], [165, -25, 0]),
    chicken_run("ChickenRun4", (2080, -455), -120, [-140, -25, 0], [-100, 20, 0]),
]

DOG_SPOTS = [(-560, -455), (-1250, -660), (230, -650), (1560, -660), (-2150, -455)]


def dog():
    spots = [[x, y, 0] for x, y in DOG_SPOTS]
    return obj("Dog", [sprite("a_farm/dog"), {"type": "Animator", "controller": "farm/dog"},
                       {"type": "AudioSource", "clip": "a_sounds/bark", "playOnAwake": False},
                       {"type": "DogController", "point1": spots[1], "point2": spots[2], "point3": spots[3],
                        "point4": spots[4]}],
               position=spots[0], scale=SPRITE_SCALE)


WALK_SCALE = 2.5  # a meadow's own units: the sheep's speeds (5 to 11) read as a calm walk


def walker(meadow, name, start, first, last, heading_last, speed=None):
    s = 100 / WALK_SCALE
    move = {"type": "SheepMove", "firstPos": [first, 0, 0], "lastPos": [last, 0, 0], "direction": heading_last}
    if speed is None:
        move["randomSpeedEnabled"] = True
    else:
        move["randSpeed"] = speed
    return obj(name, [{"type": "Animator", "controller": "farm/walker"}, move,
                      {"type": "SheepAnim", "eye": FARM + "Meadows/" + meadow + "/" + name + "/Body/Eyes"}], [
        obj("Body", [sprite("a_farm/walker_1")], [obj("Eyes", [sprite("a_farm/walker_eyes")])]),
    ], position=[start, 0, 0], scale=[s, s, s])


def meadows():
    # Two flocks: one grazing between the pond and the trees behind it, one along the front of
    # the farm. The sheep's art faces toward firstPos, so each walk's firstPos is its right end.
    def meadow(name, at, sheep):
        return obj(name, [], sheep, position=[at[0], at[1], 0], scale=[WALK_SCALE, WALK_SCALE, 1])
    return obj("Meadows", [], [
        meadow("BackMeadow", (-540, -75), [walker("BackMeadow", "Sheep1", 0, 50, -50, True, 6)]),
        meadow("FrontMeadow", (0, -690), [
            walker("FrontMeadow", "Sheep2", -300, -210, -330, False),
            walker("FrontMeadow", "Sheep3", 210, 330, 190, True),
        ]),
    ])


def plant(inner):
    # Right after the backgrounds: everything the farm does lies under its stations.
    life = [flower_beds(), field(), meadows()] + CHICKENS + [dog()] + [tree("Tree%d" % (i + 1), t) for i, t in enumerate(TREES)]
    children = inner["children"]
    after = max(i for i, c in enumerate(children) if c["name"].startswith("Background")) + 1
    inner["children"] = children[:after] + life + children[after:]
    return inner


def with_zoom(content):
    # The pinch starts switched off; the guided tutorial switches it on once the first pass is over.
    camera = next(c for c in content["children"] if c["name"] == "Main Camera")
    camera["components"] += [
        {"type": "PinchZoom", "enabled": False, "panel": "MapCanvas/ScrollView", "orthoZoomSpeed": 0.01,
         "perspectiveZoomSpeed": 0.01},
    ]
    return content


def first_flower():
    # Where the tutorial's hand shows the field: the flower of the first plot.
    x, y = PLOTS[0]
    return (x, y + FLOWER_ABOVE_SOIL)
