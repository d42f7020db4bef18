from common import *

# The help scene: the delivery van drives in along the farm road, slides its hatch doors open and
# the notice stand with the level's order board comes up beside it; the clothes shelf runs along
# the top of the screen, and the player drags clothes down onto the board. Art from a_help/.

def art(name):
    return "a_help/" + name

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

# The code's tints (ColorChooser): what the drawn slots and the shelf items are tinted with.
CODES = {"Red": "#FF0000FF", "Blue": "#0000FFFF", "Green": "#00FF00FF", "Yellow": "#FBFF00FF",
         "Orange": "#FF8300FF", "Purple": "#800080FF"}

def slot(color, at):
    # A shirt tinted in its colour, the check mark (shown in every template: set-up hides the open
    # ones) and the colour's shape on a cream tag. A drawn board's slots are named and dressed by
    # the code, so there they start plain.
    tint = {"color": CODES[color]} if color else {}
    mark = sprite("marks/" + color.lower(), MARK) if color else {"type": "SpriteRenderer", "sortingOrder": MARK}
    return obj(color or "Slot", [sprite(art("shirt"), SLOT, **tint)], [
        obj("Check", [sprite(art("check"), CHECK)], position=[0.3, 0.22]),
        obj("Tag", [sprite(art("tag"), TAG)], [
            obj("Mark", [mark], scale=[0.6, 0.6]),
        ], position=[-0.33, -0.27]),
    ], position=list(at))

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


# The clothes shelf along the top of the screen: six folded cloths on a scroll view, each with its
# stock count and its colour's shape; a cloth pulled down out of it becomes a drag copy that
# follows the finger. It stays clear of the back button on a 4:3 screen.
SHELF_AT, SHELF_SIZE = (80, 540), (1640, 290)
ITEM_SIZE, ITEM_SPACING = (220, 180), 240  # the folded cloths are 2.2 x 1.8
SHELF_COLORS = ["Red", "Blue", "Green", "Orange", "Yellow", "Purple"]
CLOTH_PICTURE = "a_clothes/katli1"  # the scene controller draws one of the four at the start

def shelf_item(color, x):
    return obj(color, [
        rect((x, 0), ITEM_SIZE), image(CLOTH_PICTURE, color=CODES[color]),
        {"type": "BoxCollider2D", "size": list(ITEM_SIZE), "isTrigger": True},
        {"type": "ScrollItem", "count": 1},
    ], [
        obj("Count", [rect((78, -62), (86, 86)), image("ui/badge", raycastTarget=False)], [
            obj("Label", [rect((0, 0), (86, 86)), text("0", 46, BROWN, font="DejaVuSans-Bold", raycastTarget=False)]),
        ]),
        obj("Tag", [rect((-80, -62), (72, 72)), image(art("tag"), raycastTarget=False)], [
            obj("Mark", [rect((0, 0), (52, 52)), image("marks/" + color.lower(), raycastTarget=False)]),
        ]),
    ])

def scroll_zone(name, x, icon_flip, enter, leave):
    zone = lambda method: call(method, component="ScrollDragDrop")
    return obj(name, [rect((x, 0), (90, SHELF_SIZE[1] - 40)), image(color="#FFFFFF00"),
                      {"type": "EventTrigger", "pointerEnter": [zone(enter)], "pointerExit": [zone(leave)]}], [
        obj("Arrow", [rect((0, 0), (60, 60)), image("icons/back", raycastTarget=False)], scale=[icon_flip, 1]),
    ])

