/*
 * Keeps a node's name, tag, activity and place in the tree in step with the Scene that indexes it.
 * Changes to activity or parent flow down through refreshActivity, which has the scene wake,
 * enable or disable each component to match. Destruction starts with markDestroying, which hides
 * the subtree from lookups at once, while the scene deletes it later.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <charconv>

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    // markDestroying has already taken a dying object out of the indexes, so a rename must not put
    // it back.
    if (!destroying_) scene_.unindex(scene_.byName_, name_, this);
    name_ = std::move(name);
    if (!destroying_) scene_.index(scene_.byName_, name_, this);
}

void GameObject::setTag(std::string tag) {
    if (!destroying_) scene_.unindex(scene_.byTag_, tag_, this);
    tag_ = std::move(tag);
    if (!destroying_) scene_.index(scene_.byTag_, tag_, this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivity();
}

// Settles this object before its children, since each child reads its parent's activeInHierarchy_.
void GameObject::refreshActivity() {
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    activeInHierarchy_ = activeSelf_ && parentActive;
    // Hooks may add components or children: walk by index over what exists now.
    for (size_t i = 0; i < components_.size(); ++i) scene_.updateComponentState(*components_[i]);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActivity();
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    // Refusing itself and its own descendants as parent keeps the tree free of cycles, which
    // path() and isDescendantOf() need to end.
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
    // The world placement must be read before the move, as it depends on the old parent.
    const Vec3 worldPosition = transform_.position();
    const float worldRotation = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();
    scene_.attach(scene_.detach(this), parent);
    if (keepWorldPosition) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
        const Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scaled 4 becomes a local 0.5; on an axis where the
        // parent is 0 the world value is kept.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_.setLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
    }
    refreshActivity();
}

GameObject* GameObject::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::descendant(std::string_view path) {
    GameObject* at = this;
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        size_t index = 0;
        const auto [end, error] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
        const bool isIndex = error == std::errc{} && end == segment.data() + segment.size();
        // A number is tried as an index first and then as a name, so "7" under three children can
        // still reach a child named "7". "2x" is not fully numeric and is only a name.
        GameObject* next = isIndex ? at->child(index) : nullptr;
        at = next ? next : at->child(segment);
    }
    return at;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
    Component* added = component.get();
    // The owner must be set before registering, which may run awake at once.
    added->owner_ = this;
    components_.push_back(std::move(component));
    scene_.registerComponent(added);
    return added;
}

void GameObject::markDestroying() {
    // A subtree destroyed earlier stops here, so it is not unregistered and counted off twice.
    if (destroying_) return;
    destroying_ = true;
    scene_.unregisterObject(this);
    for (auto& c : components_) c->destroying_ = true;
    for (auto& c : children_) c->markDestroying();
}

}  // namespace engine
