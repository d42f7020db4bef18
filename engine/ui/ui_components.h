#pragma once
namespace engine {

class Registry;

// Canvas, RectTransform, Image, Text, Button, Slider, ScrollRect and EventTrigger, with their fields.
void registerUiComponents(Registry& registry);

}  // namespace engine
