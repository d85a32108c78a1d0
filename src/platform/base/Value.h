#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Trunel {

class Value;
using ValueList = std::vector<Value>;
/// Keeps its entries in the order in which they were added.
using ValueMap = std::vector<std::pair<std::string, Value>>;

/// Any value: what a JSON document is made of, and what passes between C++ and scripts without a fixed type.
/// Besides plain data it can box any copyable C++ value, such as a Lua reference.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Value(T value) : m_Data(value)
    {
    }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T value) : m_Data(static_cast<std::int64_t>(value))
    {
    }
    Value(double value) : m_Data(value) {}
    Value(std::string value) : m_Data(std::move(value)) {}
    Value(std::string_view value) : m_Data(std::string(value)) {}
    Value(const char* value) : m_Data(std::string(value)) {}
    Value(ValueList value) : m_Data(std::move(value)) {}
    Value(ValueMap value) : m_Data(std::move(value)) {}

    template <class T>
    static Value Box(T content)
    {
        Value value;
        value.m_Data = Boxed{std::any(std::move(content))};
        return value;
    }

    /// The boxed value when it is exactly a T, else null.
    template <class T>
    const T* Unbox() const
    {
        const Boxed* boxed = std::get_if<Boxed>(&m_Data);
        return boxed ? std::any_cast<T>(&boxed->Content) : nullptr;
    }

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsBool() const { return Is<bool>(); }
    bool IsInteger() const { return Is<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Is<double>(); }
    bool IsString() const { return Is<std::string>(); }
    bool IsList() const { return Is<ValueList>(); }
    bool IsMap() const { return Is<ValueMap>(); }
    bool IsBoxed() const { return Is<Boxed>(); }

    // Each throws FormatError for a value of another kind, or a number that does not fit.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    /// Null reads as empty, so that a document may leave out an empty list or map.
    const ValueList& AsList() const;
    const ValueMap& AsMap() const;

    // The same, with what null stands for.
    bool AsBool(bool fallback) const { return IsNull() ? fallback : AsBool(); }
    int AsInt(int fallback) const { return IsNull() ? fallback : AsInt(); }
    float AsFloat(float fallback) const { return IsNull() ? fallback : AsFloat(); }
    std::string AsString(std::string_view fallback) const { return IsNull() ? std::string(fallback) : AsString(); }

    /// An entry of a map; null when there is none.
    const Value& operator[](std::string_view key) const;

    /// Null is the empty text, and the booleans are "True" and "False".
    std::string ToString() const;

    /// Boxed values equal nothing.
    bool operator==(const Value& other) const;

private:
    struct Boxed {
        std::any Content;
        bool operator==(const Boxed&) const { return false; }
    };

    template <class T>
    bool Is() const
    {
        return std::holds_alternative<T>(m_Data);
    }

    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList, ValueMap, Boxed> m_Data;
};

/// What the caller of an asynchronous request gets back, untouched, with the answer. It may hold a Lua reference,
/// so it stays on the main thread.
using UserData = Value;

/// Null when there is no such key.
const Value* Find(const ValueMap& map, std::string_view key);

} // namespace Trunel
