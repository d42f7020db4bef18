// The UI toolkit: rectangles laid out by anchors and pivots, images that fill, buttons, sliders and
// scroll views driven through the real input path (injected pointer -> engine frame -> UI input
// system -> handlers), pointer enter and leave, the top-most element taking the click, calls
// wired in scene data, and the `expect text` script verb.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/component_methods.h"
#include "engine/render/camera.h"
#include "engine/render/fill_shape.h"
#include "engine/script/scenario_script.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input_system.h"
#include "engine/ui/ui_script_verbs.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

// Drives the UI toolkit as a player would and checks layout, drawing, events and scene wiring.
// UiTest sets up a camera, a canvas and the UI input system; its press, moveTo and release helpers
// inject a pointer event and then run one engine frame, in which the event reaches the handlers.
// SliderTest, ScrollTest and WiredSceneTest build on it with a slider, a scroll view, or a scene
// whose buttons call Switchboard methods. The small recorder classes keep what they were told, so
// a test can compare it afterwards. Pointer positions are in canvas units measured from the canvas
// centre.
constexpr float kTolerance = 1e-3f;

// Shared by the whole process, so UiTest's constructor empties it before each test.
std::vector<std::string> journal;  // what PointerRecorders heard, in order

// Writes the pointer events its object receives into the journal: "enter A", "click A", ...
class PointerRecorder : public Component, public PointerHandler {
public:
    void onPointerEnter(const PointerEvent&) override { note("enter"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }

private:
    void note(const std::string& what) { journal.push_back(what + " " + gameObject().name()); }
};

// Stands in for a game component whose methods scene data wires to buttons.
class Switchboard : public Component {
public:
    // Entries in the order of the calls. The methods take a string, nothing, a whole number and an
    // object, so each entry also shows how the scene's "arg" was converted.
    std::vector<std::string> heard;
    void loadScene(const std::string& name) { heard.push_back("load " + name); }
    void setMusic() { heard.push_back("music"); }
    void setLevel(int level) { heard.push_back("level " + std::to_string(level)); }
    void pick(GameObject* button) { heard.push_back("pick " + (button ? button->name() : std::string("none"))); }
};

// Records what the game would see of the UI in its own update.
class OverUiProbe : public Component {
public:
    std::vector<bool> seen;
    // Adds an entry for each update in which button 0 reads as held, so frames without a press
    // leave no trace in seen.
    void update() override {
        if (Engine::get().input().button(0)) seen.push_back(pointerOverUi());
    }
};

// Keeps the quads and texts a component draws, in order, so a test can inspect them without a
// renderer.
class RecordingContext : public DrawContext {
public:
    explicit RecordingContext(const Camera& camera) : camera_(camera) {}
    void drawQuad(const QuadDraw& quad) override { quads.push_back(quad); }
    void drawText(const TextDraw& text) override { texts.emplace_back(text.text); }
    const Camera& camera() const override { return camera_; }

