from common import *


def big_button(name, sprite, icon, label, y, *calls):
    return obj(name, [rect((0, y), (440, 150)), image(sprite), button(*calls)], [
        obj("Icon", [rect((-130, 4), (100, 100)), image(icon, raycastTarget=False)]),
        obj("Label", [rect((60, 4), (280, 110)), text(label, 58, CREAM, font="DejaVuSans-Bold", raycastTarget=False)]),
    ])

def switch(name, sprite, method, x):
    return obj(name, [rect((x, 0), (140, 140)), image(sprite), button(call(method))], [
        obj("Off", [rect((0, 0), (140, 140)), image("a_switch/off", raycastTarget=False, enabled=False)]),
    ])

scene = {"objects": [
    camera({"musicBtn": "Canvas/Switches/MusicON", "soundBtn": "Canvas/Switches/SoundON"}),
    sound_and_music(),
    sprite_obj("Background", "a_menu/background", order=-10),
    canvas([
        obj("Title", [rect((0, 480), (1000, 260))], [
            obj("Shadow", [rect((7, -7), (1000, 260)), text("Wool Road", 150, "#3F2714CC", font="DejaVuSans-Bold", raycastTarget=False)]),
            obj("Label", [rect((0, 0), (1000, 260)), text("Wool Road", 150, "#FFF6E2FF", font="DejaVuSans-Bold", raycastTarget=False)]),
        ]),
        big_button("PlayButton", "a_menu/big_button", "a_menu/play_icon", "Play", -200, call("loadScene", "Map")),
        big_button("TutorialButton", "a_menu/big_button_blue", "a_menu/tutorial_icon", "Tutorial", -400, call("loadTutorialScene")),
        # The lower corners have no margin of their own: the switches keep theirs inside the group.
        obj("Switches", [rect((1110, -610), (380, 180)), {"type": "SetUIForScreen", "setPosition": "downRight"}], [
            switch("MusicON", "a_switch/music_on", "setMusic", -85),
            switch("SoundON", "a_switch/sound_on", "setSound", 85),
        ]),
    ]),
    # Play and Tutorial wait two seconds before the map: the cover shows that it is coming.
    {"template": "LoadingCover"},
]}
write("scenes", "Main", scene)
