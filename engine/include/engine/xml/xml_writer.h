// Writes a value into an element of a pugixml tree, in the XmlSerializer form.
#pragma once

#include "engine/xml/xml_text.h"
#include "engine/xml/xml_traits.h"

#include <pugixml.hpp>

#include <string>

namespace engine::xml::detail {

template <typename T>
void WriteValue(pugi::xml_node element, const T& value);

// A field holding no object is left out.
template <typename T>
void WriteField(pugi::xml_node parent, const char* name, const T& value) {
    if constexpr (kIsOptional<T>) {
        if (value) WriteField(parent, name, *value);
    } else {
        WriteValue(parent.append_child(name), value);
    }
}

// An absent item is an empty element with xsi:nil="true".
template <typename T>
void WriteItem(pugi::xml_node parent, const char* name, const T& item) {
    if constexpr (kIsOptional<T>) {
        if (item) {
            WriteItem(parent, name, *item);
        } else {
            parent.append_child(name).append_attribute("xsi:nil").set_value("true");
        }
    } else {
        WriteValue(parent.append_child(name), item);
    }
}

class Writer {
public:
    explicit Writer(pugi::xml_node element) : element_(element) {}
    template <typename F>
    void operator()(const char* name, const F& field) {
        WriteField(element_, name, field);
    }

private:
    pugi::xml_node element_;
};

inline void SetText(pugi::xml_node element, const std::string& text) {
    // An empty value stays an empty element (<name />), as .NET writes it.
    if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.c_str());
}

template <typename T>
void WriteValue(pugi::xml_node element, const T& value) {
    if constexpr (kIsSequence<T>) {
        const std::string itemName = ItemName<typename T::value_type>();
        for (const auto& item : value) WriteItem(element, itemName.c_str(), item);
    } else if constexpr (std::is_same_v<T, bool>) {
        element.append_child(pugi::node_pcdata).set_value(value ? "true" : "false");
    } else if constexpr (Integer<T>) {
        SetText(element, std::to_string(value));
    } else if constexpr (std::is_same_v<T, float>) {
        SetText(element, FormatFloat(value));
    } else if constexpr (std::is_same_v<T, double>) {
        SetText(element, FormatDouble(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        SetText(element, value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        SetText(element, FormatDateTime(value));
    } else if constexpr (std::is_same_v<T, Vec2>) {
        WriteValue(element.append_child("x"), value.x);
        WriteValue(element.append_child("y"), value.y);
    } else if constexpr (Record<T>) {
        Writer writer(element);
        // Visit is written once for reading and writing; the writer only reads the fields.
        const_cast<T&>(value).Visit(writer);
    } else if constexpr (NamedEnum<T>) {
        for (const auto& [e, name] : XmlEnumNames(value))
            if (e == value) {
                SetText(element, std::string(name));
                return;
            }
        SetText(element, std::to_string(static_cast<std::underlying_type_t<T>>(value)));
    } else {
        static_assert(sizeof(T) == 0, "no XML form for this type: see engine/xml/xml.h");
    }
}

}  // namespace engine::xml::detail
