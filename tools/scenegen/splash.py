from common import *

scene = {"objects": [
    camera(None),
    obj("SplashScreen", [{"type": "Animator", "controller": "splash/splash"}, {"type": "Splash"}], [
        sprite_obj("Sky", "a_splash/morning_sky", order=0),
        sprite_obj("Sun", "a_splash/sun", (0, -4.2), order=1),
        sprite_obj("Land", "a_splash/morning_land", (0, -3.2), order=2),
        sprite_obj("SheepPeek", "a_splash/sheep_peek", (-4.8, -4.3), order=3),
        sprite_obj("Fence", "a_splash/morning_fence", (0, -5.75), order=4),
        canvas([
            obj("Title", [rect((0, 360), (1600, 260))], [
                obj("Shadow", [rect((8, -8), (1600, 260)), text("Wool Road", 170, "#6B3A22AA", font="DejaVuSans-Bold", raycastTarget=False)]),
                obj("Label", [rect((0, 0), (1600, 260)), text("Wool Road", 170, "#FFF6E2FF", font="DejaVuSans-Bold", raycastTarget=False)]),
            ]),
        ], name="TitleCanvas"),
    ]),
    obj("PushMessaging", [{"type": "PushMessagingHook"}]),
]}
write("scenes", "Splash", scene)
