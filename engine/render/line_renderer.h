#pragma once
// A straight line through its points (two by default), as wide bands of one colour. Points are
// world positions, or local to the object when useWorldSpace is off. The material's colour
// (what rope code eases) tints the line; its main texture, if any, is stretched along it.
#include <vector>

#include "engine/render/renderable.h"

namespace engine {

class LineRenderer : public Renderable {
public:
    std::vector<Vec3> positions{Vec3{0, 0, 0}, Vec3{0, 0, 0}};
    float width = 0.1f;  // world units (local units when useWorldSpace is off)
    Color color = Color::white();
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Out-of-range indices are ignored.
    void setPosition(int index, Vec3 position);
    Vec3 getPosition(int index) const;

    void draw(DrawContext& context) override;
};

}  // namespace engine
