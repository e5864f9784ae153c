// The free ground shadows, one lent to each shadow-casting object while it is active.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class ShadowPool : public engine::Component {
public:
    static constexpr std::string_view kTemplateName = "Shadow";

    static ShadowPool* current();
    static bool IsInited();

    std::string instanceObject{kTemplateName};
    std::vector<engine::GameObject*> stack;
    bool inited = false;

    // Makes the pool object "_shadowPool" with `count` free shadows.
    static void Init(int count);
    // A free shadow, still inactive; null without a pool.
    static engine::GameObject* Pop();
    static void Push(engine::GameObject* go);

private:
    engine::GameObject* Make();
};
