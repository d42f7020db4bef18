// Scene and template files: building, references, templates, cloning, and the checker's reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine_fixture.h"

namespace engine {

// Loads small JSON scenes and templates and checks the objects that come out, then feeds faulty
// data to the checker and compares its reports. Probe is the component under test: registerProbe
// binds its fields to the JSON keys, and the fixture's constructor calls it before a test body
// runs. Loading tests go through the fixture's library and engine: they add the data, load the
// scene at once and look the objects up by name. Checker tests fill a SceneLibrary of their own
// and call check() on it, so their faulty data stays out of the fixture's library.
enum class Corner { upLeft, downRight };
// The names a "corner" value may take in the data. The checker lists them in this order ("upLeft,
// downRight"), and a case below matches that text, so reordering or renaming them changes the
// message.
template <>
struct EnumNames<Corner> {
    static constexpr std::array<std::pair<Corner, const char*>, 2> values{
        {{Corner::upLeft, "upLeft"}, {Corner::downRight, "downRight"}}};
};

namespace testing {
namespace {

// Has a plain value, a vector, a colour, an enum, a list, a template name and both kinds of
// reference, so one component exercises the reader for each of them.
class Probe : public Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vec2 offset;
    Color tint;
    Corner corner = Corner::upLeft;
    Ref<GameObject> target;
    Ref<Probe> partner;
    std::vector<int> steps;
    TemplateName spawn;
    // 1 if target was already set when awake ran, otherwise 0, which also stands for an awake that
    // has not run. It is not registered as a field, so scene data cannot set it.
    int awakeSawTargetName = 0;

    void awake() override { awakeSawTargetName = target ? 1 : 0; }
};

// Runs once per test, from the fixture's constructor, so within one process the same type and
// fields are registered with the global registry again and again.
void registerProbe() {
    Registry::global()
        .add<Probe>("Probe")
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("flag", &Probe::flag)
        .field("label", &Probe::label)
        .field("offset", &Probe::offset)
        .field("tint", &Probe::tint)
        .field("corner", &Probe::corner)
        .field("target", &Probe::target)
        .field("partner", &Probe::partner)
        .field("steps", &Probe::steps)
        .field("spawn", &Probe::spawn);
    // Applies to a scene named "Checked" only. The last test uses that name; the other tests name
    // their scenes differently, so this adds no report to theirs.
    Registry::global().requireObjects("Checked", {"MustExist"});
}

class SceneLibraryTest : public EngineTest {
protected:
    SceneLibraryTest() { registerProbe(); }
};

TEST_F(SceneLibraryTest, BuildsObjectsFieldsAndReferencesBeforeAwake) {
    // Holder comes first and refers to Other and Leaf, which stand later in the data. Its
    // references can therefore be set only after the whole scene has been built.
    addScene("S", R"({"objects": [
        {"name": "Holder", "tag": "Thing", "layer": 3, "position": [1, 2], "rotation": 90, "scale": [2, 2],
         "components": [{"type": "Probe", "count": 4, "speed": 1.5, "flag": true, "label": "hi", "offset": [1, -1],
                         "tint": "#FF000080", "corner": "downRight", "target": "Other/Leaf", "partner": "Other",
                         "steps": [1, 2, 3]}]},
        {"name": "Other", "active": false, "components": [{"type": "Probe"}],
         "children": [{"name": "Leaf", "position": [1, 0]}]}
    ]})");
    // Must exist before the load, or errors logged while the scene is being built would be missed.
    LogCapture log;
    ASSERT_TRUE(engine.loadSceneNow("S"));
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.joined();
    GameObject* holder = engine.scene().find("Holder");
    ASSERT_NE(holder, nullptr);
    auto* p = holder->getComponent<Probe>();
    EXPECT_EQ(holder->tag(), "Thing");
    EXPECT_EQ(holder->layer(), 3);
    EXPECT_EQ(p->count, 4);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->offset, (Vec2{1, -1}));
    // The alpha byte 80 is 128 of 255, about 0.502, hence the tolerance of 0.01.
    EXPECT_NEAR(p->tint.a, 0.5f, 0.01f);
    EXPECT_EQ(p->corner, Corner::downRight);
    EXPECT_EQ(p->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->awakeSawTargetName, 1) << "references are set before awake";
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target->name(), "Leaf");
    // The data names only the object "Other"; the reference holds the Probe found on it.
    ASSERT_TRUE(p->partner);
    EXPECT_FALSE(p->partner->gameObject().activeSelf());
    EXPECT_FALSE(p->partner->isActiveAndEnabled()) << "an inactive object's components do not wake";
}