def shelf():
    n = len(SHELF_COLORS)
    items = [shelf_item(c, (i - (n - 1) / 2) * ITEM_SPACING) for i, c in enumerate(SHELF_COLORS)]
    half = SHELF_SIZE[0] / 2 - 45
    panel = obj("ObjectPanelScroll", [
        rect(SHELF_AT, SHELF_SIZE), image("a_store/shelf"),
        {"type": "ScrollRect", "content": "ShelfCanvas/ObjectPanelScroll/Content", "horizontal": True, "vertical": False,
         "movementType": "Elastic"},
        {"type": "BoxCollider2D", "size": list(SHELF_SIZE), "isTrigger": True},
        dict({"type": "StoreClothesController", "panel": "FinalCanvas/FinalPanel",
              "taskText": "FinalCanvas/FinalPanel/Card/Delivered/Count", "sellText": "FinalCanvas/FinalPanel/Card/Sold/Count",
              "levelCoinText": "FinalCanvas/FinalPanel/Card/Earned/Count", "totalCoinText": "FinalCanvas/FinalPanel/Card/Purse/Count"},
             **{c.lower() + "ClothObj": "ShelfCanvas/ObjectPanelScroll/Content/" + c for c in SHELF_COLORS}),
    ], [
        obj("Content", [rect((0, 0), (n * ITEM_SPACING, SHELF_SIZE[1]))], items),
        scroll_zone("ScrollLeft", -half, 1, "scrollLeftEnter", "scrollLeftExit"),
        scroll_zone("ScrollRight", half, -1, "scrollRightEnter", "scrollRightExit"),
    ])
    return [
        obj("Copies"),  # the drag copies, at the world origin
        canvas([panel], name="ShelfCanvas", order=10),
    ]

def final_row(i, name, label, icon):
    # On the rows the shared panel card is drawn with.
    return obj(name, [rect((0, 172 - i * 120), (860, 104))], [
        obj("Icon", [rect((-370, 0), (84, 84)), image(icon, raycastTarget=False)]),
        obj("Label", [rect((-70, 0), (480, 90)), text(label, 50, BROWN, align="MiddleLeft", raycastTarget=False)]),
        obj("Count", [rect((330, 0), (180, 90)), text("0", 58, BROWN, align="MiddleRight", font="DejaVuSans-Bold",
                                                     raycastTarget=False)]),
    ])

# The end of the visit: what was brought, and the way back to the farm.
final_panel = canvas([
    # the shade reaches past the 16:9 frame, over the sides of the widest screens
    obj("FinalPanel", [rect((0, 0), (4400, 2000)), image(color="#2A222699")], [
        obj("Card", [rect((0, 30), (1100, 860)), image("a_store/final_panel")], [
            obj("Title", [rect((0, 330), (900, 120)), text("Orders done!", 80, BROWN, font="DejaVuSans-Bold", raycastTarget=False)]),
            final_row(0, "Delivered", "Brought to the board", "icons/cloth"),
            final_row(1, "Sold", "Cloths sold", "icons/cloth"),
            final_row(2, "Earned", "Coins earned", "icons/coin"),
            final_row(3, "Purse", "Coins in your purse", "icons/coin"),
            obj("ContinueButton", [rect((0, -350), (440, 150)), image("a_menu/big_button"),
                                   button(call("closeFinalPanel", target="ShelfCanvas/ObjectPanelScroll",
                                               component="StoreClothesController"))], [
                obj("Label", [rect((0, 6), (400, 110)), text("To the farm", 56, CREAM, font="DejaVuSans-Bold", raycastTarget=False)]),
            ]),
        ]),
    ], active=False),
], name="FinalCanvas", order=30)



scene = {"objects": [
    obj("Main Camera", [{"type": "Camera", "orthographicSize": 7.68}, {"type": "SceneManagement"},
                        {"type": "ScrollDragDrop", "spawnItem": "ShelfCloth", "spawnContainer": "Copies",
                         "scrollPanel": "ShelfCanvas/ObjectPanelScroll"}], tag="MainCamera", position=[0, 0, -10]),
    sound_and_music(),
    other_sounds(),
    sprite_obj("Background", "a_scenes/help", order=BACKGROUND),
    van,
    manager,
    hint,
] + shelf() + [
    final_panel,
    # Above the final panel, so that the way back stays at hand whatever is shown.
    canvas([
        obj("BackButton", [rect((-1230, 640), (150, 150)), image("ui/round_button"), button(call("loadScene", "Map")),
                           {"type": "SetUIForScreen", "setPosition": "upLeft"}], [
            obj("Icon", [rect((0, 0), (96, 96)), image("icons/back", raycastTarget=False)]),
        ]),
    ], name="TopCanvas", order=40),
    {"template": "LoadingCover"},
]}
write("scenes", "Help", scene)
