/*
 * Turns clip JSON into an immutable AnimationClip and poses objects from it. Parsing goes from
 * clip to track to key, and each level puts its position in front of the error from below, so a
 * message reads like "track 1: key 0: ...". The property name picks the curve's value type first,
 * and both the key reader and the later sampling rely on that pairing. Playback state is kept
 * elsewhere: apply takes a time and changes nothing in the clip, so one clip can serve many
 * objects.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/animation_files.h"
#include "engine/anim/sprite_swappable.h"
#include "engine/anim/tintable.h"
#include "engine/core/game_object.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

constexpr double kLongestClip = 3600.0;  // an hour: no clip of ours comes near it

constexpr std::array<std::pair<AnimatedProperty, const char*>, 6> kPropertyNames{{
    {AnimatedProperty::Position, "position"},
    {AnimatedProperty::Scale, "scale"},
    {AnimatedProperty::Rotation, "rotation"},
    {AnimatedProperty::Tint, "tint"},
    {AnimatedProperty::Active, "active"},
    {AnimatedProperty::Sprite, "sprite"},
}};

// A curve of the value type the property takes.
AnimationTrack::Curve curveFor(AnimatedProperty property) {
    // This pairing must agree with the std::get calls in AnimationTrack::apply; a curve of another
    // type there would throw std::bad_variant_access.
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
            return KeyframeCurve<Vec3>{};
        case AnimatedProperty::Rotation:
            return KeyframeCurve<float>{};
        case AnimatedProperty::Tint:
            return KeyframeCurve<Color>{};
        case AnimatedProperty::Active:
            return KeyframeCurve<bool>{};
        case AnimatedProperty::Sprite:
            return KeyframeCurve<std::string>{};
    }
    return {};
}

// Appends the keys to a curve that starts empty and stops at the first bad one. An empty list is
// refused, so a curve that was read has at least one key.
template <class T>
FieldError readKeys(const Json& keys, KeyframeCurve<T>& curve, FieldContext& context) {
    if (!keys.is_array() || keys.empty()) return "\"keys\" must be a list of [time, value] pairs";
    for (size_t i = 0; i < keys.size(); ++i) {
        const Json& key = keys[i];
        const std::string where = "key " + std::to_string(i) + ": ";
        // The finite check matters because a NaN time would pass both comparisons below, which are
        // false for NaN.
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !std::isfinite(key[0].get<double>()))
            return where + "expected [time, value]";
        Keyframe<T> frame{key[0].get<double>(), {}};
        // Equal times pass: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.4 fails at key 2.
        if (frame.time < 0.0 || (!curve.keys.empty() && frame.time < curve.keys.back().time))
            return where + "times must start at 0 or later and never go back";
        if (auto error = FieldTraits<T>::read(key[1], frame.value, context)) return where + *error;
        // Of the properties only Sprite has a string curve, so this checks sprite paths while the
        // clip is read, before anything plays.
        if constexpr (std::is_same_v<T, std::string>)
            if (!context.checkResource(ResourceKind::Sprite, frame.value))
                return where + "no sprite \"" + frame.value + "\"";
        curve.keys.push_back(std::move(frame));
    }
    return {};
}

FieldError readTrack(const Json& data, AnimationTrack& track, FieldContext& context) {
    if (!data.is_object()) return "a track must be an object";
    // A missing property becomes null, matches no name below and gets the same error as a misspelt
    // one.
    const Json property = data.value("property", Json());
    auto named = std::find_if(kPropertyNames.begin(), kPropertyNames.end(), [&](const auto& entry) {
        return property.is_string() && property.get<std::string>() == entry.second;
    });
    if (named == kPropertyNames.end()) return "\"property\" must be position, scale, rotation, tint, active or sprite";
    track.property = named->first;
    const Json path = data.value("path", Json(""));
    if (!path.is_string()) return "\"path\" must be a string";
    track.path = path.get<std::string>();
    // Has to come before the keys are read, since std::visit below chooses the readKeys
    // instantiation from the alternative held here.
    track.curve = curveFor(track.property);
    const Json keys = data.value("keys", Json());
    if (auto error = std::visit([&](auto& curve) { return readKeys(keys, curve, context); }, track.curve)) return error;
    if (track.property == AnimatedProperty::Scale) {
        // A 2D scale leaves depth alone, as an object's "scale" in scene data does.
        auto& curve = std::get<KeyframeCurve<Vec3>>(track.curve);
        // Both lists line up index by index because readKeys adds exactly one frame per key or
        // fails. A value of [1.2, 1.2] ends up with z = 1, while [1.2, 1.2, 2] keeps its 2.
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i][1].size() == 2) curve.keys[i].value.z = 1.0f;
    }
    return {};
}

}  // namespace

double AnimationTrack::lastTime() const {
    return std::visit([](const auto& c) { return c.lastTime(); }, curve);
}

// The path is looked up again on each call, so a descendant added or removed during playback is
// picked up or skipped from the next pose on.
void AnimationTrack::apply(GameObject& root, double time) const {
    GameObject* target = path.empty() ? &root : root.descendant(path);
    if (!target) return;
    Transform& transform = target->transform();
    switch (property) {
        case AnimatedProperty::Position:
            transform.setLocalPosition(std::get<KeyframeCurve<Vec3>>(curve).sample(time));
            break;
        case AnimatedProperty::Scale:
            transform.setLocalScale(std::get<KeyframeCurve<Vec3>>(curve).sample(time));
            break;
        case AnimatedProperty::Rotation:
            transform.setLocalRotation(std::get<KeyframeCurve<float>>(curve).sample(time));
            break;
        case AnimatedProperty::Tint:
            // A target without a Tintable is passed over silently, as is one without a
            // SpriteSwappable below.
            if (auto* tintable = target->getComponent<Tintable>())
                tintable->setTint(std::get<KeyframeCurve<Color>>(curve).sample(time));
            break;
        case AnimatedProperty::Active:
            target->setActive(std::get<KeyframeCurve<bool>>(curve).sample(time));
            break;
        case AnimatedProperty::Sprite:
            if (auto* swappable = target->getComponent<SpriteSwappable>())
                swappable->setSpriteByPath(std::get<KeyframeCurve<std::string>>(curve).sample(time));
            break;
    }
}

AnimationClip::AnimationClip(std::string name, WrapMode wrap, double length, std::vector<AnimationTrack> tracks,
                             Json reference)
    : name_(std::move(name)),
      wrap_(wrap),
      length_(length),
      tracks_(std::move(tracks)),
      reference_(std::move(reference)) {}

// `out` is assigned only at the very end, so a clip that fails leaves the caller's pointer as it
// was. An inline clip arrives with an empty default name and therefore must carry its own "name".
FieldError AnimationClip::parse(const Json& data, Json reference, const std::string& defaultName, FieldContext& context,
                                AnimationClipPtr& out) {
    if (!data.is_object()) return "a clip must be an object";
    const Json name = data.value("name", Json(defaultName));
    if (!name.is_string() || name.get<std::string>().empty()) return "a clip needs a \"name\"";
    const Json wrap = data.value("wrap", Json("once"));
    if (wrap != "once" && wrap != "loop") return "\"wrap\" must be once or loop";
    const Json tracksData = data.value("tracks", Json::array());
    if (!tracksData.is_array()) return "\"tracks\" must be a list";

    std::vector<AnimationTrack> tracks(tracksData.size());
    double lastKey = 0.0;
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (auto error = readTrack(tracksData[i], tracks[i], context))
            return "track " + std::to_string(i) + ": " + *error;
        lastKey = std::max(lastKey, tracks[i].lastTime());
    }
    // Without a "length" the latest key over all tracks counts: tracks ending at 1.0 and 0.8 give
    // 1.0, and no tracks give 0. The limit holds for this default too, so a last key at 4000 is
    // refused. An explicit length may be shorter than the last key.
    const Json length = data.value("length", Json(lastKey));
    if (!length.is_number() || !(length.get<double>() >= 0.0 && length.get<double>() <= kLongestClip))
        return "\"length\" must be a number of seconds, at most " + std::to_string(kLongestClip);

    out =
        std::make_shared<const AnimationClip>(name.get<std::string>(), wrap == "loop" ? WrapMode::Loop : WrapMode::Once,
                                              length.get<double>(), std::move(tracks), std::move(reference));
    return {};
}

// Tracks run in list order, so when two drive the same property of one target, the later one wins.
void AnimationClip::apply(GameObject& root, double time) const {
    for (const AnimationTrack& track : tracks_) track.apply(root, time);
}

// The reader caches by file, so fields naming the same file share one clip object; inline data
// makes a new clip for each field read.
FieldError FieldTraits<AnimationClipPtr>::read(const Json& j, AnimationClipPtr& out, FieldContext& context) {
    return readAnimationReference(j, out, context, &AnimationClip::parse);
}

}  // namespace engine