    std::vector<QuadDraw> quads;
    std::vector<std::string> texts;

private:
    // Held by reference, so the camera must outlive the context.
    const Camera& camera_;
};

// For reading plain values: no object can be found through it, and a resource is accepted without
// looking for it.
class NoReferences : public FieldContext {
public:
    GameObject* resolve(std::string_view) override { return nullptr; }
    bool checkResource(ResourceKind, std::string_view) override { return true; }
};

// A point outside lies left of one edge and right of another, so mixed signs mean outside. This
// works for either winding, and a point exactly on an edge counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle a, b, p: positive when p lies to the left of the line
    // from a to b, zero on it.
    auto side = [](Vec2 p, Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// Whether the renderer shows this point of a quad (0..1 on both axes) under the fill.
bool fillShows(const Fill& fill, Vec2 p) {
    const std::vector<Vec2> t = fillTriangles(fill);
    // Three corners make a triangle. Writing i + 2 < size() instead of i < size() - 2 matters for
    // an empty fill, where the unsigned subtraction would wrap to a huge number.
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        if (insideTriangle(p, t[i], t[i + 1], t[i + 2])) return true;
    return false;
}

class UiTest : public EngineTest {
protected:
    UiTest() {
        journal.clear();
        Registry::global().add<PointerRecorder>("PointerRecorder");
        Registry::global().add<Switchboard>("Switchboard");
        // These strings are what scene data writes under "method"; the wiring tests further down
        // use the same names.
        ComponentMethods::global().add<Switchboard>("loadScene", &Switchboard::loadScene);
        ComponentMethods::global().add<Switchboard>("setMusic", &Switchboard::setMusic);
        ComponentMethods::global().add<Switchboard>("setLevel", &Switchboard::setLevel);
        ComponentMethods::global().add<Switchboard>("pick", &Switchboard::pick);

        GameObject* eye = engine.scene().createObject("Main Camera");
        eye->setTag(Camera::kMainCameraTag);
        camera = eye->addComponent<Camera>();
        engine.addSystem(ui);
        canvas = makeCanvas("Canvas");
    }
    // ui is a member of this class and is destroyed before the base class's engine, so the engine
    // has to let go of it first.
    ~UiTest() override { engine.removeSystem(ui); }

    Canvas* makeCanvas(const std::string& name) {
        auto* made = engine.scene().createObject(name)->addComponent<Canvas>();
        // Twice the screen centre used by screen(), (1366, 768), so the canvas covers the
        // reference view exactly.
        RectTransform::of(made->gameObject()).setSizeDelta({2732, 1536});
        return made;
    }

    // A UI element of `size` whose centre sits `position` UI units from its parent's centre.
    GameObject* element(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
        GameObject* made = engine.scene().createObject(name, parent ? parent : &canvas->gameObject());
        RectTransform& rect = RectTransform::of(*made);
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(position);
        return made;
    }
    Button* button(const std::string& name, Vec2 position, Vec2 size = {100, 100}, GameObject* parent = nullptr) {
        GameObject* made = element(name, position, size, parent);
        // Gives the pointer something to hit; an element without a graphic is passed over, as the
        // gap between the cells in the enter and leave test shows.
        made->addComponent<Image>();
        return made->addComponent<Button>();
    }
    // Clicks counted per button.
    static std::function<void()> counter(int& clicks) {
        // Holds a reference to the caller's variable, which must live as long as the listener can
        // still be called.
        return [&clicks] { ++clicks; };
    }

    // At the reference view one screen pixel is one UI unit, and the canvas centre is the
    // screen's centre; `ui` is a point in the fixture canvas's units.
    static Vec2 screen(Vec2 ui) { return {1366 + ui.x, 768 + ui.y}; }
    // The platform only receives the event here; the frame that follows delivers it. Each of these
    // helpers therefore costs one frame, and tap costs two.
    void press(Vec2 ui) {
        platform.pointerDown(Input::kPrimaryPointer, screen(ui));
        engine.runFrame();
    }
    void moveTo(Vec2 ui) {
        platform.pointerMove(Input::kPrimaryPointer, screen(ui));
        engine.runFrame();
    }
    void release(Vec2 ui) {
        platform.pointerUp(Input::kPrimaryPointer, screen(ui));
        engine.runFrame();
    }
    void tap(Vec2 ui) {
        press(ui);
        release(ui);
    }
    // World corners as canvas UI units: bottom left and top right of a rectangle.
    static std::pair<Vec2, Vec2> cornersIn(const RectTransform& rect, const GameObject& space) {
        // Corner 0 is the bottom left and corner 2 the top right. Going back through the space's
        // transform undoes the canvas's world scale, which leaves UI units.
        const auto corners = rect.worldCorners();
        return {space.transform().inverseTransformPoint(corners[0].xy()),
                space.transform().inverseTransformPoint(corners[2].xy())};
    }

    UiInputSystem ui;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

void expectNear(Vec2 found, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(found.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(found.y, expected.y, kTolerance) << what;
}

// --- layout ------------------------------------------------------------------------------------

TEST_F(UiTest, AnchorsAndPivotsPlaceRectanglesAtEveryParentSize) {
    // The expected corners are a function of the parent's rectangle, because each case is checked
    // again after every resize.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // Expected bottom-left and top-right corners in the parent's local units.
        std::function<std::pair<Vec2, Vec2>(const Rect& parent)> corners;
    };
    const std::vector<Case> cases = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {20, 20},
         {10, 5},
         [](const Rect& p) {
             // The pivot sits 10 right of and 5 above the middle. With 10 units on each side of
             // it, the rectangle runs from (0, -5) to (20, 15) from the middle.
             const Vec2 mid = p.center();
             return std::pair{mid + Vec2{0, -5}, mid + Vec2{20, 15}};
         }},
        {"pinned to the top right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {30, 20},
         {-10, -10},
         [](const Rect& p) {
             // The pivot is the rectangle's own top right corner, so the offset (-10, -10) places
             // that corner directly and the size extends down and left from it.
             const Vec2 topRight = p.max() - Vec2{10, 10};
             return std::pair{topRight - Vec2{30, 20}, topRight};
         }},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -20},
         {0, 0},
         [](const Rect& p) {
             // With stretched anchors the size delta is added to the parent's size: -20 makes it
             // 20 smaller, 10 on each side of a centred pivot.
             return std::pair{p.min() + Vec2{10, 10}, p.max() - Vec2{10, 10}};
         }},
        {"strip along the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {0, 5},
         [](const Rect& p) {
             // As wide as the parent and 30 high. Its pivot is on its bottom edge, 5 above the
             // parent's, so the top is at 35.
             return std::pair{p.min() + Vec2{0, 5}, Vec2{p.x + p.width, p.y + 35}};
         }},
    };
    // An off-centre pivot on the parent: its rectangle does not sit around its position.
    GameObject* panel = element("Panel", {300, -200}, {100, 100});
    RectTransform& panelRect = RectTransform::of(*panel);
    panelRect.setPivot({0.25f, 0.75f});
    std::vector<RectTransform*> children;
    for (const Case& c : cases) {
        RectTransform& r = RectTransform::of(*engine.scene().createObject(c.name, panel));
        r.setAnchors(c.anchorMin, c.anchorMax);
        r.setPivot(c.pivot);
        r.setSizeDelta(c.sizeDelta);
        r.setAnchoredPosition(c.anchoredPosition);
        children.push_back(&r);
    }
    // Two levels down: a stretched child of the stretched child follows both resizes.
    RectTransform& inner = RectTransform::of(*engine.scene().createObject("Inner", &children[2]->gameObject()));
    inner.setAnchors({0, 0}, {1, 1});
    inner.setSizeDelta({-4, -4});

    // The last size is narrow on purpose: 30 leaves the stretched child 10 wide and the one inside
    // it 6.
    for (Vec2 size : {Vec2{200, 100}, Vec2{400, 300}, Vec2{30, 500}}) {
        // Only the parent is touched in this loop, so the children have to follow the new size by
        // themselves.
        panelRect.setSizeDelta(size);
        // At 200 x 100 the pivot (0.25, 0.75) puts this rectangle from (-50, -75) to (150, 25) in
        // the panel's own space.
        const Rect parent = panelRect.rect();
        for (size_t i = 0; i < cases.size(); ++i) {
            const auto [min, max] = cornersIn(*children[i], *panel);
            const auto [expectedMin, expectedMax] = cases[i].corners(parent);
            const std::string label =
                std::string(cases[i].name) + " in " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
            expectNear(min, expectedMin, label + ", bottom left");
            expectNear(max, expectedMax, label + ", top right");
            expectNear(children[i]->anchoredPosition(), cases[i].anchoredPosition, label + ", anchored position kept");
        }
        const auto [innerMin, innerMax] = cornersIn(inner, *panel);
        // The margin of 10 from the stretched child plus 2 of its own, half of the 4 it is smaller
        // by.
        expectNear(innerMin, parent.min() + Vec2{12, 12}, "inner, bottom left");
        expectNear(innerMax, parent.max() - Vec2{12, 12}, "inner, top right");
    }
}

