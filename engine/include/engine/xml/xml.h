// Records to XML text and back, in the form of .NET's XmlSerializer: XML declaration, a root
// named after the record (ArrayOf<Item> for an array) declaring the xsi and xsd prefixes,
// two-space indent, one element per field in declaration order.
//
// A record lists its fields once; that list drives reading, writing and (through the member
// initializers) the defaults:
//
//     struct Retention {
//         static constexpr std::string_view kTypeName = "Progress+Levels+Retention";
//         std::string day;
//         template <class V> void Visit(V& v) { v("day", day); }
//     };
//
// kTypeName is the full type name (enclosing types joined by "+", namespaces by "."); the
// element name is its last part, unless the record also sets kXmlName.
//
// Field types:
//   bool, int and the other fixed-width integers (std::uint8_t is a byte), float, double,
//   std::string, engine::DateTime (xsd:dateTime, UTC), engine::Vec2 (children x and y),
//   enumerations, nested records, and sequences of any of these:
//   - std::vector<T>: an array; what is read replaces it.
//   - engine::xml::List<T>: a list; what is read is appended to what the constructor put in.
//   - std::array<T, N>: always N items; missing items keep their defaults, extra ones are dropped.
//   std::optional<T> is the one idiom for "may hold no object": an absent field is left out,
//   an absent item is written <Item xsi:nil="true" /> and reads back as absent.
//
// An enumeration is written by name from a table found next to it:
//
//     enum class Kind { gun, launcher };
//     inline constexpr engine::xml::EnumName<Kind> kKindNames[] = {{Kind::gun, "gun"}, {Kind::launcher, "launcher"}};
//     constexpr std::span<const engine::xml::EnumName<Kind>> XmlEnumNames(Kind) { return kKindNames; }
//     constexpr std::string_view XmlEnumTypeName(Kind) { return "Kind"; }  // only for arrays of Kind
//
// Reading builds the record with its constructor, then applies the elements present; elements
// that match no field are ignored.
#pragma once

#include "engine/xml/xml_reader.h"
#include "engine/xml/xml_traits.h"
#include "engine/xml/xml_writer.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace engine::xml {

namespace detail {
pugi::xml_node BeginDocument(pugi::xml_document& document, const std::string& rootName);
std::string DocumentText(const pugi::xml_document& document);
// Parses the text; on failure returns no element and sets the reason.
pugi::xml_node ParseDocument(pugi::xml_document& document, std::string_view text, const std::string& rootName,
                             std::string& error);
}  // namespace detail

template <typename T>
std::string Serialize(const T& value) {
    static_assert(!kIsOptional<T>, "serialize the value itself");
    pugi::xml_document document;
    detail::WriteValue(detail::BeginDocument(document, ItemName<T>()), value);
    return detail::DocumentText(document);
}

// False when the text is not well-formed XML, has another root, or holds a value that does not
// read as its field's type; `out` is then left as it was and `error` (if given) tells why.
template <typename T>
bool Deserialize(std::string_view text, T& out, std::string* error = nullptr) {
    static_assert(!kIsOptional<T>, "deserialize into the value itself");
    pugi::xml_document document;
    detail::ReadState state;
    pugi::xml_node root = detail::ParseDocument(document, text, ItemName<T>(), state.error);
    if (!root) {
        if (error) *error = state.error;
        return false;
    }
    T value{};
    detail::ReadFresh(root, value, state);
    if (state.failed()) {
        if (error) *error = state.error;
        return false;
    }
    out = std::move(value);
    return true;
}

}  // namespace engine::xml
