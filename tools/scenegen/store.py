from common import *

# The shop: two queues of customers walk in from either side to the counter, each wishing one to
# three cloth colours in a bubble; the shelf of folded cloths runs along the bottom, and a cloth
# pulled up out of it and let go over a waiting customer is sold. When the stock is empty the
# final panel sums up the visit and leads back to the farm.
INK = "#2A2226"
BROWN = "#5E3B1E"

# Sorting orders, back to front: the customers stand behind the counter; their bubbles, coin
# labels, the shelf and its cloths lie over it; a pulled cloth is drawn at 9, over the shelf.
BACKGROUND, CUSTOMER, COUNTER, BUBBLE, WISH, TICK, COIN, SHELF_CANVAS, CLOTH = -10, 1, 3, 4, 5, 6, 6, 7, 8

COLORS = ["Red", "Blue", "Green", "Orange", "Yellow", "Purple"]  # along the shelf, as it is dressed

# World units. The queues stand off the screen on either side, at the customers' height; each
# customer walks in to its counter spot and leaves toward the other side (the queue's x negated).
QUEUE_X, CUSTOMER_Y = 19.0, 0.3
SPOTS = {1: -5.0, 2: 4.0}  # the counter runs from x -9.5 to 8.5
ZONE_SIZE = (3.4, 4.6)     # where a cloth let go counts as given to the customer
ZONE_Y = 0.6

def box(size, trigger=True):
    return {"type": "BoxCollider2D", "size": list(size), "isTrigger": trigger}

def world_text(t, size, order, color=INK, **kw):
    c = {"type": "TextMesh", "text": t, "fontSize": size, "color": color, "font": "DejaVuSans-Bold", "sortingOrder": order}
    c.update(kw)
    return c

def queue(n):
    x = -QUEUE_X if n == 1 else QUEUE_X
    spot = SPOTS[n]
    other = "Generator2" if n == 1 else "Generator1"
    generator = {"type": "CustomerGenerator", "id": n, "customerParent": "Customers",
                 "destinationPoint": "Spot%d" % n, "otherGen": other}
    for look in range(1, 7):
        generator["customerTemplate%d" % look] = "Customer%d" % look
    for slots in range(1, 4):
        generator["orderTemplate%d" % slots] = "OrderBubble%d" % slots
    return [
        obj("Generator%d" % n, [generator], [
            obj("CustomerZone", [box(ZONE_SIZE)], tag="DestinationItem", position=[spot - x, ZONE_Y - CUSTOMER_Y]),
        ], position=[x, CUSTOMER_Y]),
        obj("Spot%d" % n, position=[spot, CUSTOMER_Y]),
    ]

# --- the shelf ---------------------------------------------------------------------------------
SHELF_Y = -600            # UI units, under the counter's top
SHELF_SIZE = (1720, 260)
CONTENT_WIDTH = 1800      # a little wider than the shelf, so that it scrolls
ITEM_SPACING = 300
ITEM_SIZE = (2.2, 1.8)    # world units: the folded cloth pictures

def shelf_item(i, color):
    x = (i - 2.5) * ITEM_SPACING
    # A sprite among the UI: scaled back up to world units under the canvas.
    return obj(color, [sprite("a_clothes/katli1", CLOTH), box(ITEM_SIZE), {"type": "ScrollItem", "count": 1}], [
        obj("Count", [sprite("ui/badge", CLOTH, color="#FFF3D6FF")], [
            obj("Label", [world_text("0", 40, CLOTH + 0, BROWN, fitWidth=0.8)], position=[0, 0.02, -0.01]),
        ], position=[0.72, -0.62, -0.01], scale=[0.9, 0.9, 1]),
        obj("Mark", [sprite("marks/" + color.lower(), CLOTH)], position=[-0.78, -0.6, -0.01], scale=[0.6, 0.6, 1]),
    ], position=[x, 10], scale=[100, 100, 1])

def scroll_zone(name, x, enter, leave, rotation):
    handler = "ScrollDragDrop"
    return obj(name, [rect((x, SHELF_Y), (130, 240)), image("ui/round_button", color="#FFFFFFE0"),
                      {"type": "EventTrigger",
                       "pointerEnter": [call(enter, target="Main Camera", component=handler)],
                       "pointerExit": [call(leave, target="Main Camera", component=handler)]}], [
        obj("Arrow", [rect((0, 0), (90, 90)), image("icons/back", raycastTarget=False)], rotation=rotation),
    ])

controller = {"type": "StoreClothesController", "customerParent": "Customers",
              "generator1": "Generator1", "generator2": "Generator2",
              "panel": "FinalCanvas/FinalPanel",
              "taskText": "FinalCanvas/FinalPanel/Card/Rows/Task/Value",
              "sellText": "FinalCanvas/FinalPanel/Card/Rows/Sell/Value",
              "levelCoinText": "FinalCanvas/FinalPanel/Card/Rows/LevelCoin/Value",
              "totalCoinText": "FinalCanvas/FinalPanel/Card/Rows/TotalCoin/Value"}
for color in COLORS:
    controller[color.lower() + "ClothObj"] = "ShelfCanvas/ObjectPanelScroll/Content/" + color

shelf = obj("ShelfCanvas", [{"type": "Canvas", "sortingOrder": SHELF_CANVAS}, rect(size=(2732, 1536))], [
    obj("ObjectPanelScroll", [rect((0, SHELF_Y), SHELF_SIZE), image("a_store/shelf"),
                              {"type": "ScrollRect", "content": "ShelfCanvas/ObjectPanelScroll/Content",
                               "horizontal": True, "vertical": False, "movementType": "Elastic"},
                              box(SHELF_SIZE), controller], [
        obj("Content", [rect((0, 0), (CONTENT_WIDTH, SHELF_SIZE[1]))], [shelf_item(i, c) for i, c in enumerate(COLORS)]),
    ]),
    scroll_zone("ScrollLeft", -952, "scrollLeftEnter", "scrollLeftExit", 0),
    scroll_zone("ScrollRight", 952, "scrollRightEnter", "scrollRightExit", 180),
])

