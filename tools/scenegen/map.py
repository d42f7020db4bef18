from common import *
import farm_life
import map_feedback
import tutorial_guide

FILL_GREEN = "#55C15AFF"

def deco(name, sprite, pos, size, **kw):
    return obj(name, [rect(pos, size), image(sprite, raycastTarget=False)], **kw)

BADGE = (66, -66)

def count_text():
    return obj("Count", [rect(BADGE, (90, 60)), text("0", 46, INK, font="DejaVuSans-Bold", raycastTarget=False)])

def badge():
    # Drawn with the icon (child 0), so that the count (child 1) lies on top of it.
    return obj("Badge", [rect((BADGE[0], BADGE[1] - 6), (90, 60)), image("ui/badge", "#FFF3D6FF", raycastTarget=False)], [
        obj("Outline", [rect((0, 0), (90, 60)), image("ui/badge_outline", raycastTarget=False)]),
    ])

def alert_panel(name, pos, needs, countdown=False):
    # Child 1 plays the empty-stock alert: a bubble that pops up and goes again, with the words of
    # what the station needs first.
    return obj(name, [rect(pos, (10, 10))], [
        obj("Anchor", [rect((0, 0), (10, 10))]),
        obj("Alert", [rect((0, 0), (10, 10)), {"type": "Animation", "clips": ["ui/alert"], "playAutomatically": False}], [
            obj("Bubble", [rect((0, 0), (220, 140)), image("ui/alert_bubble", raycastTarget=False)],
                [map_feedback.refusal_words(needs, countdown)], active=False),
        ]),
    ])

def stock_button(name, icon, scene, pos):
    # The count's parent image is the disc the controllers tint green while the stock is not empty.
    return obj(name, [rect(pos, (170, 170)), image("ui/circle"), button(call("loadScene", scene))], [
        obj("Icon", [rect((0, 6), (112, 112)), image(icon, raycastTarget=False)], [
            obj("Rim", [rect((0, -6), (190, 190)), image("ui/fill_ring", "#C9A57AFF", raycastTarget=False)]),
            badge(),
        ]),
        count_text(),
    ])

def sheep_timer(pos):
    return obj("SheepTimer", [rect(pos, (200, 200)),
                              image("ui/fill_ring", FILL_GREEN, imageType="Filled", fillMethod="Radial360", fillOrigin="Top"),
                              button(call("loadScene", "Cut"))], [
        obj("Plate", [rect((0, 0), (166, 166)), image("ui/station_button", raycastTarget=False)], [
            deco("Icon", "icons/sheep", (0, 4), (104, 104)),
            badge(),
        ]),
        count_text(),
    ])

# The guided first pass shows the shed and the boiler with the farm scrolled to one end, the yarn
# house, the tailor and the store with it scrolled to the other.
STATIONS = {"pen": -1900, "boiler": -1000, "yarn": 130, "tailor": 900, "store": 1800}
GROUND = -128  # buildings' centres: their feet stand on the path, 4 units up
BUTTON_Y = 260

inner = obj("InnerPanel", [rect((2345, 0), (4800, 1536), anchor=(0, 0.5))], [
    deco("Background", "a_map/background", (0, 0), (4800, 1536)),
    # The farm joins up at its ends: a copy on each side fills the edges of very wide screens.
    deco("BackgroundBefore", "a_map/background", (-4800, 0), (4800, 1536)),
    deco("BackgroundAfter", "a_map/background", (4800, 0), (4800, 1536)),
    deco("Pen", "a_map/pen", (STATIONS["pen"], GROUND), (600, 480)),
    # The pen's places: child 2 always, the others as the capacity grows.
    map_feedback.pen(STATIONS["pen"], -234),
    deco("PenFront", "a_map/pen_front", (STATIONS["pen"], GROUND), (600, 480)),
    sheep_timer((STATIONS["pen"], BUTTON_Y)),
    obj("UpdateSheep", [rect((STATIONS["pen"] + 260, BUTTON_Y - 60), (150, 94)), image("ui/upgrade_button"),
                        {"type": "Button"}], map_feedback.price_tag("SheepController", "MapCanvas/ScrollView/InnerPanel/UpdateSheep")),
    alert_panel("SheepPanel", (STATIONS["pen"], BUTTON_Y + 180), "Next sheep soon", countdown=True),

    deco("YarnHouse", "a_map/yarn_house", (STATIONS["yarn"], GROUND), (560, 480)),
    stock_button("YarnTimer", "icons/yarn", "Rope", (STATIONS["yarn"], BUTTON_Y)),
    obj("YarnPanel", [rect((STATIONS["yarn"] + 250, BUTTON_Y - 60), (10, 10))], [
        obj("UpgradeButton", [rect((0, 0), (150, 94)), image("ui/upgrade_button"), {"type": "Button"}], [
            obj("Spacer", [rect((0, 0), (10, 10))]),
            obj("Level", [rect((40, 0), (60, 60)), text("1", 44, CREAM, font="DejaVuSans-Bold", raycastTarget=False)]),
        ] + map_feedback.price_tag("YarnController", "MapCanvas/ScrollView/InnerPanel/YarnPanel/UpgradeButton")),
        obj("Alert", [rect((-250, 240), (10, 10)), {"type": "Animation", "clips": ["ui/alert"], "playAutomatically": False}], [
            obj("Bubble", [rect((0, 0), (220, 140)), image("ui/alert_bubble", raycastTarget=False)],
                [map_feedback.refusal_words("Shear a sheep first")], active=False),
        ]),
    ]),

    deco("BoilerHouse", "a_map/boiler_house", (STATIONS["boiler"], GROUND), (600, 480)),
    stock_button("BoilerTimer", "icons/rope", "Sound", (STATIONS["boiler"], BUTTON_Y)),
    alert_panel("BoilerPanel", (STATIONS["boiler"], BUTTON_Y + 180), "Spin some yarn first"),

    deco("TailorShop", "a_map/tailor_shop", (STATIONS["tailor"], GROUND), (560, 480)),
    stock_button("TailorTimer", "icons/colored_rope", "Tailor", (STATIONS["tailor"], BUTTON_Y)),
    alert_panel("TailorPanel", (STATIONS["tailor"], BUTTON_Y + 180), "Dye a rope first"),

    deco("StoreBuilding", "a_map/store", (STATIONS["store"], GROUND), (600, 480)),
    stock_button("StoreTimer", "icons/cloth", "Store", (STATIONS["store"], BUTTON_Y)),
    alert_panel("StorePanel", (STATIONS["store"], BUTTON_Y + 180), "Sew a cloth first"),
])
farm_life.plant(inner)

