#pragma once
// The live object graph: the loaded scene's objects and those that survive scene loads, the
// name and tag indexes, lifecycle dispatch, deferred destruction and the sequences of components.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/sequence.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The loaded scene's name ("" before the first load).
    const std::string& name() const { return name_; }

    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Marks the object (and its subtree) for destruction at the end of the frame. It leaves the
    // name and tag indexes at once, so nothing finds an object that is about to go.
    void destroy(GameObject* object);
    void destroy(Component* component);
    // Keeps a root object (with its subtree) when the next scene loads.
    void dontDestroyOnLoad(GameObject* object);

    // First object of that name, preferring one active in the hierarchy; nullptr when none.
    GameObject* find(std::string_view name) const;
    // "Name/child/0": the first segment by name, the rest by child name or index.
    GameObject* findPath(std::string_view path) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent(std::string_view objectName) const {
        GameObject* object = find(objectName);
        return object ? object->getComponent<T>() : nullptr;
    }
    // Every component of type T on objects active in the hierarchy.
    template <class T>
    std::vector<T*> findAllComponents() const {
        std::vector<T*> found;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && c->isActiveAndEnabled()) found.push_back(t);
        return found;
    }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    size_t objectCount() const { return objectCount_; }
    // Changes whenever an object moves in the tree or a component comes or goes, so what is
    // found by walking up the parents can be kept until then.
    uint64_t structureVersion() const { return structureVersion_; }

    // While a batch is open (a scene or template being built), new components wait for their
    // awake until the batch closes, so references between them are resolved first.
    void beginBatch() { ++batchDepth_; }
    void endBatch();
    // Closes the batch without waking anything (the scene checker builds, looks and throws away).
    void discardBatch();

    // --- driven by the engine loop -------------------------------------------------------------
    void forEachLive(void (Component::*hook)());
    template <class F>
    void forEachLiveComponent(F&& visit) {
        const size_t count = components_.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = components_[i]; c && c->isActiveAndEnabled()) visit(*c);
    }
    // The live components of one family, in creation order.
    template <class F>
    void forEachLiveInFamily(const ComponentFamily& family, F&& visit) const {
        auto found = families_.find(&family);
        if (found == families_.end()) return;
        const std::vector<Component*>& members = found->second;
        const size_t count = members.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = members[i]; c && c->isActiveAndEnabled()) visit(*c);
    }
    void runPendingStarts();
    void resumeSequences(long frame);
    // Deferred destructions of this frame, then compaction of the dispatch list.
    void flushDestructions();
    // Destroys every object that does not survive scene loads (their onDisable/onDestroy run).
    void unloadSceneObjects();
    void setName(std::string name) { name_ = std::move(name); }
    // Destroys everything, persistent objects included (engine shutdown).
    void clear();

    void addSequence(Component& owner, Sequence sequence, long frame);
    void stopSequences(const Component& owner);

    // Observers of objects being destroyed for good (physics and render drop their proxies).
    using DestroyListener = std::function<void(Component&)>;
    void addComponentDestroyListener(DestroyListener listener) { destroyListeners_.push_back(std::move(listener)); }

private:
    friend class GameObject;
    friend class Component;

    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>>;

    struct RunningSequence {
        Ref<Component> owner;
        Sequence sequence;
        long waitingSinceFrame;
        bool cancelled = false;
    };

    void index(Index& index, const std::string& key, GameObject* object);
    void unindex(Index& index, const std::string& key, GameObject* object);
    void registerObject(GameObject* object);
    void unregisterObject(GameObject* object);
    void registerComponent(Component* component);
    void updateComponentState(Component& component);
    void destroyNow(GameObject& object);
    void retireComponent(Component& component);
    void dropCancelledSequences();
    std::unique_ptr<GameObject> detach(GameObject* object);
    void attach(std::unique_ptr<GameObject> object, GameObject* parent);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    Index byName_;
    Index byTag_;
    std::vector<Component*> components_;  // dispatch order: creation order; nullptr once gone
    std::unordered_map<const ComponentFamily*, std::vector<Component*>> families_;  // likewise
    static constexpr size_t kFrameHooks = 4;  // update, fixedUpdate, lateUpdate, onPostRender
    struct HookList {
        std::vector<Component*> members;
        uint64_t madeAt = 0;
    };
    std::array<HookList, kFrameHooks> hookLists_;
    uint64_t dispatchVersion_ = 1;  // changes whenever the hook lists must be made again
    std::vector<Component*> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<RunningSequence> sequences_;
    std::vector<DestroyListener> destroyListeners_;
    std::vector<Component*> batchComponents_;
    int batchDepth_ = 0;
    size_t objectCount_ = 0;
    uint64_t structureVersion_ = 0;
    bool compactNeeded_ = false;
};

}  // namespace engine
