// A location's background behind a pattern preview: the location template's layers, scaled as
// the race camera sees them against the preview's taller view, laid side by side across it.
#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// The race camera's half height at speed, against which the location layers are drawn.
inline constexpr float kRaceViewSize = 28;

// Nothing, with a warning, when the location has no template.
void BuildPreviewBackground(int location, const engine::Camera& camera, engine::GameObject* parent);
