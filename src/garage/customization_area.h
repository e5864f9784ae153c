// The clothes area's interface, built into the area rect the garage gives it.
#pragma once

namespace engine {
class GameObject;
}

class ICustomizationView;

// The main clothes panel with the five kind buttons and the five item panels, all hidden until
// the model opens them; the view (a `CustomizationView`) sits on a child of `areaRoot`.
ICustomizationView* BuildCustomizationArea(engine::GameObject* areaRoot);
