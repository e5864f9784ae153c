#include "level/authoring/pattern_scene_builder.h"

#include "combat/collectible_item.h"
#include "combat/game_trigger.h"
#include "combat/object_actor.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/terrain/hill_segment.h"
#include "level/authored_behaviours.h"
#include "level/authoring/authored_pattern.h"
#include "level/authoring/pattern_source.h"
#include "level/collider_shapes.h"
#include "level/object_type.h"
#include "level/placeholder_objects.h"

#include <fmt/format.h>

namespace {

using engine::GameObject;

// A registered template, or a plain object when none of that name exists.
GameObject* Make(const char* templateName, GameObject* parent) {
    engine::TemplateRegistry& registry = engine::Engine::Get().templates();
    if (registry.Has(templateName)) return registry.Instantiate(templateName, parent);
    return GameObject::Create(templateName, parent);
}

template <typename T>
T* Ensure(GameObject& o) {
    if (T* c = o.GetComponent<T>()) return c;
    return o.AddComponent<T>();
}

void Mark(GameObject& o, ObjectType::Type type) { Ensure<ObjectType>(o)->objectType = type; }

void Place(GameObject& o, engine::Vec2 local, const SourceSettings& s) {
    o.transform().SetLocalPosition({local.x, local.y, 0});
    o.transform().SetLocalRotation(s.rotation.value_or(0));
}

void SetSprite(GameObject& o, const SourceSettings& s) {
    if (!s.collection) return;
    auto* sprite = Ensure<engine::SpriteRenderer>(o);
    sprite->SetSprite(*s.collection, s.spriteId.value_or(0));
    if (s.sortingLayer) sprite->SetSortingLayerName(*s.sortingLayer);
    sprite->sortingOrder = s.sortingOrder.value_or(0);
    o.transform().SetLocalScale(s.scale.value_or(engine::Vec2{1, 1}));
}

void SetShape(GameObject& o, const SourceSettings& s) {
    if (!s.shape) return;
    ColliderShapes shapes = ColliderShapes::Of(o);
    if (!shapes.circle) {
        ColliderShapes::AddTo(o, false);
        shapes = ColliderShapes::Of(o);
    }
    shapes.DisableAll();
    std::vector<engine::Vec2> scratch;
    shapes.Apply(*s.shape, s.isTrigger, scratch);
}

void SetPhysicsLayer(GameObject& o, const std::optional<std::string>& name) {
    if (!name) return;
    if (const int layer = engine::Physics2D::NameToLayer(*name); layer >= 0) o.SetLayer(layer);
}

GameObject* BuildSprite(const SourceChild& c, const SourceSettings& s, GameObject* parent) {
    GameObject* o = Make("Object_Decor", parent);
    o->SetName(c.templateName);
    SetSprite(*o, s);
    Place(*o, c.position, s);
    return o;
}

struct Builder {
    const AuthoringTemplates& templates;

    SourceSettings Resolved(const SourceChild& c) const {
        SourceSettings s = *templates.Find(c.kind, c.templateName);
        s.OverrideWith(c.settings);
        return s;
    }

    void Object(const SourceChild& c, const SourceSettings& s, GameObject* parent) const {
        GameObject* o = Make("Object_Dynamic", parent);
        o->SetName(c.templateName);
        Mark(*o, ObjectType::Type::Object);
        auto* body = Ensure<engine::Rigidbody2D>(*o);
        body->SetMass(s.rigidBodyMass.value_or(1));
        body->SetKinematic(s.isKinematic.value_or(false));
        SetShape(*o, s);
        o->SetTag(s.tag.value_or("Untagged"));
        SetPhysicsLayer(*o, s.layer);
        if (s.behaviour.value_or(true)) {
            auto* actor = Ensure<ObjectActor>(*o);
            actor->immortal = s.immortal.value_or(false);
            actor->Health = s.health.value_or(0);
            actor->Damage = static_cast<int>(s.damage.value_or(0));
            actor->ExplosionForce = s.explosionForce.value_or(0);
            actor->ExplosionRadius = s.explosionRadius.value_or(0);
            actor->onDestroySound = s.destroySound.value_or(Audio::Action::None);
            actor->_Particles = s.particle.value_or(PoolParticles::none);
            actor->scraps = s.scraps.value_or(std::vector<std::string>{});
        }
        // The template's look comes first, so that an attached line can draw over it.
        if (s.collection) {
            GameObject* look = Make("Object_Decor", o);
            look->SetName(c.templateName);
            SetSprite(*look, s);
        }
        for (const SourceChild& a : c.attached) BuildSprite(a, Resolved(a), o);
        Place(*o, c.position, s);
    }