TEST_F(UiTest, TheTransformStaysTheTruthOfARectanglesPosition) {
    GameObject* panel = element("Panel", {0, 0}, {400, 200});
    GameObject* badge = element("Badge", {50, 20}, {40, 40}, panel);
    RectTransform& rect = RectTransform::of(*badge);

    badge->transform().setPosition({1.0f, 0.5f, 0.0f});  // placed in world units, as layout code does
    // A hundred UI units make one world unit, so (1, 0.5) in the world is (100, 50) from the
    // panel's centre.
    expectNear(rect.anchoredPosition(), {100, 50}, "moved through the transform");

    rect.setAnchors({1, 1}, {1, 1});  // its anchored position stays, so it moves with the anchors
    expectNear(rect.anchoredPosition(), {100, 50}, "after new anchors");
    // The panel's top right corner is at (200, 100), and the kept offset of (100, 50) is added to
    // it.
    expectNear(badge->transform().localPosition().xy(), {300, 150}, "anchored to the top right corner");

    GameObject* other = element("Other", {-500, 0}, {100, 100});
    const Vec3 world = badge->transform().position();
    badge->setParent(other);
    expectNear(badge->transform().position().xy(), world.xy(), "re-parenting keeps the world placement");
    // Seen from Other at (-500, 0) the badge is at (800, 150). Its anchor, Other's top right
    // corner, is at (50, 50), which leaves (750, 100).
    expectNear(rect.anchoredPosition(), Vec2{300, 150} - Vec2{-500, 0} - Vec2{50, 50}, "measured in the new parent");

    // A parent that loses its rectangle leaves the badge measured from its origin.
    engine.scene().destroy(other->getComponent<RectTransform>());
    // The destruction is carried out during a frame, so one has to pass before the rectangle is
    // gone.
    engine.runFrame();
    expectNear(rect.anchoredPosition(), badge->transform().localPosition().xy(), "the parent's rectangle removed");
}

TEST_F(UiTest, SceneDataPlacesRectanglesWhateverTheOrderOfTheirFields) {
    // Corner gives its anchored position before its anchors, pivot and size. Applying each field
    // on its own as it is read could place it by the default anchors, so the result must not
    // depend on the order.
    addScene("Layout", R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "sizeDelta": [2732, 1536]}],
         "children": [
            {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 300], "pivot": [0, 0],
                                              "anchoredPosition": [100, 100]}],
             "children": [{"name": "Corner", "components": [
                {"type": "RectTransform", "anchoredPosition": [-10, -10], "anchorMin": [1, 1], "anchorMax": [1, 1],
                 "pivot": [1, 1], "sizeDelta": [30, 20]}]}]}]}]})");
    ASSERT_TRUE(engine.loadSceneNow("Layout"));
    GameObject* panel = engine.scene().findPath("Canvas/Panel");
    // Panel's pivot is its bottom left corner, so its space runs from (0, 0) to (400, 300). Ten in
    // from the top right is (390, 290), and a size of 30 x 20 puts the other corner at (360, 270).
    const auto [min, max] = cornersIn(*panel->child("Corner")->getComponent<RectTransform>(), *panel);
    expectNear(max, {390, 290}, "top right corner");
    expectNear(min, {360, 270}, "bottom left corner");
    EXPECT_NEAR(engine.scene().find("Canvas")->transform().lossyScale().x, 0.01f, 1e-6f) << "100 UI units a world unit";
}

// --- images ------------------------------------------------------------------------------------

TEST_F(UiTest, FillAmountIsClampedFromCodeAndFromSceneData) {
    Image* image = element("Bar", {0, 0}, {100, 20})->addComponent<Image>();
    // The route scene data takes to the value; it has to clamp just as the setter does.
    const FieldInfo* field = Registry::global().find("Image")->field("fillAmount");
    struct Case {
        float given, kept;
    };
    for (const Case c : {Case{-0.5f, 0.0f}, Case{0.4f, 0.4f}, Case{1.7f, 1.0f}}) {
        image->setFillAmount(c.given);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.kept) << "set to " << c.given;
        // Puts a known value in between, so the check after the read cannot pass on what the
        // setter left behind.
        image->setFillAmount(0.5f);
        NoReferences none;
        // A result that tests false means the value was accepted: out of range is clamped here,
        // not reported.
        ASSERT_FALSE(field->read(*image, c.given, none));
        EXPECT_FLOAT_EQ(image->fillAmount(), c.kept) << "read as " << c.given;
    }
}

TEST_F(UiTest, EachFillMethodShowsItsPartOfTheImage) {
    using M = Image::FillMethod;
    using O = Fill::Origin;
    struct Case {
        const char* name;
        Image::Type type;
        M method;
        O origin;
        bool clockwise;
        float amount;
        std::vector<Vec2> shown, hidden;  // points of the image, 0..1 on both axes
    };
    // Each case picks points well inside and outside the expected part. Clockwise from the bottom,
    // the first quarter is the lower left one, so (0.25, 0.1) shows and (0.75, 0.1) does not.
    // Counter-clockwise from the top, a half covers the left side. Clockwise from the left, three
    // quarters pass through upper left, upper right and lower right, which leaves the lower left
    // hidden.
    const std::vector<Case> cases = {
        {"simple ignores the fill", Image::Type::Simple, M::Horizontal, O::Left, true, 0.1f, {{0.9f, 0.9f}}, {}},
        {"horizontal from the left",
         Image::Type::Filled,
         M::Horizontal,
         O::Left,
         true,
         0.3f,
         {{0.2f, 0.5f}},
         {{0.4f, 0.5f}}},
        {"horizontal from the right",
         Image::Type::Filled,
         M::Horizontal,
         O::Right,
         true,
         0.3f,
         {{0.8f, 0.5f}},
         {{0.6f, 0.5f}}},
        {"vertical from the bottom",
         Image::Type::Filled,
         M::Vertical,
         O::Bottom,
         true,
         0.6f,
         {{0.5f, 0.5f}},
         {{0.5f, 0.7f}}},
        {"vertical from the top",
         Image::Type::Filled,
         M::Vertical,
         O::Top,
         true,
         0.25f,
         {{0.5f, 0.9f}},
         {{0.5f, 0.6f}}},
        {"radial from the bottom, clockwise, a quarter",
         Image::Type::Filled,
         M::Radial360,
         O::Bottom,
         true,
         0.25f,
         {{0.25f, 0.1f}},
         {{0.75f, 0.1f}, {0.25f, 0.9f}}},
        {"radial from the top, counter-clockwise, a half",
         Image::Type::Filled,
         M::Radial360,
         O::Top,
         false,
         0.5f,
         {{0.2f, 0.5f}},
         {{0.8f, 0.5f}}},
        {"radial from the left, clockwise, three quarters",
         Image::Type::Filled,
         M::Radial360,
         O::Left,
         true,
         0.75f,
         {{0.25f, 0.8f}, {0.75f, 0.8f}, {0.75f, 0.2f}},
         {{0.25f, 0.2f}}},
        {"empty", Image::Type::Filled, M::Radial360, O::Bottom, true, 0.0f, {}, {{0.5f, 0.5f}, {0.1f, 0.1f}}},
    };
    Image* image = element("Timer", {40, 0}, {200, 100})->addComponent<Image>();
    image->color = {0, 1, 0, 1};
    for (const Case& c : cases) {
        image->type = c.type;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->setFillAmount(c.amount);
        // New for each case, so the count below speaks for a single draw. Even an empty fill is
        // expected to submit its quad, with a fill that shows nothing.
        RecordingContext context(*camera);
        image->draw(context);
        ASSERT_EQ(context.quads.size(), 1u) << c.name;
        const QuadDraw& quad = context.quads[0];
        // The rectangle is measured from the element's own pivot, so the element's position of
        // (40, 0) does not appear in it.
        EXPECT_EQ(quad.rect, (Rect{-100, -50, 200, 100})) << c.name << ": the quad covers the rectangle";
        EXPECT_EQ(quad.color, (Color{0, 1, 0, 1})) << c.name;
        for (Vec2 p : c.shown) EXPECT_TRUE(fillShows(quad.fill, p)) << c.name << ": shows " << p.x << "," << p.y;
        for (Vec2 p : c.hidden) EXPECT_FALSE(fillShows(quad.fill, p)) << c.name << ": hides " << p.x << "," << p.y;
    }
}

