import json, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

def obj(name, components=None, children=None, **kw):
    o = {"name": name}
    for k, v in kw.items():
        o[k] = v
    if components: o["components"] = components
    if children: o["children"] = children
    return o

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}

def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}

def image(sprite=None, color=None, **kw):
    # "imageType" is the image's own type (Simple or Filled): "type" names the component.
    c = {"type": "Image"}
    if sprite: c["sprite"] = sprite
    if color: c["color"] = color
    c.update(kw)
    return c

def text(t, size=60, color="#5E3B1EFF", align="MiddleCenter", font=None, **kw):
    # A line that outgrows its box (a count of four figures) shrinks to fit it rather than spill.
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "wrap": False, "bestFit": True}
    if font: c["font"] = font
    c.update(kw)
    if c["wrap"]: del c["bestFit"]
    return c

def call(method, arg=None, target="Main Camera", component="SceneManagement"):
    c = {"target": target, "component": component, "method": method}
    if arg is not None: c["arg"] = arg
    return c

def button(*calls):
    return {"type": "Button", "onClick": list(calls)}

def camera(router=None, size=7.68):
    comps = [{"type": "Camera", "orthographicSize": size}]
    if router is not None:
        r = {"type": "SceneManagement"}
        r.update(router)
        comps.append(r)
    return obj("Main Camera", comps, tag="MainCamera", position=[0, 0, -10])

# The house palette's ink, cream and wood brown, for texts and panels.
INK = "#2A2226FF"
CREAM = "#FFF3D6FF"
BROWN = "#5E3B1EFF"

def sprite(path, order=0, **kw):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    c.update(kw)
    return c

def sprite_obj(name, sprite, pos=(0, 0), order=0, **kw):
    return obj(name, [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}], position=list(pos), **kw)

def canvas(children, name="Canvas", order=10):
    return obj(name, [{"type": "Canvas", "sortingOrder": order}, rect(size=(2732, 1536))], children)

def sound_and_music():
    return obj("SoundAndMusic", [{"type": "SoundAndMusic", "isPersistant": True}], [
        obj("Music", [{"type": "AudioSource", "loop": True, "playOnAwake": False},
                      {"type": "MusicManager", "musics": ["a_sounds/music"]}]),
        obj("Sound", [{"type": "AudioSource", "playOnAwake": False},
                      {"type": "SoundManager", "sounds": ["a_sounds/click", "a_sounds/success", "a_sounds/puff", "a_sounds/coin"]}]),
    ])

def other_sounds():
    return obj("Other", [{"type": "AudioSource", "playOnAwake": False},
                         {"type": "OtherSounds", "sounds": ["a_sounds/click", "a_sounds/wheel", "a_sounds/snip", "a_sounds/puff",
                                                            "a_sounds/boil", "a_sounds/coin", "a_sounds/success"]}])

def write(kind, name, data):
    path = os.path.join(OUT, kind, name + ".json")
    text = json.dumps(data, indent=2)
    # Short lists of numbers and one-line calls read better on one line.
    import re
    text = re.sub(r"\[\s*([-0-9.e]+(?:,\s*[-0-9.e]+)*)\s*\]", lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    text = re.sub(r"\[\s*(\"[^\"\n]*\"(?:,\s*\"[^\"\n]*\")*)\s*\]", lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    with open(path, "w") as f:
        f.write(text + "\n")
