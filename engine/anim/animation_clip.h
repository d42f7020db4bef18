#pragma once
// A clip animation as data: keyframed tracks over time, each driving one property of the animated
// object or of a descendant named by path. Clips live in assets/anims/<name>.json, or inline in a
// component's field:
//
//   { "name": "alert", "wrap": "once", "length": 1.0,
//     "tracks": [
//       { "property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [1.2, 1.2, 1]], [1, [1, 1, 1]]] },
//       { "path": "Glow", "property": "active", "keys": [[0, true], [0.8, false]] },
//       { "property": "tint", "keys": [[0, "#FFFFFFFF"], [1, "#FF000080"]] },
//       { "path": "Body", "property": "sprite", "keys": [[0, "a_dog/dog_1"], [0.2, "a_dog/dog_2"]] } ] }
//
// Properties: position and scale (local, [x, y] or [x, y, z]; a 2D scale keeps z at 1), rotation
// (z degrees), tint (through the target's Tintable), active (the target's own flag), sprite
// (resource paths, through the target's SpriteSwappable). "path" is a descendant path ("Legs/0");
// without it, the animated object itself. "wrap" is "once" (holds the last pose; the default) or
// "loop"; "length" defaults to the last key's time; a file's clip is named after the file unless
// it says otherwise.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/keyframe_curve.h"
#include "engine/io/field_traits.h"

namespace engine {

enum class WrapMode { Once, Loop };
enum class AnimatedProperty { Position, Scale, Rotation, Tint, Active, Sprite };

struct AnimationTrack {
    using Curve = std::variant<KeyframeCurve<Vec3>, KeyframeCurve<float>, KeyframeCurve<Color>, KeyframeCurve<bool>,
                               KeyframeCurve<std::string>>;

    std::string path;  // "" the animated object
    AnimatedProperty property = AnimatedProperty::Position;
    Curve curve;

    double lastTime() const;
    // Sets the property on its target as it is at `time`; a missing target is skipped.
    void apply(GameObject& root, double time) const;
};

class AnimationClip;
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

class AnimationClip {
public:
    AnimationClip(std::string name, WrapMode wrap, double length, std::vector<AnimationTrack> tracks, Json reference);

    // Reads a clip's data. `reference` is how scene data names it (a file name, or the data
    // itself when inline); `defaultName` names a clip whose data gives no name.
    static FieldError parse(const Json& data, Json reference, const std::string& defaultName, FieldContext& context,
                            AnimationClipPtr& out);

    const std::string& name() const { return name_; }
    WrapMode wrapMode() const { return wrap_; }
    double length() const { return length_; }
    const Json& reference() const { return reference_; }

    // Poses the root and its descendants as the clip has them at `time` (0 .. length).
    void apply(GameObject& root, double time) const;

private:
    std::string name_;
    WrapMode wrap_;
    double length_;
    std::vector<AnimationTrack> tracks_;
    Json reference_;
};

// A clip field: the name of a file under assets/anims/, or the clip's data inline.
template <>
struct FieldTraits<AnimationClipPtr> : PlainCopy<AnimationClipPtr> {
    static constexpr const char* typeName = "animation clip";
    static FieldError read(const Json& j, AnimationClipPtr& out, FieldContext& context);
    static Json write(const AnimationClipPtr& clip) { return clip ? clip->reference() : Json(nullptr); }
};

}  // namespace engine