// --- buttons -----------------------------------------------------------------------------------

TEST_F(UiTest, ClickListenersComeAndGoAtRunTimeEvenDuringAClick) {
    Button* b = button("Go", {0, 0});
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the second one captures both by reference; they are
    // filled in by the time a click runs it.
    ListenerHandle second, third;
    const ListenerHandle first = b->onClick.addListener([&] { calls.push_back("first"); });
    second = b->onClick.addListener([&] {
        calls.push_back("second");
        b->onClick.removeListener(second);  // itself, while it runs
        b->onClick.removeListener(third);   // one this click has not reached yet
        // Joins the list while the click is still going through it. The second listener has
        // removed itself by then, so this is added only once.
        b->onClick.addListener([&] { calls.push_back("late"); });
    });
    third = b->onClick.addListener([&] { calls.push_back("third"); });

    tap({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "the added one waits for the next click";
    calls.clear();
    tap({0, 0});
    // Second and third are gone, so the next click reaches the one that stayed and the one added
    // during the last click.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    calls.clear();
    b->onClick.removeListener(first);
    b->onClick.removeListener(first);  // twice is harmless
    tap({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    calls.clear();
    b->onClick.removeAllListeners();
    tap({0, 0});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(b->onClick.listenerCount(), 0u);
}

TEST_F(UiTest, AClickIsAPressAndAReleaseOnTheSameLiveInteractableButton) {
    struct Case {
        const char* name;
        // beforePress prepares the button, and whileHeld acts in between the press frame and the
        // release frame.
        std::function<void(Button&)> beforePress, whileHeld;
        Vec2 releaseAt;
        int clicks;
    };
    auto none = [](Button&) {};
    const std::vector<Case> cases = {
        {"press and release on it", none, none, {10, 10}, 1},
        {"not interactable", [](Button& b) { b.interactable = false; }, none, {0, 0}, 0},
        {"switched off while held", none, [](Button& b) { b.interactable = false; }, {0, 0}, 0},
        {"component disabled", [](Button& b) { b.setEnabled(false); }, none, {0, 0}, 0},
        {"released elsewhere", none, none, {300, 0}, 0},
        {"slid off and back on",
         none,
         [this](Button&) {
             // Spends one frame off the button. The release then happens back over it, and that is
             // enough for a click.
             moveTo({300, 0});
         },
         {0, 0},
         1},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Every case puts its button on the same spot, which is why the previous one has to be
        // gone by then.
        Button* b = button(c.name, {0, 0});
        int clicks = 0;
        b->onClick.addListener(counter(clicks));
        c.beforePress(*b);
        press({0, 0});
        c.whileHeld(*b);
        release(c.releaseAt);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        engine.scene().destroy(&b->gameObject());
        // Lets the destruction take effect before the next button is made, and before the next
        // round's own click count replaces the one this listener refers to.
        engine.runFrame();
    }
}

TEST_F(UiTest, APressCutShortByAPauseDoesNotClick) {
    Button* b = button("Go", {0, 0});
    int clicks = 0;
    b->onClick.addListener(counter(clicks));
    press({0, 0});
    // No release is sent at all: the pause alone has to end the press, without counting it as a
    // click.
    platform.appEvent(AppEvent::Pause);
    engine.runFrame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->isPressed());
}

TEST_F(UiTest, AButtonLooksPressedWhileHeldOnItAndDimmedWhenSwitchedOff) {
    Button* b = button("Go", {0, 0});
    Image* face = b->image();
    ASSERT_NE(face, nullptr);
    // Red has room to get darker, while blue is 0 and must stay 0 under a tint that multiplies. A
    // tint that mixed in another colour would show up there.
    face->color = {1, 1, 0, 1};
    engine.runFrame();
    EXPECT_EQ(face->drawnColor(), face->color) << "at rest";
    press({0, 0});
    const Color held = face->drawnColor();
    EXPECT_LT(held.r, 1.0f) << "darker while held";
    EXPECT_EQ(held.b, 0.0f) << "a tint over the game's colour, which stays its own";
    // The pressed look is applied at drawing only, so the colour the game has set is not
    // overwritten.
    EXPECT_EQ(face->color, (Color{1, 1, 0, 1}));
    moveTo({300, 0});
    EXPECT_EQ(face->drawnColor(), face->color) << "the pointer slid off";
    release({300, 0});
    b->interactable = false;
    engine.runFrame();
    EXPECT_LT(face->drawnColor().a, 1.0f) << "dimmed when not interactable";
}

// --- what the pointer hits ---------------------------------------------------------------------

TEST_F(UiTest, TheTopMostRaycastTargetTakesTheClick) {
    // Each case lays its elements over one spot; the named button should get the tap.
    struct Case {
        const char* name;
        // Lays the elements out around the given point and fills the list of buttons whose clicks
        // are counted.
        std::function<void(Vec2 at, std::vector<Button*>& buttons)> build;
        // An index into the list that build fills, not into the order in which the elements were
        // made.
        int clickedIndex;  // -1: none
    };
    const std::vector<Case> cases = {
        {"the later of two overlapping buttons",
         [this](Vec2 at, auto& bs) {
             // A braced list is evaluated from left to right, so "under" is created first and
             // "over" ends up in front of it.
             bs = {button("under", at), button("over", at)};
         },
         1},
        {"a canvas sorted higher, though made earlier",
         [this](Vec2 at, auto& bs) {
             Canvas* front = makeCanvas("Front");
             front->sortingOrder = 5;
             // Made before "low", so by age alone "low" would win; the canvas's sorting order has
             // to decide.
             Button* high = button("high", at, {100, 100}, &front->gameObject());
             bs = {high, button("low", at)};
         },
         0},
        {"through an image that is no raycast target",
         [this](Vec2 at, auto& bs) {
             // The button is created before the pane, so the pane lies in front and would take the
             // tap if it were a raycast target.
             bs = {button("below", at)};
             element("glass", at, {100, 100})->addComponent<Image>()->raycastTarget = false;
         },
         0},
        {"a label on the button passes the press to it",
         [this](Vec2 at, auto& bs) {
             Button* b = button("labelled", at);
             element("Label", {0, 0}, {100, 100}, &b->gameObject())->addComponent<Text>()->text = "1";
             bs = {b};
         },
         0},
        {"an invisible image on top still covers it",
         [this](Vec2 at, auto& bs) {
             // The order matters here too: the veil has to come second to lie over the button.
             bs = {button("covered", at)};
             element("veil", at, {100, 100})->addComponent<Image>()->color = Color::clear();
         },
         -1},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // From -1200 in steps of 300 to 0 for the fifth case. Elements are 100 wide and stay in
        // the scene, so they must not overlap between cases.
        const Vec2 at{-1200.0f + 300.0f * static_cast<float>(i), 0};  // each case on a spot of its own
        std::vector<Button*> buttons;
        cases[i].build(at, buttons);
        // Sized once, before the counters take references to its elements; growing it later would
        // leave those references dangling.
        std::vector<int> clicks(buttons.size(), 0);
        for (size_t k = 0; k < buttons.size(); ++k) buttons[k]->onClick.addListener(counter(clicks[k]));
        engine.runFrame();  // graphics take their canvas's sorting order
        tap(at);
        for (size_t k = 0; k < buttons.size(); ++k)
            EXPECT_EQ(clicks[k], static_cast<int>(k) == cases[i].clickedIndex ? 1 : 0)
                << cases[i].name << ": " << buttons[k]->gameObject().name();
    }
}

TEST_F(UiTest, PointerEnterAndLeaveFollowTheObjectsUnderThePointer) {
    // Has no graphic of its own, so the pointer is over the row only while it is over one of its
    // cells.
    GameObject* row = element("Row", {0, 0}, {400, 100});
    row->addComponent<PointerRecorder>();
    // The cells cover -150 to -50 and 50 to 150, which leaves a gap around 0.
    for (const auto& [name, x] : {std::pair{"A", -100.0f}, std::pair{"B", 100.0f}}) {
        GameObject* cell = element(name, {x, 0}, {100, 100}, row);
        cell->addComponent<Image>();
        cell->addComponent<PointerRecorder>();
    }
    press({-100, 0});
    // Enter is told to the cell and then to its parent, but the press goes to the cell alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "enter Row", "down A"}));
    journal.clear();
    moveTo({100, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"exit A", "enter B"})) << "the row is still under the pointer";
    journal.clear();
    moveTo({0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"exit B", "exit Row"})) << "nothing to hit between the cells";
    journal.clear();
    moveTo({-100, 0});
    release({-100, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "enter Row", "up A", "click A", "exit A", "exit Row"}))
        << "back on the pressed cell it clicks; the lifted finger leaves everything";
}