def round_button(name, icon, pos, *calls):
    return obj(name, [rect(pos, (130, 130)), image("ui/round_button"), button(*calls)], [
        deco("Icon", icon, (0, 0), (84, 84)),
    ])

content = obj("MapCanvas", [{"type": "Canvas", "sortingOrder": 10}, rect(size=(2732, 1536))], [
    obj("ScrollView", [stretch(), image(color="#FFFFFF00"),
                       {"type": "ScrollRect", "content": "MapCanvas/ScrollView/InnerPanel", "horizontal": True, "vertical": False,
                        "movementType": "Clamped"}], [inner]),
    obj("CoinPanel", [rect((1150, 660), (320, 120)), image("ui/coin_panel"), {"type": "SetUIForScreen", "setPosition": "upRight"},
                      {"type": "Animation", "clips": ["ui/coin_shake"], "playAutomatically": False}], [
        obj("Coins", [rect((40, 2), (190, 90)), text("0", 62, INK, align="MiddleRight", font="DejaVuSans-Bold", raycastTarget=False)]),
        deco("Coin", "icons/coin", (-112, 2), (96, 96)),
    ]),
    # The corner widgets stay in the screen's corners on every screen shape.
    obj("TopLeftButtons", [rect((-1200, 660), (290, 130)), {"type": "SetUIForScreen", "setPosition": "upLeft"}], [
        round_button("MenuButton", "icons/menu", (-80, 0), call("loadScene", "Main")),
        round_button("HelpButton", "icons/help", (80, 0), call("loadScene", "Help")),
    ]),
])
write("templates", "MapContent", tutorial_guide.with_guide(farm_life.with_zoom(obj("MapContent", [], [camera({}), content])),
                                                      STATIONS, BUTTON_Y, farm_life.first_flower()))

cover = obj("Load_Anim", [{"type": "SpriteRenderer", "sprite": "ui/load_cover", "sortingOrder": 100, "enabled": False}], [
    obj("Spinner", [{"type": "SpriteRenderer", "sprite": "ui/spinner", "sortingOrder": 101},
                    {"type": "Animation", "clips": ["ui/spin"]}], active=False),
])
write("templates", "LoadingCover", cover)

def map_scene(hub_type):
    widget = "MapContent/MapCanvas/ScrollView/InnerPanel/"
    hub = obj(hub_type, [{"type": hub_type, "isPersistant": True},
                         {"type": "AudioSource", "loop": True, "playOnAwake": False}], [
        obj("SheepController", [{"type": "SheepAreaController", "sheepBtn": widget + "SheepTimer",
                                 "sheepCountText": widget + "SheepTimer/Count"}]),
        obj("YarnController", [{"type": "YarnAreaController", "yarnCountText": widget + "YarnTimer/Count",
                                "update": widget + "YarnPanel/UpgradeButton"}]),
        obj("BoilerController", [{"type": "BoilerAreaController", "ropeCountText": widget + "BoilerTimer/Count"}]),
        obj("TailorController", [{"type": "TailorAreaController", "coloredRopeCountText": widget + "TailorTimer/Count"}]),
        obj("GameLevelStatus", [{"type": "GameLevelController", "totalClothes": widget + "StoreTimer/Count",
                                 "totalCoinTxt": "MapContent/MapCanvas/CoinPanel/Coins"}]),
    ])
    edits = [
        {"path": "MapCanvas/ScrollView/InnerPanel/UpdateSheep", "components": [
            button(call("increaseSheep", target=hub_type + "/SheepController", component="SheepAreaController"))]},
        {"path": "MapCanvas/ScrollView/InnerPanel/YarnPanel/UpgradeButton", "components": [
            button(call("updateYarnLevel", target=hub_type + "/YarnController", component="YarnAreaController"))]},
    ]
    if hub_type == "GameFlowManagerTutorial":
        # The tutorial pen holds its one sheep for good, and its controller only re-binds the fill
        # when the map is back: the count comes with the map.
        edits.append({"path": "MapCanvas/ScrollView/InnerPanel/SheepTimer/Count", "components": [{"type": "Text", "text": "1"}]})
    return {"objects": [
        sound_and_music(),
        hub,
        {"template": "MapContent", "edits": edits},
        {"template": "LoadingCover"},
    ]}

write("scenes", "Map", map_scene("GameFlowManager"))
write("scenes", "MapTutorial", map_scene("GameFlowManagerTutorial"))
