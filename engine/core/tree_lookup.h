#pragma once
// What a search through the scene's tree found (a component on an object, or on the nearest
// parent that has one), kept until the tree changes: an object made, moved or destroyed, a
// component added or removed. Frames in which nothing of the kind happened search nothing.
#include <cstdint>

#include "engine/core/scene.h"

namespace engine {

template <class T>
class TreeLookup {
public:
    template <class Search>
    T* operator()(const Scene& scene, Search&& search) {
        // read first: a search that itself changes the tree (adding what it looked for) is made
        // again next time
        const uint64_t now = scene.structureVersion();
        if (madeAt_ != now) {
            found_ = search();
            madeAt_ = now;
        }
        return found_;
    }

private:
    T* found_ = nullptr;
    uint64_t madeAt_ = 0;  // a scene's version is past 0 once it holds a component
};

}  // namespace engine