TEST_F(SceneLibraryTest, TemplatesInstantiateWithOverridesAndLocalReferences) {
    library.addTemplate("Puff", Json::parse(R"({"name": "Puff", "components": [
        {"type": "Probe", "count": 1, "target": "Smoke"}], "children": [{"name": "Smoke"}]})"));
    // The override is matched to the template's component by type. It names count only, so target
    // keeps the template's value.
    addScene("S", R"({"objects": [{"template": "Puff", "name": "Puff2", "position": [3, 0],
                                     "components": [{"type": "Probe", "count": 9}]}]})");
    ASSERT_TRUE(engine.loadSceneNow("S"));
    GameObject* puff = engine.scene().find("Puff2");
    ASSERT_NE(puff, nullptr);
    auto* p = puff->getComponent<Probe>();
    EXPECT_EQ(p->count, 9) << "the instance's fields win";
    EXPECT_EQ(puff->getComponents<Probe>().size(), 1u) << "an override edits, it does not add";
    EXPECT_EQ(p->target.get(), puff->child(0)) << "template references stay inside the copy";

    // Copies the template, not puff: count is the template's 1, although the parent's own Probe
    // holds 9.
    GameObject* runtime = instantiate("Puff", puff);
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->parent(), puff);
    EXPECT_EQ(runtime->getComponent<Probe>()->count, 1);
    EXPECT_TRUE(runtime->getComponent<Probe>()->isActiveAndEnabled());
}

TEST_F(SceneLibraryTest, InstanceEditsReachInsideTheCopyWithTheScenesReferences) {
    // The edits below reach these two children in different ways: "Button" by its name, and "1" by
    // its index, which is Badge.
    library.addTemplate("Panel", Json::parse(R"({"name": "Panel", "children": [
        {"name": "Button", "components": [{"type": "Probe", "count": 1}]}, {"name": "Badge"}]})"));
    addScene("S", R"({"objects": [{"name": "Hub"},
        {"template": "Panel", "edits": [{"path": "Button", "components": [{"type": "Probe", "target": "Hub"}]},
                                        {"path": "1", "active": false}]}]})");
    ASSERT_TRUE(engine.loadSceneNow("S"));
    // The instance gives no name of its own, so it is found under the template's.
    GameObject* panel = engine.scene().find("Panel");
    auto* probe = panel->child(0)->getComponent<Probe>();
    EXPECT_EQ(probe->count, 1) << "an edit keeps the fields it does not name";
    // "Hub" lies outside the instance, so an edit's reference is looked up from the scene and not
    // from the template's root.
    EXPECT_EQ(probe->target.get(), engine.scene().find("Hub"));
    EXPECT_FALSE(panel->child(1)->activeSelf());

    SceneLibrary broken;
    broken.addTemplate("Panel", Json::parse(R"({"name": "Panel"})"));
    broken.addScene("B", Json::parse(R"({"objects": [{"template": "Panel", "edits": [{"path": "Nowhere"}]}]})"));
    const auto problems = broken.check();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].text().find("an edit names no object inside the instance (\"Nowhere\")"), std::string::npos)
        << problems[0].text();
}

TEST_F(SceneLibraryTest, ClonesCopyFieldsAndRemapInnerReferences) {
    GameObject* outside = engine.scene().createObject("Outside");
    GameObject* original = engine.scene().createObject("Original");
    GameObject* inner = engine.scene().createObject("Inner", original);
    // The registry hands back a general component; the cast holds because "Probe" was registered
    // with this very type.
    auto* p = static_cast<Probe*>(original->addComponent(Registry::global().create("Probe")));
    p->count = 5;
    p->target = inner;
    auto* q = static_cast<Probe*>(inner->addComponent(Registry::global().create("Probe")));
    q->target = outside;
    // Points from the child up to the root's component, while p->target points down. Both
    // directions can be remapped only if the copier knows the whole copied tree before it sets
    // references.
    q->partner = p;

    GameObject* copy = cloneObject(*original);
    auto* cp = copy->getComponent<Probe>();
    auto* cq = copy->child(0)->getComponent<Probe>();
    EXPECT_EQ(cp->count, 5);
    EXPECT_EQ(cp->target.get(), copy->child(0)) << "a reference inside the copied tree points at the copy";
    EXPECT_EQ(cq->target.get(), outside) << "a reference outside it stays";
    EXPECT_EQ(cq->partner.get(), cp);
}