TEST_F(UiTest, GameCodeCanAskWhetherThePointerIsTheUis) {
    element("Panel", {0, 0}, {200, 200})->addComponent<Image>();
    auto* probe = engine.scene().createObject("Probe")->addComponent<OverUiProbe>();
    // Asks about a bare point, before any pointer event has been sent.
    EXPECT_TRUE(isPointerOverUi(screen({50, 50})));
    EXPECT_FALSE(isPointerOverUi(screen({500, 0})));

    press({0, 0});     // on the panel
    moveTo({500, 0});  // dragged off it: the gesture is still the UI's
    release({500, 0});
    press({500, 0});  // off the UI
    moveTo({0, 0});   // onto it
    release({0, 0});
    // Two updates of the first gesture count as over the UI because it began there. The second
    // begins off it, giving false, and turns true once the pointer reaches the panel. The release
    // frames add nothing, since the button is up by then.
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, true, false, true})) << "as update saw it, from the press frame on";
}

// --- sliders -----------------------------------------------------------------------------------

class SliderTest : public UiTest {
protected:
    // A 400 x 40 slider at the canvas centre: track from x -200 to 200, a 20 wide handle.
    SliderTest() {
        GameObject* body = element("Slider", {0, 0}, {400, 40});
        body->setActive(false);       // built first and woken whole, as scene data is
        body->addComponent<Image>();  // the track's background
        slider = body->addComponent<Slider>();
        GameObject* fillArea = element("Fill Area", {0, 0}, {0, 0}, body);
        // Stretched over the whole slider with no margin, so the fill and the handle work along
        // the full 400 units.
        RectTransform::of(*fillArea).setAnchors({0, 0}, {1, 1});
        GameObject* fill = element("Fill", {0, 0}, {0, 0}, fillArea);
        fill->addComponent<Image>();
        GameObject* track = element("Handle Slide Area", {0, 0}, {0, 0}, body);
        RectTransform::of(*track).setAnchors({0, 0}, {1, 1});
        GameObject* handle = element("Handle", {0, 0}, {20, 0}, track);
        slider->targetGraphic = handle->addComponent<Image>();
        slider->fillRect = &RectTransform::of(*fill);
        slider->handleRect = &RectTransform::of(*handle);
        // Added before the slider wakes, so changes would also show a notification sent during the
        // wake-up.
        slider->onValueChanged.addListener([this](float v) { changes.push_back(v); });
        body->setActive(true);
    }
    // The slider sits at the canvas centre, so the handle's world x, turned into UI units, is its
    // place along the track from -200 to 200.
    float handleX() const { return slider->handleRect->worldCenter().x * Canvas::kUiUnitsPerWorldUnit; }

    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueChangesAreClampedAndReportedOncePerChange) {
    struct Step {
        float set;
        bool notify;
        float value;
        std::vector<float> reported;
    };
    // Each step starts from the value the one before it left. Setting 0.5 twice reports once; 5
    // clamps to the 1 already there and reports nothing; the last step changes the value silently.
    const std::vector<Step> steps = {
        {0.5f, true, 0.5f, {0.5f}}, {0.5f, true, 0.5f, {}},      {2.0f, true, 1.0f, {1.0f}},
        {5.0f, true, 1.0f, {}},     {-1.0f, true, 0.0f, {0.0f}}, {0.3f, false, 0.3f, {}},
    };
    for (const Step& s : steps) {
        changes.clear();
        s.notify ? slider->setValue(s.set) : slider->setValueWithoutNotify(s.set);
        EXPECT_FLOAT_EQ(slider->value(), s.value) << "set " << s.set;
        EXPECT_EQ(changes, s.reported) << "set " << s.set;
    }
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;
    changes.clear();
    // Rounds to 3 and is reported. The following 3.2 also rounds to 3, so there is no change left
    // to report.
    slider->setValue(3.4f);
    slider->setValue(3.2f);
    EXPECT_EQ(changes, (std::vector<float>{3.0f}));
}

