// What kind of XML value a C++ type is, and the element name its items take in an array.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/vector.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::xml {

// A list the record's constructor may already fill: items read from XML are appended to it.
// A plain std::vector is an array: what is read replaces it.
template <typename T>
struct List : std::vector<T> {
    using std::vector<T>::vector;
};

template <typename E>
using EnumName = std::pair<E, std::string_view>;

namespace detail {

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type { using Item = T; };
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type { using Item = T; };
template <typename T> struct IsList : std::false_type {};
template <typename T> struct IsList<List<T>> : std::true_type { using Item = T; };
template <typename T> struct IsStdArray : std::false_type {};
template <typename T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type { using Item = T; };

// Only ever named in unevaluated contexts, to ask whether a type lists its fields.
struct AnyVisitor {
    template <typename F>
    void operator()(const char*, F&) {}
};

}  // namespace detail

template <typename T> inline constexpr bool kIsOptional = detail::IsOptional<T>::value;
template <typename T> inline constexpr bool kIsArray = detail::IsVector<T>::value;
template <typename T> inline constexpr bool kIsList = detail::IsList<T>::value;
template <typename T> inline constexpr bool kIsFixedArray = detail::IsStdArray<T>::value;
template <typename T> inline constexpr bool kIsSequence = kIsArray<T> || kIsList<T> || kIsFixedArray<T>;

template <typename T>
concept Record = requires(T& record, detail::AnyVisitor& v) {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
    record.Visit(v);
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { XmlEnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <typename T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// A record's element name: kXmlName if it has one, else the last part of kTypeName
// ("Progress+Levels+Retention" -> "Retention", "Game.Nodes.Ground" -> "Ground").
template <Record T>
std::string_view RecordXmlName() {
    if constexpr (requires { T::kXmlName; }) {
        return T::kXmlName;
    } else {
        std::string_view full = T::kTypeName;
        const auto cut = full.find_last_of("+.");
        return cut == std::string_view::npos ? full : full.substr(cut + 1);
    }
}

template <Integer T>
constexpr std::string_view IntegerXmlName() {
    if constexpr (std::is_same_v<T, std::uint8_t>) return "unsignedByte";
    else if constexpr (std::is_same_v<T, std::int8_t>) return "byte";
    else if constexpr (std::is_same_v<T, std::int16_t>) return "short";
    else if constexpr (std::is_same_v<T, std::uint16_t>) return "unsignedShort";
    else if constexpr (std::is_same_v<T, std::int32_t>) return "int";
    else if constexpr (std::is_same_v<T, std::uint32_t>) return "unsignedInt";
    else if constexpr (std::is_signed_v<T>) return "long";
    else return "unsignedLong";
}

// The element name of T as an array item (and as a document root).
template <typename T>
std::string ItemName() {
    if constexpr (kIsOptional<T>) {
        return ItemName<typename detail::IsOptional<T>::Item>();
    } else if constexpr (kIsArray<T> || kIsList<T> || kIsFixedArray<T>) {
        std::string item = ItemName<typename T::value_type>();
        item[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])));
        return "ArrayOf" + item;
    } else if constexpr (std::is_same_v<T, bool>) {
        return "boolean";
    } else if constexpr (Integer<T>) {
        return std::string(IntegerXmlName<T>());
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, double>) {
        return "double";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return "dateTime";
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return "Vector2";
    } else if constexpr (Record<T>) {
        return std::string(RecordXmlName<T>());
    } else if constexpr (NamedEnum<T>) {
        static_assert(requires(T e) { XmlEnumTypeName(e); },
                      "an enumeration stored in an array needs XmlEnumTypeName(E) naming its items");
        return std::string(XmlEnumTypeName(T{}));
    } else {
        static_assert(sizeof(T) == 0, "no XML form for this type: see engine/xml/xml.h");
    }
}

}  // namespace engine::xml
