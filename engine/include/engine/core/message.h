// Named messages ("Wound", "AddDamage"...) delivered to an object and its parents.
// Names are hashed once at compile time; payloads travel as typed pointers.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct MessageId {
    std::uint32_t hash = 0;
    const char* name = "";

    constexpr MessageId() = default;
    constexpr explicit MessageId(const char* n) : hash(Hash(n)), name(n) {}
    constexpr bool operator==(const MessageId& o) const { return hash == o.hash; }

    static constexpr std::uint32_t Hash(std::string_view s) {
        std::uint32_t h = 2166136261u;
        for (char c : s) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
        return h;
    }
};

class MessageArg {
public:
    MessageArg() = default;

    template <typename T>
    static MessageArg Of(const T& value) {
        MessageArg a;
        a.data_ = &value;
        a.type_ = TypeTag<T>();
        return a;
    }
    // The payload if it is a T, else null.
    template <typename T>
    const T* As() const {
        return type_ == TypeTag<T>() ? static_cast<const T*>(data_) : nullptr;
    }
    bool Empty() const { return data_ == nullptr; }

private:
    template <typename T>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }
    const void* data_ = nullptr;
    const void* type_ = nullptr;
};

}  // namespace engine
