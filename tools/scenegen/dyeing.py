from common import *

# The dye house: the dye panel on the left, the copper cauldron "Kazan" over its fire in the
# middle, and on the right the fire's progress and, when needed, the bellows. The rope waits
# where the panel was until a dye is confirmed; dropped into the pot, it is dyed by blowing.

def art(name):
    return "a_boiler/" + name

def deco(name, sprite_path, pos, size, **kw):
    return obj(name, [rect(pos, size), image(sprite_path, raycastTarget=False, **kw)])

# Sorting orders, back to front. The rope is drawn at 1 while it waits and 50 once picked up.
BACKGROUND, FIRE, CAULDRON, WATER, HEARTH, POINTERS, BANNER, DROP = -10, 1, 2, 3, 4, 5, 20, 60

# The cauldron's mouth is 2.96 units above its centre; the rope is dropped at (0.75, 3.6), so the
# trigger spans the mouth and a little above it.
KAZAN_AT = (0.75, 0.5)
MOUTH = 2.96
ROPE_AT = (-7.3, -0.5)

# The six dyes, in the order of their buttons, with the exact colours the code tints with.
DYES = [("Color1", "red", "#FF0000FF"), ("Color2", "green", "#00FF00FF"), ("Color3", "blue", "#0000FFFF"),
        ("Color4", "orange", "#FF8300FF"), ("Color5", "yellow", "#FBFF00FF"), ("Color6", "purple", "#800080FF")]
TILE_X = (-105, 105)
TILE_Y = (250, 20, -210)
UNAVAILABLE = "#FFFFFF59"  # a dye short of a dose shows faintly

