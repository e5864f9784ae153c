#include "level/authoring/pattern_export.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/terrain/hill_segment.h"
#include "level/authored_behaviours.h"
#include "level/authoring/authored_pattern.h"
#include "level/authoring/pattern_comparers.h"
#include "level/object_type.h"

#include <algorithm>
#include <memory>

namespace {

using engine::GameObject;

struct Exporter {
    engine::Vec2 origin;  // the pattern object's world position
    GameNode::PatternNode node;

    engine::Vec2 Relative(const GameObject& o) const { return o.transform().position().xy() - origin; }

    void Decors(const GameObject& root, std::vector<GameNode::DecorNode>& out) const {
        std::vector<engine::SpriteRenderer*> sprites;
        root.GetComponentsInChildren(sprites, true);
        for (const engine::SpriteRenderer* s : sprites) {
            GameNode::DecorNode d;
            d.position = Relative(s->gameObject());
            d.rotation = s->gameObject().transform().rotation();
            d.sprite = std::make_shared<GameNode::Sprite>(*s);
            d.templateName = s->gameObject().name();
            out.push_back(std::move(d));
        }
    }

    // The first switched-on shape; the first of any when none is on.
    static const engine::Collider2D* Shape(const GameObject& o) {
        std::vector<engine::Collider2D*> shapes;
        o.GetComponents(shapes);
        for (const engine::Collider2D* c : shapes)
            if (c->enabled()) return c;
        return shapes.empty() ? nullptr : shapes.front();
    }
    static std::shared_ptr<GameNode::Collider> ColliderOf(const GameObject& o) {
        const engine::Collider2D* shape = Shape(o);
        return shape ? std::make_shared<GameNode::Collider>(*shape) : std::make_shared<GameNode::Collider>();
    }

    void Object(const GameObject& o) {
        GameNode::ObjectNode n;
        n.collider = ColliderOf(o);
        Decors(o, n.decors);
        n.position = Relative(o);
        n.rotation = o.transform().rotation();
        if (const auto* body = o.GetComponent<engine::Rigidbody2D>()) {
            n.rigidBodyMass = body->mass();
            n.isKinematic = body->isKinematic();
        }
        n.tag = o.tag();
        n.layer = engine::PhysicsWorld::Get().layers().LayerToName(o.layer());
        n.templateName = o.name();
        if (const auto* actor = o.GetComponent<IAuthoredWorldObject>())
            actor->ExportTo(n);
        else
            n.immortal = true;
        node.objects.push_back(std::move(n));
    }

    void Collectible(const GameObject& o) {
        GameNode::CollectibleNode n;
        n.collider = ColliderOf(o);
        if (const auto* sprite = o.GetComponentInChildren<engine::SpriteRenderer>(true))
            n.sprite = std::make_shared<GameNode::Sprite>(*sprite);
        n.position = Relative(o);
        n.rotation = o.transform().rotation();
        if (const auto* item = o.GetComponent<IAuthoredCollectible>()) {
            n.collectibleType = item->collectibleType();
            n.amount = item->collectibleAmount();
        }
        if (const auto* animation = o.GetComponent<engine::SpriteAnimation>(); animation && !animation->playOnEnable.empty())
            n.clipName = animation->playOnEnable;
        n.templateName = o.name();
        node.collectibles.push_back(std::move(n));
    }

    void Enemy(const GameObject& o) {
        GameNode::EnemyNode n;
        n.name = o.name();
        n.position = Relative(o);
        n.rotation = o.transform().rotation();
        if (const auto* enemy = o.GetComponent<IAuthoredEnemy>()) {
            n.healthMultipl = enemy->healthMultiplier();
            n.damageMultipl = enemy->damageMultiplier();
        }
        node.enemies.push_back(std::move(n));
    }

    void Trigger(const GameObject& o) {
        GameNode::TriggerNode n;
        n.position = Relative(o);
        n.tag = o.tag();
        n.collider = ColliderOf(o);
        if (const auto* trigger = o.GetComponent<IAuthoredTrigger>()) n.method = trigger->authoredMethod();
        node.triggers.push_back(std::move(n));
    }

    void Extra(const GameObject& o) {
        GameNode::ExtraObjectNode n;
        n.name = o.name();
        n.position = Relative(o);
        node.extraObjects.push_back(std::move(n));
    }

    // A marked object's subtree belongs to it; unmarked objects only group their children.
    void Children(const GameObject& parent) {
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            const GameObject& child = *parent.child(i);
            const ObjectType* marker = child.GetComponent<ObjectType>();
            if (!marker) {
                Children(child);
                continue;
            }
            switch (marker->objectType) {
                case ObjectType::Type::Sprite: Decors(child, node.decors); break;
                case ObjectType::Type::Object: Object(child); break;
                case ObjectType::Type::Collectible: Collectible(child); break;
                case ObjectType::Type::Enemy: Enemy(child); break;
                case ObjectType::Type::Trigger: Trigger(child); break;
                case ObjectType::Type::ExtraObject: Extra(child); break;
                case ObjectType::Type::Default:
                case ObjectType::Type::Car: break;
            }
        }
    }
};

template <typename Node, typename Comparer>
void Sort(std::vector<Node>& nodes, Comparer comparer) {
    // Stable, so that an export of unchanged sources is byte for byte the same.
    std::stable_sort(nodes.begin(), nodes.end(), comparer);
}

}  // namespace

std::optional<GameNode::PatternNode> ExportPattern(AuthoredPattern& pattern) {
    Exporter e;
    e.origin = pattern.transform().position().xy();
    e.node.name = pattern.PatternName;
    if (pattern.isRandom) {
        if (pattern.RandomPatternNames.empty())
            engine::Log::Info("Random pattern {} list is empty.", pattern.gameObject().name());
        e.node.isRandom = true;
        e.node.randomNames = pattern.RandomPatternNames;
        return e.node;
    }
    // Both ends are read (and complain) before anything else, as the listing does.
    pattern.leftPosition();
    pattern.rightPosition();

    std::vector<engine::HillSegment*> segments = pattern.Segments();
    std::erase_if(segments, [](const engine::HillSegment* s) { return !s->collision; });
    if (segments.empty()) return std::nullopt;
    std::stable_sort(segments.begin(), segments.end(), GroundPositionComparer{});
    for (const engine::HillSegment* s : segments) {
        GameNode::GroundNode g(*s);
        g.position = g.position - e.origin;
        e.node.grounds.push_back(g);
    }

    e.Children(pattern.gameObject());
    Sort(e.node.decors, DecorPositionComparer{});
    Sort(e.node.objects, ObjectPositionComparer{});
    Sort(e.node.collectibles, CollectiblePositionComparer{});
    Sort(e.node.enemies, EnemyPositionComparer{});
    Sort(e.node.triggers, TriggerPositionComparer{});
    Sort(e.node.extraObjects, ExtraObjectPositionComparer{});
    e.node.MoveBy(-e.node.grounds.front().position);
    return e.node;
}
