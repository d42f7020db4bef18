from common import *

CREAM = "#FFF3D6FF"
BROWN = "#5E3B1EFF"

PLACES = {
    "Rope": ("a_scenes/rope", "The spinning workshop", True),
    "Sound": ("a_scenes/sound", "The dye house", True),
    "Tailor": ("a_scenes/tailor", "The tailor's room", True),
}

for scene, (background, title, has_other) in PLACES.items():
    objects = [camera({}), sound_and_music()]
    if has_other:
        objects.append(other_sounds())
    objects += [
        sprite_obj("Background", background, order=-10),
        canvas([
            # The room's name on a ribbon, readable over any wall.
            obj("Title", [rect((0, 580), (1400, 300)), image("a_menu/title_ribbon", raycastTarget=False)], [
                obj("Label", [rect((0, 22), (1000, 150)), text(title, 62, BROWN, font="DejaVuSans-Bold", raycastTarget=False)]),
            ]),
            obj("BackButton", [rect((-1230, 640), (150, 150)), image("ui/round_button"), button(call("loadScene", "Map")),
                               {"type": "SetUIForScreen", "setPosition": "upLeft"}], [
                obj("Icon", [rect((0, 0), (96, 96)), image("icons/back", raycastTarget=False)]),
            ]),
        ]),
        {"template": "LoadingCover"},
    ]
    write("scenes", scene, {"objects": objects})