TEST_F(SceneLibraryTest, CheckerReportsEachFaultWithFileObjectAndProblem) {
    struct Case {
        const char* scene;
        const char* expected;  // a fragment of the one report
    };
    // Each scene holds exactly one fault, since the loop demands exactly one report. Some are
    // faults of range: 4000000000 and 3e9 exceed a 32-bit int (2147483647), and 1e39 exceeds the
    // largest float, about 3.4e38. Others are faults of type, such as 2.5 for a whole number or a
    // list for a template name, which is reported as an empty name.
    const std::vector<Case> cases = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "A: unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "cuont": 1}]}]})",
         "A: Probe: unknown field \"cuont\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "many"}]}]})",
         "A: Probe.count: expected a whole number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "Ghost/1"}]}]})",
         "A: Probe.target: no object at \"Ghost/1\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "partner": "B"}]}, {"name": "B"}]})",
         "A: Probe.partner: \"B\" has no component"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "corner": "middle"}]}]})",
         "\"middle\" is not one of upLeft, downRight"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "tint": "#GG0000FF"}]}]})",
         "Probe.tint: expected a colour"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "posiiton": [0, 0]}]}]})",
         "A/B: unknown key \"posiiton\""},
        {R"({"objects": [{"template": "Missing"}]})", "Missing: unknown template \"Missing\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "spawn": "Puf"}]}]})",
         "A: Probe.spawn: no template named \"Puf\""},
        {R"({"objects": [{"tag": "NoName"}]})", "an object needs a \"name\""},
        {R"({"objects": [{"name": 5}]})", "an object needs a \"name\""},
        {R"({"objects": [{"template": ["Puff"]}]})", "unknown template \"\""},
        {R"({"objects": [{"name": "A", "layer": 4000000000}]})", "A: layer: expected a layer 0 to 31"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 3e9}]}]})",
         "A: Probe.count: expected a whole number from"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 2.5}]}]})",
         "A: Probe.count: expected a whole number"},
        {R"({"objects": [{"name": "A", "position": [1e39, 0]}]})", "A: position: a number out of range"},
        {R"({"objects": [{"name": "A", "rotation": "left"}]})", "A: rotation: expected a number of degrees"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, hiding the fixture's library, so reports do not add up from one
        // case to the next.
        SceneLibrary library;
        library.addScene("Broken", Json::parse(c.scene));
        const auto problems = library.check();
        ASSERT_EQ(problems.size(), 1u) << c.scene;
        EXPECT_EQ(problems[0].file, "scenes/Broken.json");
        EXPECT_NE(problems[0].text().find(c.expected), std::string::npos)
            << "got: " << problems[0].text() << "\nwanted: " << c.expected;
    }
}

// A file nested deeper than any scene needs is refused while it is read (never built, never torn
// down recursively); objects nested deeper than the builder allows are reported, not built.
TEST_F(SceneLibraryTest, DeepNestingIsRefusedWithAReason) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "deep-scene.json";
    {
        // The surrounding block closes the stream, so the whole text is on disk before
        // readJsonFile opens it.
        std::ofstream out(file);
        out << R"({"objects": [)";
        // Each level opens an object and a list, and the next loop closes both. The text is well
        // formed, so its depth is the only reason to refuse it.
        for (int i = 0; i < 10000; ++i) out << R"({"name": "N", "children": [)";
        for (int i = 0; i < 10000; ++i) out << "]}";
        out << "]}";
    }
    std::string error;
    EXPECT_FALSE(readJsonFile(file, error));
    EXPECT_NE(error.find("nests deeper than"), std::string::npos) << error;
    std::filesystem::remove(file);

    Json objects = Json::array({{{"name", "N"}}});
    // Wraps the first object 60 times, which makes 61 levels. The value is built in memory, so the
    // file reader's limit plays no part and the checker's own limit must catch it.
    for (int i = 0; i < 60; ++i) objects = Json::array({{{"name", "N"}, {"children", objects}}});
    SceneLibrary library;
    library.addScene("Deep", Json{{"objects", objects}});
    const auto problems = library.check();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].text().find("objects nest deeper than"), std::string::npos) << problems[0].text();
}

TEST_F(SceneLibraryTest, CheckerKnowsWhatTheGameLooksUpAndRunsNoGameCode) {
    SceneLibrary library;
    // The name "Checked" brings in the requirement from registerProbe, and the scene holds only
    // "Else", so MustExist is missing.
    library.addScene("Checked", Json::parse(R"({"objects": [{"name": "Else", "components": [{"type": "Probe"}]}]})"));
    // The template contains itself, so expanding it would go on without end if depth were not
    // limited.
    library.addTemplate("Loop", Json::parse(R"({"name": "L", "children": [{"template": "Loop"}]})"));
    const auto problems = library.check();
    // One report for the scene and one for the template, in that order; the lines below rely on
    // it.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].text(), "scenes/Checked.json: MustExist: the game looks this object up, but the scene has none");
    EXPECT_NE(problems[1].text().find("templates nest too deep"), std::string::npos) << problems[1].text();
}

}  // namespace
}  // namespace testing
}  // namespace engine
