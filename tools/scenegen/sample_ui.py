# Adds the UI corner of the fixture scene: a panel with a label, a button and a filling ring.
import json
from common import *
path = OUT + "/scenes/Sample.json"
scene = json.load(open(path))
scene["objects"] = [o for o in scene["objects"] if o.get("name") != "Canvas"]
scene["objects"].append(canvas([
    obj("Panel", [rect((-1000, -470), (520, 380)), image("ui/panel")], [
        obj("Label", [rect((0, 110), (460, 90)), text("Good morning!", 56, "#5E3B1EFF", font="DejaVuSans-Bold", raycastTarget=False)]),
        obj("Ring", [rect((-130, -60), (150, 150)),
                     image("ui/fill_ring", "#55C15AFF", imageType="Filled", fillMethod="Radial360", fillOrigin="Top", fillAmount=0.65)], [
            obj("Icon", [rect((0, 0), (90, 90)), image("icons/sheep", raycastTarget=False)]),
        ]),
        obj("Button", [rect((100, -60), (240, 90)), image("ui/button_round"), {"type": "Button"}], [
            obj("Text", [rect((0, 0), (220, 80)), text("Tap me", 44, "#5E3B1EFF", raycastTarget=False)]),
        ]),
    ]),
]))
write("scenes", "Sample", scene)
