#include "race/tutorial_image_animation.h"

#include "engine/ui/image.h"

#include <algorithm>

void TutorialImageAnimation::OnEnable() {
    if (image) a = image->color().a;
}

void TutorialImageAnimation::Update() {
    if (!image) return;
    a = std::clamp(a + (up ? kStep : -kStep), 0.0f, 1.0f);
    if ((up && a >= 1) || (!up && a <= 0)) up = !up;
    image->SetColor({1, 1, 1, a});
}