    void Collectible(const SourceChild& c, const SourceSettings& s, GameObject* parent) const {
        GameObject* o = Make("Object_Collectible", parent);
        o->SetName(c.templateName);
        Mark(*o, ObjectType::Type::Collectible);
        SetSprite(*o, s);
        SetShape(*o, s);
        Ensure<CollectibleItem>(*o)->SetCollectible(s.collectibleType.value_or(CollectibleItemType::Default),
                                                    s.amount.value_or(0));
        if (auto* animation = o->GetComponent<engine::SpriteAnimation>()) {
            // Authoring scenes stand still: a playing clip would change the frame that is exported.
            animation->SetEnabled(false);
            animation->playOnEnable = s.clipName.value_or("");
        } else if (s.clipName) {
            auto* added = o->AddComponent<engine::SpriteAnimation>();
            added->SetEnabled(false);
            added->playOnEnable = *s.clipName;
        }
        Place(*o, c.position, s);
    }

    void Trigger(const SourceChild& c, const SourceSettings& s, GameObject* parent) const {
        GameObject* o = Make("Object_Trigger", parent);
        o->SetName(c.templateName);
        Mark(*o, ObjectType::Type::Trigger);
        SetShape(*o, s);
        o->SetTag(s.tag.value_or("Untagged"));
        Ensure<GameTrigger>(*o)->SetMethod(s.method.value_or(""));
        Place(*o, c.position, s);
    }

    void Named(const SourceChild& c, const SourceSettings& s, GameObject* parent, ObjectType::Type type,
               PlaceholderObjects& stand_ins) const {
        GameObject* o = stand_ins.Make(c.templateName, parent);
        o->SetName(c.templateName);
        Mark(*o, type);
        if (type == ObjectType::Type::Enemy) {
            auto* enemy = Ensure<AuthoredEnemy>(*o);
            enemy->health = s.healthMultipl.value_or(1);
            enemy->damage = s.damageMultipl.value_or(1);
        }
        Place(*o, c.position, s);
    }
};

void Ground(const SourceGround& g, GameObject* parent) {
    GameObject* o = Make("Ground", parent);
    o->transform().SetLocalPosition({g.start.x, g.start.y, 0});
    std::vector<engine::HillSegment*> segments;
    o->GetComponentsInChildren(segments, true);
    if (segments.empty()) segments.push_back(o->AddComponent<engine::HillSegment>());
    for (engine::HillSegment* s : segments) {
        // The surface bands under the ground follow its curve and keep their own depth.
        s->P1 = g.P1;
        s->P2 = g.P2;
        s->P3 = g.P3;
        s->subdivisions = g.elementNumber;
        if (s->collision) s->depth = g.segmentHeight;
        s->Build();
    }
}

}  // namespace

AuthoredPattern* BuildAuthoredPattern(const PatternSource& source, const AuthoringTemplates& templates,
                                      const std::string& fileName, std::string& error) {
    const auto known = [&](const SourceChild& c) {
        if (templates.Find(c.kind, c.templateName)) return true;
        error = fmt::format("{}:{}: unknown {} template \"{}\"", fileName, c.line, KindName(c.kind), c.templateName);
        return false;
    };
    for (const SourceChild& c : source.children) {
        if (!known(c)) return nullptr;
        for (const SourceChild& a : c.attached)
            if (!known(a)) return nullptr;
    }

    engine::Engine& engine = engine::Engine::Get();
    engine.BeginBuild();
    GameObject* root = GameObject::Create(source.name);
    auto* pattern = root->AddComponent<AuthoredPattern>();
    pattern->isRandom = source.isRandom;
    pattern->RandomPatternNames = source.randomNames;
    for (const SourceGround& g : source.grounds) Ground(g, root);

    const Builder builder{templates};
    PlaceholderObjects standIns;
    for (const SourceChild& c : source.children) {
        const SourceSettings s = builder.Resolved(c);
        switch (c.kind) {
            case SourceKind::Sprite: Mark(*BuildSprite(c, s, root), ObjectType::Type::Sprite); break;
            case SourceKind::Object: builder.Object(c, s, root); break;
            case SourceKind::Collectible: builder.Collectible(c, s, root); break;
            case SourceKind::Trigger: builder.Trigger(c, s, root); break;
            case SourceKind::Enemy: builder.Named(c, s, root, ObjectType::Type::Enemy, standIns); break;
            case SourceKind::ExtraObject: builder.Named(c, s, root, ObjectType::Type::ExtraObject, standIns); break;
        }
    }
    engine.EndBuild();
    return pattern;
}
