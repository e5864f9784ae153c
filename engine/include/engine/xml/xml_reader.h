// Reads a value from an element of a pugixml tree, in the XmlSerializer form.
#pragma once

#include "engine/core/log.h"
#include "engine/xml/xml_text.h"
#include "engine/xml/xml_traits.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cstring>
#include <limits>
#include <string>

namespace engine::xml::detail {

// The first fault found while reading; later reads are skipped once it is set.
struct ReadState {
    std::string error;
    bool failed() const { return !error.empty(); }
    void Fail(pugi::xml_node element, std::string_view what) {
        if (failed()) return;
        error = fmt::format("<{}> holds '{}', which is not {}", LogClip(element.name()), LogClip(element.child_value()),
                            what);
    }
};

// The local part of a name: "xsi:nil" -> "nil".
inline const char* LocalName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

inline bool IsNil(pugi::xml_node element) {
    for (pugi::xml_attribute a : element.attributes())
        if (std::strcmp(LocalName(a.name()), "nil") == 0) {
            bool nil = false;
            return ParseBool(a.value(), nil) && nil;
        }
    return false;
}

inline pugi::xml_node FindChild(pugi::xml_node parent, const char* name) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(LocalName(c.name()), name) == 0) return c;
    return {};
}

template <typename T>
void ReadValue(pugi::xml_node element, T& value, ReadState& state);

template <typename T>
void ReadField(pugi::xml_node element, T& field, ReadState& state) {
    if constexpr (kIsOptional<T>) {
        using Item = typename detail::IsOptional<T>::Item;
        if (IsNil(element)) {
            field.reset();
            return;
        }
        // A list the constructor made takes the items appended; anything else is built fresh.
        if (!field || !kIsList<Item>) field.emplace();
        ReadValue(element, *field, state);
    } else {
        ReadValue(element, field, state);
    }
}

// Reads into a value just made with T{}: a record is not made afresh a second time.
template <typename T>
void ReadFresh(pugi::xml_node element, T& value, ReadState& state);

template <typename T>
void ReadItem(pugi::xml_node element, T& item, ReadState& state) {
    if constexpr (kIsOptional<T>) {
        if (IsNil(element)) return;
        item.emplace();
        ReadFresh(element, *item, state);
    } else {
        if (IsNil(element)) return;
        ReadFresh(element, item, state);
    }
}

inline pugi::xml_node NextElement(pugi::xml_node from) {
    while (from && from.type() != pugi::node_element) from = from.next_sibling();
    return from;
}

class Reader {
public:
    Reader(pugi::xml_node element, ReadState& state)
        : element_(element), next_(NextElement(element.first_child())), state_(state) {}
    // The first element of that name; elements that match no field are never asked for.
    template <typename F>
    void operator()(const char* name, F& field) {
        if (state_.failed()) return;
        if (pugi::xml_node child = Find(name)) ReadField(child, field, state_);
    }

private:
    // Fields are asked for in the order they are written, so the element after the last one read is
    // nearly always the next asked for. While every element before it went to an earlier field (each
    // of another name), it is also the first of its name; a field found anywhere else ends that.
    pugi::xml_node Find(const char* name) {
        if (inOrder_ && next_ && std::strcmp(LocalName(next_.name()), name) == 0) {
            const pugi::xml_node found = next_;
            next_ = NextElement(next_.next_sibling());
            return found;
        }
        const pugi::xml_node found = FindChild(element_, name);
        if (found) inOrder_ = false;
        return found;
    }

    pugi::xml_node element_;
    pugi::xml_node next_;
    bool inOrder_ = true;
    ReadState& state_;
};

template <typename Item, typename Append>
void ReadItems(pugi::xml_node element, ReadState& state, Append&& append) {
    const std::string itemName = ItemName<Item>();
    for (pugi::xml_node c = element.first_child(); c && !state.failed(); c = c.next_sibling()) {
        if (c.type() != pugi::node_element || itemName != LocalName(c.name())) continue;
        Item item{};
        ReadItem(c, item, state);
        if (!append(std::move(item))) return;
    }
}

template <typename T>
void ReadValue(pugi::xml_node element, T& value, ReadState& state) {
    const char* text = element.child_value();
    if constexpr (kIsArray<T>) {
        T items;
        ReadItems<typename T::value_type>(element, state, [&](auto&& item) {
            items.push_back(std::move(item));
            return true;
        });
        value = std::move(items);
    } else if constexpr (kIsList<T>) {
        ReadItems<typename T::value_type>(element, state, [&](auto&& item) {
            value.push_back(std::move(item));
            return true;
        });
    } else if constexpr (kIsFixedArray<T>) {
        // Missing items keep their defaults; items beyond the length are dropped.
        value = T{};
        std::size_t next = 0;
        ReadItems<typename T::value_type>(element, state, [&](auto&& item) {
            if (next == value.size()) return false;
            value[next++] = std::move(item);
            return true;
        });
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!ParseBool(text, value)) state.Fail(element, "a boolean");
    } else if constexpr (Integer<T>) {
        long long parsed = 0;
        if (ParseInteger(text, static_cast<long long>(std::numeric_limits<T>::min()),
                         static_cast<long long>(std::numeric_limits<T>::max()), parsed))
            value = static_cast<T>(parsed);
        else
            state.Fail(element, fmt::format("a valid {}", IntegerXmlName<T>()));
    } else if constexpr (std::is_same_v<T, float>) {
        if (!ParseFloat(text, value)) state.Fail(element, "a float");
    } else if constexpr (std::is_same_v<T, double>) {
        if (!ParseDouble(text, value)) state.Fail(element, "a double");
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = text;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!ParseDateTime(text, value)) state.Fail(element, "a date-time");
    } else if constexpr (std::is_same_v<T, Vec2>) {
        value = Vec2{};
        if (pugi::xml_node x = FindChild(element, "x")) ReadValue(x, value.x, state);
        if (pugi::xml_node y = FindChild(element, "y")) ReadValue(y, value.y, state);
    } else if constexpr (Record<T>) {
        // Built with its constructor, so every default applies to the elements left out.
        value = T{};
        ReadFresh(element, value, state);
    } else if constexpr (NamedEnum<T>) {
        std::string_view name = text;
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
        for (const auto& [e, n] : XmlEnumNames(value))
            if (n == name) {
                value = e;
                return;
            }
        // A value outside the name table was written as its number.
        long long number = 0;
        if (ParseInteger(name, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), number))
            value = static_cast<T>(number);
        else
            state.Fail(element, "a known value name");
    } else {
        static_assert(sizeof(T) == 0, "no XML form for this type: see engine/xml/xml.h");
    }
}

template <typename T>
void ReadFresh(pugi::xml_node element, T& value, ReadState& state) {
    if constexpr (Record<T>) {
        Reader reader(element, state);
        value.Visit(reader);
    } else {
        ReadValue(element, value, state);
    }
}

}  // namespace engine::xml::detail