def dye_tile(i, name, dye):
    pos = (TILE_X[i % 2], TILE_Y[i // 2])
    return obj(name, [rect(pos, (180, 210)), image(art("dye_tile")),
                      {"type": "Button", "interactable": False, "onClick": []},
                      {"type": "BoxCollider2D", "size": [180, 210], "isTrigger": True},
                      {"type": "DragColorItem", "enabled": False, "objTemplate": "ColorDrop"}], [
        obj("Drop", [rect((0, 30), (104, 130)), image("a_colors/" + dye, UNAVAILABLE, raycastTarget=False)]),
        obj("Count", [rect((0, -68), (150, 56)), text("0", 44, INK, font="DejaVuSans-Bold", raycastTarget=False)]),
    ])

panel_fields = {"type": "BoilerColorController", "water": "Kazan/Water", "ip": "Ip", "arrow": "Arrow"}
for name, dye, color in DYES:
    panel_fields[dye + "Btn"] = "Canvas/Panel/" + name
    panel_fields[dye] = color

panel = obj("Panel", [rect((-760, 20), (460, 1080)), image(art("panel")), panel_fields],
            [dye_tile(i, name, dye) for i, (name, dye, _) in enumerate(DYES)] + [
    # Child 6: shown once a dye is chosen.
    obj("Confirm", [rect((0, -420), (320, 130)), image(art("confirm")),
                    button(call("setConfirm", target="Canvas/Panel", component="BoilerColorController"))], [
        obj("Label", [rect((52, 2), (200, 90)), text("Dye it!", 48, CREAM, font="DejaVuSans-Bold", raycastTarget=False)]),
    ], active=False),
    obj("Title", [rect((0, 440), (400, 150)), text("Drag a dye into the pot", 44, BROWN, font="DejaVuSans-Bold",
                                                   wrap=True, raycastTarget=False)]),
])

# The fire's progress fills while the player blows; its two level read-outs stay hidden.
progress = obj("Progress", [rect((800, 150), (200, 200)),
                            image("ui/fill_ring", "#F5922EFF", imageType="Filled", fillMethod="Radial360", fillOrigin="Top",
                                  fillAmount=0),
                            {"type": "Button", "onClick": []}], [
    obj("Plate", [rect((0, 0), (166, 166)), image("ui/station_button", raycastTarget=False)], [
        deco("Icon", "icons/flame", (0, 4), (104, 104)),
    ]),
    obj("Level", [rect((0, -140), (200, 60)), text("0", 40, INK, raycastTarget=False)], active=False),
    obj("Max", [rect((0, -190), (200, 60)), text("0", 40, INK, raycastTarget=False)], active=False),
])

hint = obj("Hint", [rect((730, 480), (480, 250)), image(art("bubble"), raycastTarget=False)], [
    deco("Microphone", "icons/microphone", (-150, 20), (110, 110)),
    obj("Message", [rect((75, 20), (330, 170)), text("Blow into the microphone!", 38, BROWN, font="DejaVuSans-Bold",
                                                      wrap=True, raycastTarget=False)]),
], active=False)

# Where no microphone hears the player, the way to blow without one.
fallback = obj("BlowFallback", [rect((0, 0), (10, 10)), {"type": "BlowFallback", "mic": "Fire"}], [
    obj("Message", [rect((75, -680), (1600, 150)), image(art("banner"), raycastTarget=False)], [
        obj("Text", [rect((0, 4), (1520, 110)), text("Hold Space or the bellows button to fan the fire", 50, BROWN,
                                                     font="DejaVuSans-Bold", raycastTarget=False)]),
    ]),
    obj("Bellows", [rect((800, -210), (200, 200)), image("ui/round_button"), {"type": "BlowControl"}], [
        deco("Icon", "icons/bellows", (0, 2), (130, 130)),
    ]),
])

# A drop or the rope let go anywhere over the bowl, rim to belly, goes in: a player aims at the
# pot, not at its water. The trigger keeps the rim's top and stops short of the fire underneath.
BOWL_TOP, BOWL_BOTTOM = MOUTH + 1.2, -1.1
cauldron = obj("Kazan", [sprite(art("cauldron"), CAULDRON),
                         {"type": "BoxCollider2D", "size": [6.8, BOWL_TOP - BOWL_BOTTOM],
                          "offset": [0, round((BOWL_TOP + BOWL_BOTTOM) / 2, 2)], "isTrigger": True}], [
    obj("Water", [sprite(art("water"), WATER, color="#B9DDEBFF")], position=[0, MOUTH]),
], position=list(KAZAN_AT))

# The flames spring from a circle under the pot; the blowing grows it (MicInput), the scale
# keeps the fire the size of the pit.
fire = obj("Fire", [{"type": "ParticleSystem", "shapeRadius": 2.05, "startLifetime": 0.3, "maxParticles": 750,
                     "startSpeed": 1.0, "startSize": 1.0, "startColor": "#FF9A2EC0", "rateOverTime": 1500,
                     "colorOverLifetime": True, "sortingOrder": FIRE},
                    {"type": "MicInput", "fireObject": "Fire", "dragItem": "Ip", "text": "Canvas/Progress/Level",
                     "max": "Canvas/Progress/Max", "buttonFill": "Canvas/Progress"}],
           position=[KAZAN_AT[0], -2.5], scale=[0.5, 0.35])

rope = obj("Ip", [sprite(art("rope"), 1, color="#F3E6CCFF"),
                  {"type": "BoxCollider2D", "size": [2.8, 1.8], "isTrigger": True},
                  {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
                  {"type": "DragItem", "hint": "Canvas/Hint", "congrats": "congrats", "colorController": "Canvas/Panel"}], [
    obj("Finder", [sprite(art("finder"), 0)]),
], tag="DragItem", position=list(ROPE_AT), active=False)

banner = obj("congrats", [sprite("a_cut/congrats", BANNER), {"type": "Animation", "clips": ["cut/congrats"]}], [
    obj("Message", [{"type": "TextMesh", "text": "Well done!", "fontSize": 66, "color": CREAM, "font": "DejaVuSans-Bold",
                     "sortingOrder": BANNER + 1}], position=[0.15, 0.04]),
], position=[KAZAN_AT[0], 6.2], active=False)

# The bubbling is the secondary player's first clip, looping under the whole scene.
other = obj("Other", [{"type": "AudioSource", "loop": True, "playOnAwake": False},
                      {"type": "OtherSounds", "sounds": ["a_sounds/boil", "a_sounds/click"]}])

scene = {"objects": [
    camera({}),
    sound_and_music(),
    other,
    sprite_obj("Background", "a_scenes/sound", order=BACKGROUND),
    fire,
    cauldron,
    sprite_obj("Hearth", art("hearth"), (KAZAN_AT[0], -3.6), order=HEARTH),
    rope,
    obj("Arrow", [sprite(art("arrow"), POINTERS)], position=[-4.5, 2.5], active=False),
    banner,
    canvas([
        panel,
        progress,
        hint,
        fallback,
        obj("BackButton", [rect((-1230, 640), (150, 150)), image("ui/round_button"), button(call("loadScene", "Map")),
                           {"type": "SetUIForScreen", "setPosition": "upLeft"}], [
            obj("Icon", [rect((0, 0), (96, 96)), image("icons/back", raycastTarget=False)]),
        ]),
    ]),
    {"template": "LoadingCover"},
]}
write("scenes", "Sound", scene)

# A drop of dye in the finger: its art is set by the button that makes it.
write("templates", "ColorDrop", obj("ColorDrop", [sprite("a_colors/red", DROP),
                                                  {"type": "CircleCollider2D", "radius": 0.55, "isTrigger": True},
                                                  {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
                                                  {"type": "MoveColorItem"}]))