TEST_F(SliderTest, TheHandleAndFillFollowTheValueBeforeListenersHear) {
    float handleSeenByListener = 0;
    // Records the handle's place at the moment of the call, which shows that the slider moves its
    // parts first and notifies afterwards.
    slider->onValueChanged.addListener([&](float) { handleSeenByListener = handleX(); });
    slider->setValue(0.25f);
    // A quarter of the 400 units from the left end at -200. The fill is as wide as that stretch,
    // 100.
    EXPECT_NEAR(handleX(), -100.0f, kTolerance);
    EXPECT_NEAR(handleSeenByListener, -100.0f, kTolerance);
    EXPECT_NEAR(slider->fillRect->rect().width, 100.0f, kTolerance);
    slider->direction = Slider::Direction::RightToLeft;
    slider->setValue(0.75f);
    // Counted from the right end: 200 - 0.75 * 400 = -100.
    EXPECT_NEAR(handleX(), -100.0f, kTolerance) << "reversed: three quarters from the right";
}

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetTheValue) {
    press({-100, 0});  // on the track, away from the handle: it jumps there at once
    EXPECT_NEAR(slider->value(), 0.25f, kTolerance);
    moveTo({-96, 0});  // the handle follows even the smallest move: no drag threshold
    // -96 is 104 units along the track, and 104 / 400 = 0.26.
    EXPECT_NEAR(slider->value(), 0.26f, kTolerance);
    moveTo({100, 3});
    moveTo({380, 0});  // past the end
    release({380, 0});
    // One change each for the press and the three moves: 0.25, 0.26, 0.75 and 1. Releasing where
    // the last move ended adds none.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_NEAR(changes[2], 0.75f, kTolerance);
    EXPECT_FLOAT_EQ(changes[3], 1.0f);
    EXPECT_NEAR(handleX(), 200.0f, kTolerance);
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMakeItJump) {
    slider->setValue(0.5f);
    changes.clear();
    // The handle covers -10 to 10 at this value, so this grabs it 6 to the right of its middle.
    // That distance is kept: at 106 the middle is at 100, which is 0.75.
    press({6, 0});
    EXPECT_TRUE(changes.empty());
    moveTo({106, 0});
    EXPECT_NEAR(slider->value(), 0.75f, kTolerance);
    release({106, 0});
}

TEST_F(SliderTest, ASwitchedOffSliderIgnoresThePointer) {
    for (auto off : {std::function<void()>([this] { slider->setEnabled(false); }),
                     std::function<void()>([this] { slider->interactable = false; })}) {
        // Undoes the switch from the round before, so each round tests one way of being off by
        // itself.
        slider->setEnabled(true);
        slider->interactable = true;
        off();
        press({-100, 0});
        moveTo({100, 0});
        release({100, 0});
        EXPECT_TRUE(changes.empty());
        EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    }
}

// --- scroll views ------------------------------------------------------------------------------

