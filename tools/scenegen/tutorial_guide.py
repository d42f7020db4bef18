from common import *

# The guided first pass on the map template: the pointer that travels from station to station
# (its child 0, the ring laid round the next control, is the button the player taps), the hand
# that glides to the control and taps it in the air, and the skip control. The tutorial moves the
# pointer and the hand in world units while it pans the farm between its two ends, so their
# places are worked out here from the farm's own layout: where each control shows on the screen
# with the farm scrolled to the end the tutorial shows it at.
GUIDE_ORDER = 30  # above the farm, its widgets and the colour flights
SCROLL_LEFT = 1366  # the scroll view's left edge, from the canvas centre (UI units)
SHED_SIDE = 2345.0
TAILOR_SIDE = 389.9999
FINGERTIP = (0.24, 0.82)  # the glove's fingertip from the sprite's centre (world units)
PRESS_AT = (-0.25, -0.25)  # where on a control the fingertip rests: its lower left, clear of the count
HAND_START = (2.6, -5.6)
SKIP_AT = (760, -640)  # UI units from the screen centre; the dyeing step mirrors it


def on_screen(farm, scroll):
    # A point of the farm (its own units) in world units, with the farm scrolled to `scroll`.
    return [round((scroll - SCROLL_LEFT + farm[0]) / 100, 4), round(farm[1] / 100, 4), 0]


def hand_on(control):
    return [round(control[0] + PRESS_AT[0] - FINGERTIP[0], 4), round(control[1] + PRESS_AT[1] - FINGERTIP[1], 4), 0]


def guide(stations, button_y, first_plot):
    """The pointer, the hand and the skip control, as roots of the map template."""
    field = on_screen(first_plot, SHED_SIDE)
    stops = [
        on_screen((stations["pen"], button_y), SHED_SIDE),       # shearing
        on_screen((stations["yarn"], button_y), TAILOR_SIDE),    # spinning
        on_screen((stations["boiler"], button_y), SHED_SIDE),    # dyeing
        on_screen((stations["tailor"], button_y), TAILOR_SIDE),  # sewing
        on_screen((stations["store"], button_y), TAILOR_SIDE),   # the store
    ]
    tutorial = {"type": "Tutorial", "gamePanel": "MapCanvas/ScrollView/InnerPanel", "hand": "TutorialHand",
                "helpBtn": "MapCanvas/TopLeftButtons/HelpButton", "skipButton": "TutorialSkip/Skip"}
    for i, at in enumerate([field] + stops):
        tutorial["handPosition%d" % (i + 1)] = hand_on(at)
    for i, at in enumerate(stops):
        tutorial["tutorialPos%d" % (i + 2)] = at
    pointer = obj("TutorialPointer", [
        {"type": "Canvas", "sortingOrder": GUIDE_ORDER},
        tutorial, {"type": "MoveAnim"},
        {"type": "Animation", "clips": ["tutorial/bounce"]},
    ], [
        obj("Ring", [rect((0, 0), (260, 260)), image("tutorial/ring", raycastTarget=False), {"type": "Button"}]),
        obj("Arrow", [rect((0, 200), (130, 150)), image("tutorial/arrow", raycastTarget=False)]),
    ], position=field)
    hand = obj("TutorialHand", [{"type": "Animation", "clips": ["tutorial/tap"], "playAutomatically": False}], [
        obj("Glove", [{"type": "SpriteRenderer", "sprite": "tutorial/hand", "sortingOrder": GUIDE_ORDER + 2}]),
    ], position=[HAND_START[0], HAND_START[1], 0])
    skip = obj("TutorialSkip", [{"type": "Canvas", "sortingOrder": GUIDE_ORDER}, rect(size=(2732, 1536))], [
        obj("Skip", [rect(SKIP_AT, (300, 110)), image("tutorial/skip_button"),
                     button(call("closeTutorial", target="TutorialPointer", component="Tutorial"))], [
            obj("Words", [rect((-36, 2), (200, 80)), text("Skip", 46, INK, font="DejaVuSans-Bold", raycastTarget=False)]),
        ]),
    ])
    return [pointer, hand, skip]


def with_guide(content, stations, button_y, first_plot):
    # The help button waits for the end of the pass; the tutorial shows it.
    canvas = next(c for c in content["children"] if c["name"] == "MapCanvas")
    corner = next(c for c in canvas["children"] if c["name"] == "TopLeftButtons")
    next(c for c in corner["children"] if c["name"] == "HelpButton")["active"] = False
    content["children"] += guide(stations, button_y, first_plot)
    # The farm pans by its anchored position, the tween's scrolling kind. While the guide runs
    # only the tween pans it: the pointer and the hand stand in world units, so a farm dragged
    # by a finger would leave them pointing at another station. The tutorial hands the drag over.
    view = next(c for c in canvas["children"] if c["name"] == "ScrollView")
    next(c for c in view["components"] if c["type"] == "ScrollRect")["enabled"] = False
    view["children"][0]["components"].append({"type": "MoveAnim", "isScroll": True})
    return content
