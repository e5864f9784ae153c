// The common part of the node spawners: records wait on a stack ordered by x, come to life as
// pooled objects when they enter the camera's view plus a margin, and go back to the free
// stack when they fall the same margin behind its left edge.
#pragma once

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "level/node_spawner.h"
#include "level/placed_node.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// GoNode is the live-object record; it carries the pooled scene object as `gameObject`.
// Waiting records are not copies: they point into the pattern library (or into the records the
// spawner was handed to keep) with their pattern's offset, so placing a pattern allocates nothing.
template <typename XmlNode, typename GoNode, typename Interface = INodeSpawner<XmlNode>>
class GeneratorBase : public engine::Component, public Interface {
public:
    using Placed = PlacedNode<XmlNode>;

    std::vector<Placed> needToAddNodes;
    // The back is the top: the waiting record with the smallest x.
    std::vector<Placed> rStack;
    std::vector<GoNode*> stackNodes;
    std::vector<GoNode*> activeNodes;
    std::string instanceObject;
    engine::Camera* followCamera = nullptr;
    engine::GameObject* parent = nullptr;
    float distance = 0;

    virtual void Init(engine::GameObject* parentObject, std::string instance, engine::Camera* camera, float margin,
                      int stackLength) {
        parent = parentObject;
        instanceObject = std::move(instance);
        followCamera = camera;
        distance = margin;
        stackNodes.reserve(static_cast<std::size_t>(std::max(stackLength, 0)));
        for (int i = 0; i < stackLength; ++i) PushNew();
    }

    void AddObjects(std::vector<XmlNode> nodes) override {
        for (XmlNode& n : nodes) needToAddNodes.push_back(Keep(std::move(n)));
    }

    void AddCopies(std::span<const XmlNode> nodes) override {
        for (const XmlNode& n : nodes) needToAddNodes.push_back(Keep(XmlNode(n)));
    }

    void AddPlaced(std::span<const XmlNode> nodes, engine::Vec2 offset) override {
        for (const XmlNode& n : nodes) needToAddNodes.push_back({&n, offset});
    }

    // Both queues: a pattern's records wait in one while the previous pattern's drain from the other.
    void ReserveRecords(std::size_t count) override {
        needToAddNodes.reserve(count);
        rStack.reserve(count);
    }

    void Update() override {
        if (!followCamera) return;
        const float left = leftActivationPoint();
        for (std::size_t i = 0; i < activeNodes.size();) {
            GoNode* node = activeNodes[i];
            if (ShouldDespawn(*node, left)) {
                const std::size_t before = activeNodes.size();
                const XmlNode* record = RecordOf(*node).record;
                RemoveObject(node);
                if (activeNodes.size() == before)
                    ++i;  // a kind that keeps its objects
                else
                    Release(record);
            } else {
                ++i;
            }
        }
        const float right = rightActivationPoint();
        while (!rStack.empty() && SpawnsBefore(rStack.back().position().x, right)) {
            const Placed xml = rStack.back();
            rStack.pop_back();
            if (GoNode* node = SpawnNode(xml))
                activeNodes.push_back(node);
            else
                Release(xml.record);
        }
    }

    // Records of a new pattern are queued only once every earlier record has been spawned.
    void LateUpdate() override {
        if (!rStack.empty() || needToAddNodes.empty()) return;
        for (auto it = needToAddNodes.rbegin(); it != needToAddNodes.rend(); ++it) rStack.push_back(*it);
        needToAddNodes.clear();
    }

    virtual GoNode* GetFreeObject() {
        if (stackNodes.empty()) {
            if (const char* warning = EmptyStackWarning()) engine::Log::Warning(warning);
            PushNew();
        }
        GoNode* node = stackNodes.back();
        stackNodes.pop_back();
        return node;
    }

    virtual GoNode* SpawnNode(const Placed& xml) = 0;

    virtual void Restart(std::vector<XmlNode> nodes) {
        for (const Placed& waiting : rStack) Release(waiting.record);
        rStack.clear();
        while (!activeNodes.empty()) {
            const std::size_t before = activeNodes.size();
            const XmlNode* record = RecordOf(*activeNodes.back()).record;
            RemoveObject(activeNodes.back());
            if (activeNodes.size() == before)
                activeNodes.pop_back();  // a kind that keeps its objects, and their records
            else
                Release(record);
        }
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) rStack.push_back(Keep(std::move(*it)));
    }

    virtual void RemoveObject(GoNode* node) {
        node->gameObject->SetActive(false);
        stackNodes.push_back(node);
        DropActive(node);
    }

    // Takes the object away and puts its record back on top, to be spawned again.
    virtual void PushToRight(GoNode* node) {
        node->gameObject->SetActive(false);
        stackNodes.push_back(node);
        DropActive(node);
        rStack.push_back(RecordOf(*node));
    }

    virtual float leftActivationPoint() const { return CameraX() - (followCamera->halfWidth() + distance); }
    virtual float rightActivationPoint() const { return CameraX() + followCamera->halfWidth() + distance; }

    std::size_t liveObjectCount() const { return owned_.size(); }

protected:
    // Wraps a fresh, inactive copy of the template.
    virtual std::unique_ptr<GoNode> Wrap(engine::GameObject* object) = 0;
    virtual Placed RecordOf(const GoNode& node) const = 0;
    // Null: a new object is made without a warning.
    virtual const char* EmptyStackWarning() const { return nullptr; }

    virtual bool ShouldDespawn(const GoNode& node, float left) const {
        return !node.gameObject->activeSelf() || node.gameObject->transform().position().x < left;
    }
    virtual bool SpawnsBefore(float x, float right) const { return x < right; }

    // A copy of the template under the spawner's parent, named like the template, inactive.
    engine::GameObject* MakeCopy(const std::string& templateName) {
        engine::GameObject* object = engine::Engine::Get().templates().Instantiate(templateName, parent);
        if (!object) object = engine::GameObject::Create(templateName, parent);
        object->SetName(templateName);
        object->SetActive(false);
        return object;
    }

    GoNode* Own(std::unique_ptr<GoNode> node) {
        GoNode* raw = node.get();
        owned_.push_back(std::move(node));
        return raw;
    }

    void DropActive(GoNode* node) {
        auto it = std::find(activeNodes.begin(), activeNodes.end(), node);
        if (it != activeNodes.end()) activeNodes.erase(it);
    }

    float CameraX() const { return followCamera->transform().position().x; }

private:
    void PushNew() { stackNodes.push_back(Own(Wrap(MakeCopy(instanceObject)))); }

    // Records the spawner was handed to keep live in a deque, so that queued ones keep their place
    // as more arrive; a slot whose object has gone is reused, so an endless run's enemy records
    // do not grow the store.
    Placed Keep(XmlNode&& node) {
        XmlNode* slot = nullptr;
        if (freeKept_.empty()) {
            slot = &keptRecords_.emplace_back(std::move(node));
        } else {
            slot = freeKept_.back();
            freeKept_.pop_back();
            *slot = std::move(node);
        }
        return {slot, {}};
    }

    // Library records are not the spawner's; only kept ones go back to the free slots.
    void Release(const XmlNode* record) {
        for (XmlNode& kept : keptRecords_)
            if (&kept == record) {
                freeKept_.push_back(&kept);
                return;
            }
    }

    std::vector<std::unique_ptr<GoNode>> owned_;
    std::deque<XmlNode> keptRecords_;
    std::vector<XmlNode*> freeKept_;
};