class ScrollTest : public UiTest {
protected:
    // A 400 x 300 view at the canvas centre over content three times as wide.
    ScrollTest() {
        GameObject* view = element("Scroll View", {0, 0}, {400, 300});
        scroll = view->addComponent<ScrollRect>();
        // Content 1200 wide in a view of 400 leaves 800 hidden, so from the centre it can move 400
        // either way before an edge shows.
        GameObject* inner = element("Content", {0, 0}, {1200, 300}, view);
        inner->addComponent<Image>();
        content = &RectTransform::of(*inner);
        scroll->content = content;
        scroll->vertical = false;
    }
    // Press, glide in steps of `step`, release.
    void swipe(Vec2 from, Vec2 to, int steps) {
        press(from);
        // The division is done in float, as i / steps in whole numbers would stay 0 until the last
        // step. The last move already reaches the end point, so the release itself adds no travel.
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
        release(to);
    }
    float contentX() const { return content->anchoredPosition().x; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, DraggingMovesTheContentAlongTheAxesSwitchedOn) {
    struct Case {
        bool horizontal, vertical;
        Vec2 moved;
    };
    for (const Case c : {Case{true, false, {-100, 0}}, Case{false, false, {0, 0}}}) {
        content->setAnchoredPosition({0, 0});
        scroll->horizontal = c.horizontal;
        // Otherwise the content could coast on after the release, into the next case.
        scroll->inertia = false;
        press({0, 0});
        moveTo({-20, 0});  // past the drag threshold: the drag starts here
        // Measured from where the drag began, at -20, this is 100 to the left. The 40 downwards
        // are dropped because the fixture switched vertical scrolling off.
        moveTo({-120, -40});
        expectNear(content->anchoredPosition(), c.moved, c.horizontal ? "horizontal on" : "horizontal off");
        release({-120, -40});
    }
}

TEST_F(ScrollTest, VelocitySetByCodeCarriesTheContentAndDecays) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->velocity = {1000, 0};
    constexpr int kFrames = 50;  // one second
    // The rate is a share per second, so one frame keeps its dt-th power, and a second's worth of
    // frames multiplies back to the rate itself.
    const double perFrame = std::pow(scroll->decelerationRate, Time::kFixedDeltaTime);
    double expectedX = 0, speed = 1000;
    for (int i = 0; i < kFrames; ++i) {
        // Slows down first and then moves. The other order would make the sum larger by 1000 *
        // 0.02 * (1 - decelerationRate).
        speed *= perFrame;
        expectedX += speed * Time::kFixedDeltaTime;
    }
    engine.runFrames(kFrames);
    EXPECT_NEAR(scroll->velocity.x, 1000 * scroll->decelerationRate, 1.0f) << "the rate is what is left after a second";
    EXPECT_NEAR(contentX(), expectedX, 0.5);

    scroll->horizontal = false;
    scroll->velocity = {1000, 0};
    const float before = contentX();
    engine.runFrames(5);
    EXPECT_FLOAT_EQ(contentX(), before) << "horizontal switched off";

    scroll->horizontal = true;
    scroll->inertia = false;
    // One frame is enough to clear the speed left over from before, and the content must not move
    // in it.
    engine.runFrame();
    EXPECT_EQ(scroll->velocity, Vec2{}) << "without inertia nothing keeps moving";
    EXPECT_FLOAT_EQ(contentX(), before);
}

TEST_F(ScrollTest, AFlingCoastsAfterTheReleaseAndATouchStopsIt) {
    // Without limits at the ends, only the fling and its decay decide how far the content goes.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    // Leftwards by 100 units a frame, so both the speed and the content's movement are negative.
    swipe({200, 0}, {-100, 0}, 3);
    const float released = contentX();
    EXPECT_LT(scroll->velocity.x, -100.0f) << "it kept the speed of the swipe";
    engine.runFrames(5);
    EXPECT_LT(contentX(), released - 10.0f);
    press({0, 0});
    // The touch alone clears the speed, in the frame of the press and before any drag.
    EXPECT_EQ(scroll->velocity, Vec2{});
    const float held = contentX();
    engine.runFrames(5);
    EXPECT_FLOAT_EQ(contentX(), held);
    release({0, 0});
}

TEST_F(ScrollTest, PastAnEndElasticContentSpringsBackAndClampedContentStops) {
    // The content's left edge reaches the view's left edge at x = 400.
    scroll->movementType = ScrollRect::MovementType::Elastic;
    // The pointer travels 600 units to the right, more than the 400 the content has to give, so it
    // has to be pulled past its end.
    swipe({-200, 0}, {400, 0}, 6);
    EXPECT_GT(contentX(), 400.0f) << "pulled past the end";
    EXPECT_LT(contentX(), 400.0f + 590.0f) << "but less than the pointer went";
    engine.runFrames(50);
    EXPECT_NEAR(contentX(), 400.0f, 0.5f) << "back at the end";
    EXPECT_EQ(scroll->velocity, Vec2{});

    scroll->movementType = ScrollRect::MovementType::Clamped;
    press({-150, 0});
    // Starts with the content already at its end, so a clamped view has nowhere to go however far
    // the pointer pulls.
    for (float x : {-130.0f, 100.0f, 400.0f}) moveTo({x, 0});
    EXPECT_NEAR(contentX(), 400.0f, kTolerance);
    release({400, 0});
}

TEST_F(ScrollTest, DraggingAcrossAButtonInTheContentScrollsInsteadOfClicking) {
    // A child of the content, so it travels with the scroll.
    Button* b = button("Station", {0, 0}, {100, 100}, &content->gameObject());
    int clicks = 0;
    b->onClick.addListener(counter(clicks));
    scroll->inertia = false;
    // The button follows the drag, so at the release the pointer is over it again. By place alone
    // this would be a click; the scroll has to take the press away from it.
    swipe({0, 0}, {-150, 0}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(contentX(), -100.0f);
    tap({-140, 0});  // where the button went with the content
    EXPECT_EQ(clicks, 1);
}

// --- scene data --------------------------------------------------------------------------------

class WiredSceneTest : public UiTest {
protected:
    // Puts the given objects under a canvas of the same size as the fixture's, so the points
    // passed to tap and press keep their meaning. A Switchboard sits beside the camera for the
    // calls to target.
    void loadWired(const std::string& buttons) {
        addScene("Wired", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "Switchboard"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "sizeDelta": [2732, 1536]}],
             "children": [)" + buttons +
                              R"(]}]})");
        ASSERT_TRUE(engine.loadSceneNow("Wired"));
    }
    Switchboard& board() { return *engine.scene().find("Main Camera")->getComponent<Switchboard>(); }
    // field is the JSON key on the Button and calls the JSON list to put there. The Image is
    // included so that the pointer can hit the button.
    static std::string buttonAt(const std::string& name, float x, const std::string& field, const std::string& calls) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
               std::to_string(x) + R"(, 0]}, {"type": "Image"}, {"type": "Button", ")" + field + R"(": )" + calls +
               "}]}";
    }
};

