from common import *

# The help scene: the delivery van drives in along the farm road, slides its hatch doors open and
# the notice stand with the level's order board comes up beside it; the clothes shelf runs along
# the top of the screen, and the player drags clothes down onto the board. Art from a_help/.
CREAM = "#FFF3D6FF"
BROWN = "#5E3B1EFF"

def art(name):
    return "a_help/" + name

def sprite(path, order, **kw):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    c.update(kw)
    return c

# Sorting orders, back to front.
BACKGROUND, STAND, VAN, DOORS, WHEELS = -10, 0, 1, 2, 3
CARD, SLOT, TAG, MARK, CHECK, STAMP, BADGE, BADGE_TEXT, HINT = 2, 3, 4, 5, 6, 8, 9, 10, 7

# The van drives along the road (world y about -6 under its wheels) from off the left edge to
# its stop, and off the right edge when it leaves. Its hatch is in the middle of its side.
VAN_Y = -3.85
FIRST_POS, STOP_POS, LAST_POS = [-21.0, VAN_Y, 0], [-4.2, VAN_Y, 0], [22.0, VAN_Y, 0]
DOOR_Y = 0.2
WHEEL_X, WHEEL_Y = 3.0, -1.65

# The notice stand, and the face on it where every board is pinned.
STAND_AT = (6.2, -0.9)
BOARD_AT = (6.2, -0.2)
CARD_SIZE = (4.2, 3.8)

van = obj("Van", [
    sprite(art("van_body"), VAN),
    {"type": "CarController", "firstPos": FIRST_POS, "stopPos": STOP_POS, "lastPos": LAST_POS, "manager": "TaskManager"},
], [
    # door 1 slides toward +x, so it is the right-hand one; its handle meets door 2's at the middle
    obj("Door1", [sprite(art("van_door"), DOORS, flipX=True)], position=[0.6, DOOR_Y]),
    obj("Door2", [sprite(art("van_door"), DOORS)], position=[-0.6, DOOR_Y]),
    obj("Wheel1", [sprite(art("van_wheel"), WHEELS), {"type": "RotateAnim"}], position=[-WHEEL_X, WHEEL_Y]),
    obj("Wheel2", [sprite(art("van_wheel"), WHEELS), {"type": "RotateAnim"}], position=[WHEEL_X, WHEEL_Y]),
], position=FIRST_POS)

COLORS = ["Red", "Yellow", "Blue", "Green", "Orange", "Purple"]

def slot(color, at):
    # A shirt tinted in its colour, the check mark (shown in every template: set-up hides the open
    # ones) and the colour's shape on a cream tag. A drawn board's slots are named and dressed by
    # the code, so there they start plain.
    tint = {"color": color_code(color)} if color else {}
    mark = sprite("marks/" + color.lower(), MARK) if color else {"type": "SpriteRenderer", "sortingOrder": MARK}
    return obj(color or "Slot", [sprite(art("shirt"), SLOT, **tint)], [
        obj("Check", [sprite(art("check"), CHECK)], position=[0.3, 0.22]),
        obj("Tag", [sprite(art("tag"), TAG)], [
            obj("Mark", [mark], scale=[0.6, 0.6]),
        ], position=[-0.33, -0.27]),
    ], position=list(at))

CODES = {"Red": "#FF0000FF", "Blue": "#0000FFFF", "Green": "#00FF00FF", "Yellow": "#FBFF00FF",
         "Orange": "#FF8300FF", "Purple": "#800080FF"}

def color_code(color):
    return CODES[color]

def slot_places(n):
    # Rows of up to three, centred on the card below its label strip.
    rows = [3] * (n // 3) + ([n % 3] if n % 3 else [])
    ys = {1: [-0.25], 2: [0.3, -0.95], 3: [0.65, -0.3, -1.25]}[len(rows)]
    places = []
    for y, count in zip(ys, rows):
        places += [(round((i - (count - 1) / 2) * 1.25, 3), y) for i in range(count)]
    return places

def board(name, label, colors, badge_text):
    return obj(name, [
        sprite(art("card"), CARD),
        {"type": "BoxCollider2D", "size": list(CARD_SIZE), "isTrigger": True},
    ], [
        obj("Label", [{"type": "TextMesh", "text": label, "fontSize": 46, "color": CREAM, "font": "DejaVuSans-Bold",
                       "sortingOrder": TAG}], position=[0, 1.53]),
        obj("Slots", [], [slot(c, at) for c, at in zip(colors, slot_places(len(colors)))]),
        obj("Stamp", [sprite(art("stamp"), STAMP)], active=False),
        obj("Badge", [sprite(art("badge"), BADGE)], [
            obj("Level", [{"type": "TextMesh", "text": badge_text, "fontSize": 64, "color": BROWN, "font": "DejaVuSans-Bold",
                           "sortingOrder": BADGE_TEXT}], position=[0, 0.29]),
        ], position=[1.55, -0.8], active=False),
    ], tag="TaskItem", position=list(BOARD_AT))

FIXED_BOARDS = [
    ["Red", "Red"],
    ["Red", "Yellow"],
    ["Blue", "Blue", "Yellow"],
    ["Blue", "Red", "Red", "Green", "Green"],
    ["Orange", "Orange", "Yellow", "Yellow", "Blue", "Green"],
    ["Purple", "Purple", "Purple", "Red", "Red", "Blue", "Blue", "Blue", "Green"],
]
for level, colors in enumerate(FIXED_BOARDS, start=1):
    write("templates", "TaskBoard%d" % level, board("TaskBoard%d" % level, "YARDIM %d" % level, colors, str(level)))
write("templates", "TaskBoardR", board("TaskBoardR", "YARDIM", [None] * 6, ""))

# The board's keeper: shown by the van once its doors are open, it brings up the stand and the
# board of the level (the board itself is made from its template, at the template's place).
manager = obj("TaskManager", [
    {"type": "AudioSource", "clip": "a_sounds/puff", "playOnAwake": False},
    dict({"type": "TaskManager", "carController": "Van", "taskTemplateR": "TaskBoardR"},
         **{"taskTemplate%d" % i: "TaskBoard%d" % i for i in range(1, 7)}),
], [
    obj("Stand", [sprite(art("board_stand"), STAND)], position=list(STAND_AT)),
], active=False)

# An arrow beside the stand, bobbing toward the board: always on a player's first visit, later only
# when there is a cloth to bring.
hint = obj("Hint", [{"type": "Animation", "clips": ["help/hint"]}, {"type": "HelpChecker"}], [
    obj("Arrow", [sprite(art("hint_arrow"), HINT)], active=False),
], position=[2.5, 1.5], rotation=40)


def shelf():
    return []


scene = {"objects": [
    camera({}),
    sound_and_music(),
    other_sounds(),
    sprite_obj("Background", "a_scenes/help", order=BACKGROUND),
    van,
    manager,
    hint,
] + shelf() + [
    canvas([
        obj("BackButton", [rect((-1230, 640), (150, 150)), image("ui/round_button"), button(call("loadScene", "Map")),
                           {"type": "SetUIForScreen", "setPosition": "upLeft"}], [
            obj("Icon", [rect((0, 0), (96, 96)), image("icons/back", raycastTarget=False)]),
        ]),
    ]),
    {"template": "LoadingCover"},
]}
write("scenes", "Help", scene)
