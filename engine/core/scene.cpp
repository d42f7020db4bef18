/*
 * Owns the object tree and drives the life of its components: registration, awake, enable, start,
 * frame hooks, sequences and teardown. Objects are owned by their parent or the root list, while
 * flat component lists, family lists and the name and tag indexes point into that tree. destroy
 * only marks and queues; flushDestructions runs the teardown hooks, deletes, and closes the gaps
 * left in the lists. Version counters tell cached lists when to be rebuilt, so changes to the
 * component lists must raise them.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

// Waits are measured in float seconds; this absorbs the rounding of 0.02 s frames adding up.
constexpr double kWaitTolerance = 1e-4;

// Removes every match and keeps the order of the rest, which the creation order of the component
// lists depends on.
template <class T>
void eraseValue(std::vector<T>& items, const T& value) {
    items.erase(std::remove(items.begin(), items.end(), value), items.end());
}

}  // namespace

Scene::Scene() = default;

Scene::~Scene() { clear(); }

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* created = object.get();
    attach(std::move(object), parent);
    registerObject(created);
    // A new object assumes it is active, so this corrects it when the parent is inactive.
    created->refreshActivity();
    return created;
}

void Scene::attach(std::unique_ptr<GameObject> object, GameObject* parent) {
    ++structureVersion_;
    object->parent_ = parent;
    object->transform_.worldChanged();
    auto& siblings = parent ? parent->children_ : roots_;
    siblings.push_back(std::move(object));
}

// Hands ownership to the caller: attach takes it to move the object, and letting it drop deletes
// the whole subtree. The object must be in this scene's tree.
std::unique_ptr<GameObject> Scene::detach(GameObject* object) {
    auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    owned->parent_ = nullptr;  // a root until it is attached again or deleted
    owned->transform_.worldChanged();
    return owned;
}

void Scene::index(Index& index, const std::string& key, GameObject* object) { index[key].push_back(object); }

void Scene::unindex(Index& index, const std::string& key, GameObject* object) {
    auto it = index.find(key);
    if (it == index.end()) return;
    eraseValue(it->second, object);
    // No key keeps an empty list, which lets find() call front() without a check.
    if (it->second.empty()) index.erase(it);
}

void Scene::registerObject(GameObject* object) {
    index(byName_, object->name_, object);
    index(byTag_, object->tag_, object);
    ++objectCount_;
}

// Needs the name and tag under which the object was indexed, so it must run before either changes.
void Scene::unregisterObject(GameObject* object) {
    unindex(byName_, object->name_, object);
    unindex(byTag_, object->tag_, object);
    --objectCount_;
}

void Scene::registerComponent(Component* component) {
    ++structureVersion_;
    ++dispatchVersion_;
    // Each component remembers its place in the lists, so retiring it can empty that place without
    // a search.
    component->sceneSlot_ = components_.size();
    components_.push_back(component);
    if (const ComponentFamily* family = component->family()) {
        auto& members = families_[family];
        component->familySlot_ = members.size();
        members.push_back(component);
    }
    if (batchDepth_ > 0)
        batchComponents_.push_back(component);
    else
        updateComponentState(*component);
}

void Scene::endBatch() {
    // Batches nest, and only the outermost end wakes the components.
    if (--batchDepth_ > 0) return;
    // With the list moved out and the depth at 0, components added by the hooks below wake at once
    // and do not disturb this walk.
    std::vector<Component*> woken = std::move(batchComponents_);
    batchComponents_.clear();
    std::vector<Ref<Component>> refs(woken.begin(), woken.end());
    for (auto& ref : refs)
        if (ref) updateComponentState(*ref);
}

void Scene::discardBatch() {
    batchDepth_ = 0;
    batchComponents_.clear();
}

// Brings a component in line with its owner's activity and its own enabled flag. The flags are set
// before each hook, so a hook that leads back here does not run the same hook twice.
void Scene::updateComponentState(Component& c) {
    if (batchDepth_ > 0) return;
    const GameObject& owner = *c.owner_;
    // awake needs an active object but not an enabled component, and runs once.
    if (owner.activeInHierarchy_ && !c.awoken_ && !c.destroying_) {
        c.awoken_ = true;
        c.awake();
    }
    // Worked out after awake, which may itself have disabled or destroyed the component.
    const bool shouldLive = owner.activeInHierarchy_ && c.enabled_ && !c.destroying_ && c.awoken_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        if (!c.started_) pendingStart_.push_back(&c);
        c.onEnable();
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        c.onDisable();
    }
}

void Scene::destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    // Marking takes the subtree out of the name and tag indexes now, though its memory stays valid
    // until the flush.
    object->markDestroying();
    pendingDestroy_.emplace_back(object);
}

void Scene::destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    pendingComponentDestroy_.emplace_back(component);
}

void Scene::dontDestroyOnLoad(GameObject* object) {
    while (object && object->parent_) object = object->parent_;
    // unloadSceneObjects looks at the flag on roots only, so the whole tree around the object
    // survives.
    if (object) object->persistent_ = true;
}

// Prefers an active object but falls back to the first inactive one, unlike findWithTag, which
// then returns null.
GameObject* Scene::find(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_) return o;
    return it->second.front();
}

// Only the first segment is searched scene-wide. If the object found lacks the rest of the path,
// others with the same name are not tried.
GameObject* Scene::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    GameObject* first = find(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->descendant(path.substr(slash + 1));
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    if (auto it = byTag_.find(tag); it != byTag_.end())
        std::copy_if(it->second.begin(), it->second.end(), std::back_inserter(found),
                     [](GameObject* o) { return o->activeInHierarchy_; });
    return found;
}

// Each frame hook walks a list of its own: the components that may have it, in creation order.
// A list is made again from the dispatch list once components have come, gone or turned out
// not to have a hook.
void Scene::forEachLive(void (Component::*hook)()) {
    // The order must match the indices chosen for which below.
    static constexpr std::array<unsigned char, kFrameHooks> kBits = {
        Component::kUpdateHook, Component::kFixedUpdateHook, Component::kLateUpdateHook, Component::kPostRenderHook};
    const size_t which = hook == &Component::update        ? 0
                         : hook == &Component::fixedUpdate ? 1
                         : hook == &Component::lateUpdate  ? 2
                         : hook == &Component::onPostRender ? 3
                                                            : kFrameHooks;
    if (which == kFrameHooks) return forEachLiveComponent([hook](Component& c) { (c.*hook)(); });
    const unsigned char bit = kBits[which];
    HookList& list = hookLists_[which];
    if (list.madeAt != dispatchVersion_) {
        list.members.clear();
        // Slots emptied by retired components are null until the flush closes them up.
        for (Component* c : components_)
            if (c && !c->lacksHook(bit)) list.members.push_back(c);
        list.madeAt = dispatchVersion_;
    }
    // Components created by a hook join at a later walk. The bare pointers hold because retiring a
    // component raises dispatchVersion_, which forces a rebuild before the list is walked again.
    const size_t count = list.members.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.members[i];
        if (!c->isActiveAndEnabled()) continue;
        (c->*hook)();
        if (c->lacksHook(bit)) ++dispatchVersion_;
    }
}

void Scene::runPendingStarts() {
    // Starts queued by a start hook go into the emptied list and wait for the next call.
    std::vector<Component*> due = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Ref<Component>> refs(due.begin(), due.end());
    for (auto& ref : refs) {
        Component* c = ref.get();
        // A component disabled before its start is not lost: started_ stays false, so enabling it
        // again queues it. The same check drops the second entry of one queued twice.
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
}

// Runs the sequence up to its first wait straight away and stores it only if it has more to do.
// One added in frame 10 is passed over by that frame's resumeSequences and can go on in frame 11.
void Scene::addSequence(Component& owner, Sequence sequence, long frame) {
    sequence.resume();
    if (!sequence.done()) sequences_.push_back({Ref<Component>(&owner), std::move(sequence), frame});
}

void Scene::stopSequences(const Component& owner) {
    // Only marks them, since this may be called from a sequence while resumeSequences walks the
    // list.
    for (auto& s : sequences_)
        if (s.owner.get() == &owner) s.cancelled = true;
}

void Scene::resumeSequences(long frame) {
    const double now = sequenceClock();
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        RunningSequence& s = sequences_[i];
        if (s.cancelled) continue;
        if (!s.owner || s.owner->destroying_) {
            s.cancelled = true;
            continue;
        }
        // With a wake time of 1.0, a clock at 0.99995 is close enough to resume, while 0.98 waits
        // for another frame.
        if (s.waitingSinceFrame >= frame || now + kWaitTolerance < s.sequence.wakeAt()) continue;
        sequences_[i].sequence.resume();  // may append to sequences_: index again afterwards
        sequences_[i].waitingSinceFrame = frame;
        if (sequences_[i].sequence.done()) sequences_[i].cancelled = true;
    }
    dropCancelledSequences();
}

void Scene::dropCancelledSequences() {
    std::erase_if(sequences_, [](const RunningSequence& s) { return s.cancelled || !s.owner; });
}

// Runs the teardown hooks owed to the component: onDisable if it is live, onDestroy if it was ever
// awake. Its memory is freed later by the caller.
void Scene::retireComponent(Component& c) {
    ++structureVersion_;
    ++dispatchVersion_;
    if (c.live_) {
        c.live_ = false;
        c.onDisable();
    }
    if (c.awoken_) c.onDestroy();
    for (auto& listener : destroyListeners_) listener(c);
    // Comes after the hooks so that sequences they started are stopped too.
    stopSequences(c);
    eraseValue(pendingStart_, &c);
    eraseValue(batchComponents_, &c);
    // Its slots are emptied, and the lists closed up once the destructions are over: a scene
    // unloading thousands of components does not search its lists for each.
    assert(components_[c.sceneSlot_] == &c);
    components_[c.sceneSlot_] = nullptr;
    if (const ComponentFamily* family = c.family()) families_[family][c.familySlot_] = nullptr;
    compactNeeded_ = true;
}

void Scene::destroyNow(GameObject& object) {
    // Children are retired before their parent's own components, so a parent's onDestroy runs
    // after theirs.
    for (size_t i = 0; i < object.children_.size(); ++i) destroyNow(*object.children_[i]);
    for (auto& c : object.components_) retireComponent(*c);
}

void Scene::flushDestructions() {
    // Hooks run during destruction may destroy more: loop until nothing is pending.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Ref<Component>> components = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        // Single components go before whole objects and leave their owner's list here, so
        // destroying that owner in the same pass does not retire them again.
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            retireComponent(*c);
            auto& list = c->owner_->components_;
            list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }));
        }
        std::vector<Ref<GameObject>> objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : objects) {
            // Deleting an earlier entry may have deleted this one with its subtree, which the Ref
            // shows.
            if (!ref) continue;
            destroyNow(*ref);
            if (ref) detach(ref.get());  // the returned owner deletes the subtree here
        }
        // What the hooks found in the tree while it was being taken apart is gone now.
        ++structureVersion_;
    }
    dropCancelledSequences();
    if (compactNeeded_) {
        eraseValue(components_, static_cast<Component*>(nullptr));
        // Closing the gaps shifts what follows, so slots are numbered afresh: with slot 1 of three
        // emptied, the component in slot 2 moves to 1.
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->sceneSlot_ = i;
        for (auto& [family, members] : families_) {
            eraseValue(members, static_cast<Component*>(nullptr));
            for (size_t i = 0; i < members.size(); ++i) members[i]->familySlot_ = i;
        }
        ++dispatchVersion_;
        compactNeeded_ = false;
    }
}

void Scene::unloadSceneObjects() {
    // destroy leaves roots_ itself untouched until the flush, so walking it here is sound.
    for (auto& root : roots_)
        if (!root->persistent_) destroy(root.get());
    flushDestructions();
}

// Takes the persistent objects too, unlike a scene unload.
void Scene::clear() {
    for (auto& root : roots_) destroy(root.get());
    flushDestructions();
}

}  // namespace engine
