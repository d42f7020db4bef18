#pragma once
// A behaviour attached to a scene object. The engine calls its hooks in the frame order of the
// engine loop; every hook is optional.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Scene;

// A tag shared by the components one system walks every step (the physics bodies, say), so
// that system visits them alone instead of every component of the scene. One object per family;
// its address is the family.
struct ComponentFamily {};

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The frame's hooks. The defaults do nothing and say so, and the loop stops calling them for
    // this component: most components have one or two of the four, and a scene has thousands of
    // components. (So an override never calls these defaults; there is nothing in them to call.)
    virtual void update() { unusedHooks_ |= kUpdateHook; }
    virtual void fixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
    virtual void lateUpdate() { unusedHooks_ |= kLateUpdateHook; }
    virtual void onPostRender() { unusedHooks_ |= kPostRenderHook; }
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerStay(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    // The screen has a new size: whatever was worked out from it is worked out again.
    virtual void onScreenSizeChanged() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const { return live_ && !destroying_; }

    // The family the scene lists this component in besides the dispatch list; none by default.
    virtual const ComponentFamily* family() const { return nullptr; }

    // The registered type name ("" for components that only code creates).
    const std::string& typeName() const { return typeName_; }

    // Runs a timed sequence owned by this component: it starts now, and ends with the component.
    void startSequence(Sequence sequence);
    void stopAllSequences();

private:
    friend class GameObject;
    friend class Scene;
    friend class Registry;

    // The frame hooks this component turned out not to have, for the loop.
    static constexpr unsigned char kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4, kPostRenderHook = 8;
    bool lacksHook(unsigned char hook) const { return unusedHooks_ & hook; }

    GameObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // onEnable delivered and not yet undone by onDisable
    bool started_ = false;
    bool destroying_ = false;
    unsigned char unusedHooks_ = 0;
    // Where the scene lists it: among all its components, and among its family's.
    size_t sceneSlot_ = 0;
    size_t familySlot_ = 0;
};

}  // namespace engine
