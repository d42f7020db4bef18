from common import *

# What the map tells a player beyond its counts: the price on each upgrade button and the words
# when the purse is short, the pen's sheep as many as it holds, and what an empty station needs.

def pill(name, pos, size, children=None, **kw):
    # A cream pill with its outline, the look of the count badges.
    return obj(name, [rect(pos, size), image("ui/badge", CREAM, raycastTarget=False)], [
        obj("Outline", [rect((0, 0), size), image("ui/badge_outline", raycastTarget=False)]),
    ] + (children or []), **kw)

def caption(name, words, pos, size=(400, 80), font_size=34, extra=None, **kw):
    # A line of words on a pill, kept on the screen; the child "Words" carries the text.
    return obj(name, [rect(pos, size), {"type": "KeepOnScreen"}], [
        obj("Plate", [rect((0, 0), size), image("ui/caption", raycastTarget=False)]),
        obj("Words", [rect((0, 2), (size[0] - 36, size[1])),
                      text(words, font_size, INK, font="DejaVuSans-Bold", raycastTarget=False)] + (extra or [])),
    ], **kw)

def price_tag(station, path):
    # Under the upgrade button: the coins the next step costs ("Max" once all is bought). The
    # refusal above it says how many coins are missing when a press is turned down.
    refusal = caption("Refusal", "", (0, 170), active=False)
    return [
        pill("PriceTag", (0, -66), (130, 56)),
        obj("Price", [rect((14, -66), (80, 56)), text("", 38, INK, font="DejaVuSans-Bold", raycastTarget=False),
                      {"type": "UpgradePrice", "station": station, "refusal": path + "/Price/Refusal"}], [
            obj("PriceCoin", [rect((-62, 0), (44, 44)), image("icons/coin", raycastTarget=False)]),
            refusal,
        ]),
    ]

def refusal_words(words, countdown=False):
    # Above the alert bubble, shown and hidden with it: what the station needs first.
    extra = [{"type": "NextSheepText"}] if countdown else None
    return caption("Need", words, (0, 120), extra=extra)

def pen(x, y):
    # Game1's children are the pen's places (the controller shows those bought: child 2 always,
    # then 1, 3, 0); a place shows its straw, and its sheep while one is ready in it.
    def place(name, pos, active):
        return obj(name, [rect(pos, (140, 110))], [
            obj("Straw", [rect((0, -34), (130, 44)), image("a_map/pen_straw", raycastTarget=False)]),
            obj("Sheep", [rect((0, 0), (140, 110)), image("a_map/sheep_small", raycastTarget=False)]),
        ], active=active)
    return obj("Game1", [rect((x, y), (10, 10)), {"type": "PenPicture"}], [
        place("Sheep0", (70, 62), False),
        place("Sheep1", (150, 0), False),
        place("Sheep2", (0, 0), True),
        place("Sheep3", (-150, 0), False),
    ])
