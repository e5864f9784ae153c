#include "level/authoring/source_settings.h"

#include "audio/audio_action_xml.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<std::vector<float>> ParseFloats(std::string_view text, char separator) {
    std::vector<float> values;
    for (std::string_view part : Split(text, separator)) {
        const auto v = ParseFloat(part);
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

template <typename E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [value, name] : XmlEnumNames(E{}))
        if (name == text) return value;
    return std::nullopt;
}

std::optional<GameNode::Collider> Shape(std::string_view kind, std::string_view text) {
    GameNode::Collider c;
    auto& v = *c.vertices;
    if (kind == "box" || kind == "circle") {
        const auto numbers = ParseFloats(text, ',');
        const std::size_t wanted = kind == "box" ? 4 : 3;
        if (!numbers || numbers->size() != wanted) return std::nullopt;
        const auto& n = *numbers;
        c.colliderType = std::string(kind == "box" ? GameNode::Collider::kBoxShape : GameNode::Collider::kCircleShape);
        v.emplace_back(n[0], n[1]);
        v.emplace_back(n[2], kind == "box" ? n[3] : 0.0f);
        return c;
    }
    for (std::string_view point : Split(text, ';')) {
        const auto p = ParseVec2(point);
        if (!p) return std::nullopt;
        v.emplace_back(*p);
    }
    if (v.size() < 2) return std::nullopt;
    c.colliderType = std::string(kind == "polygon" ? GameNode::Collider::kPolygonShape : GameNode::Collider::kEdgeShape);
    return c;
}

using Setter = std::function<bool(SourceSettings&, std::string_view key, std::string_view value)>;

template <typename T, typename Parse>
Setter Field(std::optional<T> SourceSettings::*field, Parse parse) {
    return [field, parse](SourceSettings& s, std::string_view, std::string_view value) {
        auto parsed = parse(value);
        if (!parsed) return false;
        s.*field = std::move(*parsed);
        return true;
    };
}

std::optional<std::string> Text(std::string_view value) {
    if (value.empty()) return std::nullopt;
    return std::string(value);
}

const std::map<std::string, Setter, std::less<>>& Setters() {
    static const std::map<std::string, Setter, std::less<>> setters = [] {
        std::map<std::string, Setter, std::less<>> m;
        m["rotation"] = Field(&SourceSettings::rotation, ParseFloat);
        m["sprite"] = [](SourceSettings& s, std::string_view, std::string_view value) {
            const std::size_t colon = value.rfind(':');
            if (colon == std::string_view::npos || colon == 0) return false;
            const auto id = ParseInt(value.substr(colon + 1));
            if (!id || *id < 0) return false;
            s.collection = std::string(value.substr(0, colon));
            s.spriteId = *id;
            return true;
        };
        m["sortingLayer"] = Field(&SourceSettings::sortingLayer, Text);
        m["sortingOrder"] = Field(&SourceSettings::sortingOrder, ParseInt);
        m["scale"] = Field(&SourceSettings::scale, ParseVec2);
        for (const char* kind : {"box", "circle", "polygon", "edge"})
            m[kind] = [](SourceSettings& s, std::string_view key, std::string_view value) {
                s.shape = Shape(key, value);
                return s.shape.has_value();
            };
        m["isTrigger"] = Field(&SourceSettings::isTrigger, ParseBool);
        m["rigidBodyMass"] = Field(&SourceSettings::rigidBodyMass, ParseFloat);
        m["isKinematic"] = Field(&SourceSettings::isKinematic, ParseBool);
        m["behaviour"] = Field(&SourceSettings::behaviour, ParseBool);
        m["immortal"] = Field(&SourceSettings::immortal, ParseBool);
        m["damage"] = Field(&SourceSettings::damage, ParseFloat);
        m["health"] = Field(&SourceSettings::health, ParseFloat);
        m["explosionForce"] = Field(&SourceSettings::explosionForce, ParseFloat);
        m["explosionRadius"] = Field(&SourceSettings::explosionRadius, ParseFloat);
        m["destroySound"] = Field(&SourceSettings::destroySound, ParseEnum<Audio::Action>);
        m["particle"] = Field(&SourceSettings::particle, ParseEnum<PoolParticles>);
        m["tag"] = Field(&SourceSettings::tag, Text);
        m["layer"] = Field(&SourceSettings::layer, Text);
        m["scraps"] = [](SourceSettings& s, std::string_view, std::string_view value) {
            std::vector<std::string> names;
            if (!value.empty())
                for (std::string_view name : Split(value, ',')) {
                    if (name.empty()) return false;
                    names.emplace_back(name);
                }
            s.scraps = std::move(names);
            return true;
        };
        m["collectibleType"] = Field(&SourceSettings::collectibleType, ParseEnum<CollectibleItemType>);
        m["amount"] = Field(&SourceSettings::amount, ParseInt);
        m["clipName"] = Field(&SourceSettings::clipName, Text);
        m["method"] = Field(&SourceSettings::method, Text);
        m["healthMultipl"] = Field(&SourceSettings::healthMultipl, ParseFloat);
        m["damageMultipl"] = Field(&SourceSettings::damageMultipl, ParseFloat);
        return m;
    }();
    return setters;
}

template <typename T>
void Take(std::optional<T>& mine, const std::optional<T>& theirs) {
    if (theirs) mine = theirs;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<engine::Vec2> ParseVec2(std::string_view text) {
    const auto numbers = ParseFloats(text, ',');
    if (!numbers || numbers->size() != 2) return std::nullopt;
    return engine::Vec2{(*numbers)[0], (*numbers)[1]};
}

bool ApplySetting(SourceSettings& settings, std::string_view word, std::string& error) {
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos) {
        error = "expected key=value, found \"" + std::string(word) + "\"";
        return false;
    }
    const std::string_view key = word.substr(0, equals);
    const auto setter = Setters().find(key);
    if (setter == Setters().end()) {
        error = "unknown setting \"" + std::string(key) + "\"";
        return false;
    }
    if (!setter->second(settings, key, word.substr(equals + 1))) {
        error = "bad value for " + std::string(key) + ": \"" + std::string(word.substr(equals + 1)) + "\"";
        return false;
    }
    return true;
}

void SourceSettings::OverrideWith(const SourceSettings& over) {
    Take(rotation, over.rotation);
    Take(collection, over.collection);
    Take(spriteId, over.spriteId);
    Take(sortingLayer, over.sortingLayer);
    Take(sortingOrder, over.sortingOrder);
    Take(scale, over.scale);
    Take(shape, over.shape);
    Take(isTrigger, over.isTrigger);
    Take(rigidBodyMass, over.rigidBodyMass);
    Take(isKinematic, over.isKinematic);
    Take(behaviour, over.behaviour);
    Take(immortal, over.immortal);
    Take(damage, over.damage);
    Take(health, over.health);
    Take(explosionForce, over.explosionForce);
    Take(explosionRadius, over.explosionRadius);
    Take(destroySound, over.destroySound);
    Take(particle, over.particle);
    Take(tag, over.tag);
    Take(layer, over.layer);
    Take(scraps, over.scraps);
    Take(collectibleType, over.collectibleType);
    Take(amount, over.amount);
    Take(clipName, over.clipName);
    Take(method, over.method);
    Take(healthMultipl, over.healthMultipl);
    Take(damageMultipl, over.damageMultipl);
}