# --- the final panel ---------------------------------------------------------------------------
# Each row leads with its icon, inside the row, as the help scene's summary shows it.
ROWS = [("Task", "Delivered to the board", "icons/cloth"), ("Sell", "Cloths sold", "icons/cloth"),
        ("LevelCoin", "Coins earned", "icons/coin"), ("TotalCoin", "Coins in your purse", "icons/coin")]

def row(i, name, label, icon):
    return obj(name, [rect((0, 172 - i * 120), (860, 104))], [
        obj("Icon", [rect((-370, 0), (84, 84)), image(icon, raycastTarget=False)]),
        obj("Label", [rect((-40, 0), (540, 90)), text(label, 50, BROWN, align="MiddleLeft", raycastTarget=False)]),
        obj("Value", [rect((330, 0), (180, 90)), text("0", 58, INK, align="MiddleRight", font="DejaVuSans-Bold", raycastTarget=False)]),
    ])

final = obj("FinalCanvas", [{"type": "Canvas", "sortingOrder": 30}, rect(size=(2732, 1536))], [
    # The dim reaches past the widest screen the view shows (2.4:1), not only the 16:9 canvas.
    obj("FinalPanel", [rect((0, 0), (3800, 1700)), image(color="#2A222699")], [
        obj("Card", [rect((0, 30), (1100, 860)), image("a_store/final_panel")], [
            obj("Title", [rect((0, 330), (900, 120)), text("Sold out!", 80, BROWN, font="DejaVuSans-Bold", raycastTarget=False)]),
            obj("Rows", [rect((0, 0), (860, 500))], [row(i, *r) for i, r in enumerate(ROWS)]),
            obj("MapButton", [rect((0, -350), (440, 150)), image("a_menu/big_button"),
                              button(call("closeFinalPanel", target="ShelfCanvas/ObjectPanelScroll", component="StoreClothesController"))], [
                obj("Label", [rect((0, 6), (400, 110)), text("To the farm", 56, CREAM, font="DejaVuSans-Bold", raycastTarget=False)]),
            ]),
        ]),
    ], active=False),
])

drag_copies = obj("DragCopies")  # at the origin, unrotated, unscaled: a copy's local place is its world place
scene = {"objects": [
    obj("Main Camera", [{"type": "Camera", "orthographicSize": 7.68}, {"type": "SceneManagement"},
                        {"type": "ScrollDragDrop", "spawnItem": "ShelfCloth", "spawnContainer": "DragCopies",
                         "scrollPanel": "ShelfCanvas/ObjectPanelScroll"}],
        tag="MainCamera", position=[0, 0, -10]),
    sound_and_music(),
    other_sounds(),
    sprite_obj("Background", "a_scenes/store", order=BACKGROUND),
    obj("Customers"),
    sprite_obj("Counter", "a_store/counter", pos=(-0.5, -4.12), order=COUNTER),
    *queue(1),
    *queue(2),
    drag_copies,
    shelf,
    canvas([
        obj("BackButton", [rect((-1230, 640), (150, 150)), image("ui/round_button"), button(call("loadScene", "Map")),
                           {"type": "SetUIForScreen", "setPosition": "upLeft"}], [
            obj("Icon", [rect((0, 0), (96, 96)), image("icons/back", raycastTarget=False)]),
        ]),
    ]),
    final,
    {"template": "LoadingCover"},
]}
write("scenes", "Store", scene)

# A customer: the look, bobbing while it walks; child 0 carries its order bubble, child 1 the coin
# label that rises when the order is paid.
for look in range(1, 7):
    write("templates", "Customer%d" % look, obj("Customer%d" % look, [
        sprite("a_customers/customer%d" % look, CUSTOMER), {"type": "WalkingAnim"}, {"type": "CustomerController"},
    ], [
        obj("BubbleAnchor", position=[1.75, 2.45]),
        obj("CoinLabel", [sprite("icons/coin", COIN, enabled=False), {"type": "CoinEarnAnim", "enabled": False}], [
            obj("Amount", [world_text("+0", 72, COIN + 1, "#2F7A37FF")], position=[1.05, 0, -0.01], active=False),
        ], position=[-0.5, 1.2, -0.2]),
    ]))

# Order bubbles: the wishes one unit apart; each wish tinted and named by the code, with its tick
# (hidden until delivered) and the shape of its colour.
for slots in range(1, 4):
    wishes = []
    for i in range(slots):
        wishes.append(obj("Wish", [sprite("a_store/wish", WISH)], [
            obj("Tick", [sprite("a_store/check", TICK)], position=[0.3, 0.22, -0.01], active=False),
            obj("Mark", [sprite("marks/red", TICK)], position=[-0.3, -0.3, -0.01], scale=[0.55, 0.55, 1]),
        ], position=[i - (slots - 1) / 2, 0.1]))
    write("templates", "OrderBubble%d" % slots, obj("OrderBubble%d" % slots, [sprite("a_store/bubble%d" % slots, BUBBLE)], wishes))

# The cloth that follows the finger out of the shelf: its picture is the shelf item's.
write("templates", "ShelfCloth", obj("ShelfCloth", [
    sprite("a_clothes/katli1", 9), box(ITEM_SIZE),
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
    {"type": "ScrollItem", "totalCoinEarned": 0},
]))
