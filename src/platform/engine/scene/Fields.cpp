/*
 * Turns loaded values into typed fields and reports what does not fit as a FormatError. The Parse
 * overloads for vectors, rotations, colours and rectangles share ParseNumbers, while references go
 * through the resolvers in m_Links.
 */
#include "platform/engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace Trunel::Engine {
namespace {

// `count` may be at most 4. Slots past it are not filled, so callers read no further than they
// asked.
Vector4 ParseNumbers(const Value& value, std::size_t count)
{
    const ValueList& list = value.AsList();
    if (list.size() != count)
        throw FormatError(fmt::format("Expected {} numbers, found {}.", count, list.size()));
    Vector4 numbers;
    for (std::size_t i = 0; i < count; ++i)
        numbers[static_cast<int>(i)] = list[i].AsFloat();
    return numbers;
}

} // namespace

void Fields::RefuseUnlisted() const
{
    // Makes sense only after Describe has run, since m_Listed gathers the names it asked for and
    // found.
    for (const auto& [name, value] : *m_Loaded) {
        if (std::ranges::find(m_Listed, name) == m_Listed.end())
            throw FormatError(fmt::format("There is no field \"{}\".", name));
    }
}

void Fields::Parse(const Value& value, Vector2& field)
{
    field = ParseNumbers(value, 2);
}

void Fields::Parse(const Value& value, Vector2Int& field)
{
    const Vector4 numbers = ParseNumbers(value, 2);
    field = {Math::RoundToInt(numbers.x), Math::RoundToInt(numbers.y)};
}

void Fields::Parse(const Value& value, Vector3& field)
{
    field = ParseNumbers(value, 3);
}

void Fields::Parse(const Value& value, Vector4& field)
{
    field = ParseNumbers(value, 4);
}

void Fields::Parse(const Value& value, Quaternion& field)
{
    // Any length but 4 is taken as Euler angles, so five numbers fail with "Expected 3 numbers,
    // found 5." The constructor below takes w first, though the list has it last.
    const bool isEuler = value.AsList().size() != 4;
    const Vector4 numbers = ParseNumbers(value, isEuler ? 3 : 4);
    field = isEuler ? Math::FromEuler(numbers) : Quaternion(numbers.w, numbers.x, numbers.y, numbers.z);
}

void Fields::Parse(const Value& value, Color& field)
{
    const bool isOpaque = value.AsList().size() == 3;
    const Vector4 numbers = ParseNumbers(value, isOpaque ? 3 : 4);
    field = {numbers.x, numbers.y, numbers.z, isOpaque ? 1 : numbers.w};
}

void Fields::Parse(const Value& value, Rect& field)
{
    const Vector4 numbers = ParseNumbers(value, 4);
    field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Object* Fields::FindObject(const Value& reference, const Type& type) const
{
    // Comes before the check for a resolver, so that an empty reference loads even where objects
    // cannot be named.
    if (reference.IsNull())
        return nullptr;
    if (!m_Links.FindObject)
        throw FormatError("A scene object cannot be named here.");
    return m_Links.FindObject(reference, type);
}

std::shared_ptr<Asset> Fields::FindAsset(const Value& reference, const Type& type) const
{
    // A missing asset leaves a hole, as when its archive could not be downloaded. One of another kind is a mistake.
    std::shared_ptr<Asset> asset =
        reference.IsNull() || !m_Links.FindAsset ? nullptr : m_Links.FindAsset(reference.AsString());
    if (asset && !type.IsInstance(*asset))
        throw FormatError(fmt::format("{} is not a {}.", reference.AsString(), type.GetName()));
    return asset;
}

} // namespace Trunel::Engine
