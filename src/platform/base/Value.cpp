/*
 * Reads a Value as the type its caller wants, or throws a FormatError that says what was found
 * instead. The typed readers end in Expect, after allowing the conversions that lose nothing of
 * the kind asked for. A null reads as an empty list or map, so lookups can be chained.
 */
#include "platform/base/Value.h"

#include "platform/base/FormatError.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

namespace Trunel {
namespace {

// Indexed by m_Data.index(), so the order must match that of the variant's alternatives.
constexpr std::array KindNames{"nothing", "a boolean", "an integer", "a number",
                               "a text",  "a list",    "a map",      "an object"};

} // namespace

template <class T>
const T& Value::Expect(std::string_view kind) const
{
    if (const T* value = std::get_if<T>(&m_Data))
        return *value;
    throw FormatError(fmt::format("Expected {}, found {}.", kind, KindNames[m_Data.index()]));
}

bool Value::AsBool() const
{
    return Expect<bool>("a boolean");
}

std::int64_t Value::AsInt64() const
{
    const double* number = std::get_if<double>(&m_Data);
    // A double of 3.0 reads as 3, while 3.5 goes on to Expect and throws. The upper bound is
    // exclusive because 2^63 is one more than the largest int64. NaN fails the first comparison.
    if (number && *number == std::trunc(*number) && *number >= -0x1p63 && *number < 0x1p63)
        return static_cast<std::int64_t>(*number);
    return Expect<std::int64_t>("an integer");
}

int Value::AsInt() const
{
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value))
        throw FormatError(fmt::format("{} does not fit a 32-bit integer.", value));
    return static_cast<int>(value);
}

double Value::AsDouble() const
{
    // Integers beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(m_Data)) : Expect<double>("a number");
}

float Value::AsFloat() const
{
    const double value = AsDouble();
    // 1e39 throws, but infinities and NaN have float forms and pass.
    if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max())
        throw FormatError(fmt::format("{} does not fit a 32-bit float.", value));
    return static_cast<float>(value);
}

const std::string& Value::AsString() const
{
    return Expect<std::string>("a text");
}

const ValueList& Value::AsList() const
{
    // Static, because a reference to it is returned.
    static const ValueList empty;
    return IsNull() ? empty : Expect<ValueList>("a list");
}

const ValueMap& Value::AsMap() const
{
    static const ValueMap empty;
    return IsNull() ? empty : Expect<ValueMap>("a map");
}

const Value& Value::operator[](std::string_view key) const
{
    // Stands in for a missing key, so value["a"]["b"] is null when "a" is absent.
    static const Value null;
    const Value* value = Find(AsMap(), key);
    return value ? *value : null;
}

std::string Value::ToString() const
{
    if (IsNull())
        return {};
    if (IsBool())
        return AsBool() ? "True" : "False";
    if (IsInteger())
        return fmt::to_string(AsInt64());
    if (IsNumber())
        return fmt::to_string(AsDouble());
    // A list, map or object gives only the name of its kind.
    return IsString() ? AsString() : KindNames[m_Data.index()];
}

bool Value::operator==(const Value& other) const
{
    // The kinds must match too: integer 1 and double 1.0 are unequal.
    return m_Data == other.m_Data;
}

const Value* Find(const ValueMap& map, std::string_view key)
{
    // Searches in order, so the first of several equal keys wins.
    for (const auto& [name, value] : map) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

} // namespace Trunel