TEST_F(WiredSceneTest, ButtonsCallTheMethodsTheSceneNames) {
    // Play has two calls, which run in the order they are listed. For pick the "arg" is a path,
    // and the method receives the object found there.
    loadWired(
        buttonAt("Play", -300, "onClick",
                 R"([{"target": "Main Camera", "component": "Switchboard", "method": "loadScene", "arg": "Map"},
                           {"target": "Main Camera", "component": "Switchboard", "method": "setLevel", "arg": 3}])") +
        "," +
        buttonAt("Music", 0, "onClick",
                 R"([{"target": "Main Camera", "component": "Switchboard", "method": "setMusic"}])") +
        "," +
        buttonAt("Red", 300, "onClick",
                 R"([{"target": "Main Camera", "component": "Switchboard", "method": "pick", "arg": "Canvas/Red"}])"));
    tap({-300, 0});
    tap({0, 0});
    tap({300, 0});
    EXPECT_EQ(board().heard, (std::vector<std::string>{"load Map", "level 3", "music", "pick Red"}));

    Button* play = engine.scene().find("Play")->getComponent<Button>();
    play->onClick.addListener([this] { board().heard.push_back("code"); });
    // Takes away the listener added from code just above; calls that came with the scene are kept
    // apart from those.
    play->onClick.removeAllListeners();
    board().heard.clear();
    tap({-300, 0});
    EXPECT_EQ(board().heard, (std::vector<std::string>{"load Map", "level 3"})) << "the scene's calls stay";
}

TEST_F(WiredSceneTest, PointerZonesCallTheirMethodsOnEnterAndLeave) {
    // The zone covers -100 to 100. Its image is fully transparent, yet it still catches the
    // pointer.
    loadWired(R"({"name": "Left Zone", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
                  {"type": "Image", "color": "#00000000"},
                  {"type": "EventTrigger",
                   "pointerEnter": [{"target": "Main Camera", "component": "Switchboard",
                                     "method": "loadScene", "arg": "in"}],
                   "pointerExit": [{"target": "Main Camera", "component": "Switchboard",
                                    "method": "loadScene", "arg": "out"}]}]})");
    press({500, 0});
    moveTo({0, 0});
    // A move within the zone, which must not count as entering it again.
    moveTo({50, 0});
    moveTo({500, 0});
    moveTo({0, 0});
    release({0, 0});
    // The last "out" comes from lifting the pointer inside the zone, not from a move.
    EXPECT_EQ(board().heard, (std::vector<std::string>{"load in", "load out", "load in", "load out"}));
}

TEST_F(WiredSceneTest, ACopiedPanelsCallsReachTheCopy) {
    loadWired(
        R"({"name": "Dialog", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]},
                                             {"type": "Switchboard"}],
            "children": [)" +
        buttonAt("Close", 0, "onClick",
                 R"([{"target": "Canvas/Dialog", "component": "Switchboard", "method": "setMusic"}])") +
        "]}");
    GameObject* original = engine.scene().find("Dialog");
    // Cloned under the same parent and therefore drawn later. Its button's call was written as a
    // scene path to the original Dialog, so the clone has to redirect it to the copied object.
    GameObject* copy = cloneObject(*original, original->parent());
    tap({0, 0});  // the copy lies on top
    EXPECT_EQ(copy->getComponent<Switchboard>()->heard, (std::vector<std::string>{"music"}));
    EXPECT_TRUE(original->getComponent<Switchboard>()->heard.empty());
}

TEST_F(WiredSceneTest, TheCheckerReportsCallsThatCannotBeMade) {
    struct Case {
        const char* call;
        const char* problem;
    };
    // One fault per call: an unknown method or component, an argument of the wrong type, one
    // missing where loadScene takes a string, one too many for setMusic, and a target that does
    // not exist.
    const std::vector<Case> cases = {
        {R"({"target": "Main Camera", "component": "Switchboard", "method": "explode"})", "has no method \"explode\""},
        {R"({"target": "Main Camera", "component": "Nobody", "method": "loadScene", "arg": "Map"})",
         "unknown component type"},
        {R"({"target": "Main Camera", "component": "Switchboard", "method": "setLevel", "arg": "three"})",
         "expected a whole number"},
        {R"({"target": "Main Camera", "component": "Switchboard", "method": "loadScene"})", "needs an \"arg\""},
        {R"({"target": "Main Camera", "component": "Switchboard", "method": "setMusic", "arg": 1})",
         "takes no \"arg\""},
        {R"({"target": "Nowhere", "component": "Switchboard", "method": "setMusic"})", "no object at \"Nowhere\""},
    };
    for (const Case& c : cases) {
        SceneLibrary checked;
        // The target and its Switchboard are present and correct, so a report can only come from
        // the call itself.
        checked.addScene("Bad",
                         Json::parse(R"({"objects": [{"name": "Main Camera", "components": [{"type": "Switchboard"}]},
            {"name": "B", "components": [{"type": "Button", "onClick": [)" +
                                     std::string(c.call) + "]}]}]}"));
        const auto problems = checked.check();
        ASSERT_EQ(problems.size(), 1u) << c.call;
        EXPECT_NE(problems[0].message.find(c.problem), std::string::npos) << problems[0].text();
    }
}

// --- scripts -----------------------------------------------------------------------------------

TEST_F(UiTest, ScriptsCanExpectTheTextAnObjectShows) {
    // The verb has to be known before any script that uses it is parsed.
    registerUiScriptVerbs();
    GameObject* widget = element("StoreTimer", {0, 0}, {100, 100});
    // Child 0 of the widget, without a Text; Count is child 1. The scripts below use these indexes
    // as well as the name.
    element("Icon", {0, 0}, {10, 10}, widget);
    element("Count", {0, 0}, {50, 50}, widget)->addComponent<Text>()->text = "0";
    auto play = [&](const std::string& text) {
        ParsedScript script = parseScriptText(text);
        // The message is put together only if the check fails, so the error is read only when
        // there is one.
        EXPECT_FALSE(script.error) << *script.error;
        ScriptRun run(engine, platform);
        return run.play(script);
    };
    // A run gives 0 when its expectations hold and 1 when one of them fails. The child can be
    // named by index or by name.
    EXPECT_EQ(play("expect text StoreTimer/1 \"0\"\nexpect text StoreTimer/Count \"0\""), 0);
    EXPECT_EQ(play("expect text StoreTimer/1 \"3\""), 1);
    EXPECT_EQ(play("expect text StoreTimer/0 \"0\""), 1) << "no text there";
    // Leaving out the text is already an error when parsing, before anything runs.
    EXPECT_TRUE(parseScriptText("expect text StoreTimer/1").error);
}

}  // namespace
}  // namespace engine::testing
