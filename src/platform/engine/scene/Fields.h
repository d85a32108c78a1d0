#pragma once

#include "platform/base/FormatError.h"
#include "platform/base/Math.h"
#include "platform/base/Value.h"
#include "platform/engine/asset/Asset.h"
#include "platform/engine/core/Handle.h"

#include <functional>
#include <optional>

namespace Trunel::Engine {

/// Finds the asset that a file names by its path. Null when there is none.
using AssetResolver = std::function<std::shared_ptr<Asset>(const std::string& path)>;

/// What the references among the fields stand for while they are loaded.
struct FieldLinks {
    /// Turns a file's path, or the handle of a clone's original, into the object of that type.
    std::function<Object*(const Value& reference, const Type& type)> FindObject;
    AssetResolver FindAsset;
};

/// Walks the field list of a component, either copying the fields out or filling them in:
///
///     void Describe(Fields& fields) override { fields("Speed", m_Speed); fields("Target", m_Target); }
///
/// A field is a boolean, number, enumeration, text, vector, rotation, colour or rectangle; a Handle, which a file
/// gives as a path from the component's own object; a shared asset, given by its asset path; a struct with a Describe
/// of its own; or a std::vector or std::optional of these. A field that a file leaves out keeps its value.
class Fields {
public:
    template <class Described>
    static Value Save(Described& source)
    {
        Fields fields(nullptr, {});
        source.Describe(fields);
        return std::move(fields.m_Saved);
    }

    /// Throws FormatError, naming the field, for a value that does not fit or a name that is not listed.
    template <class Described>
    static void Load(Described& target, const Value& values, const FieldLinks& links = {})
    {
        Fields fields(&values.AsMap(), links);
        target.Describe(fields);
        fields.RefuseUnlisted();
    }

    bool IsLoading() const { return m_Loaded != nullptr; }

    template <class T>
    void operator()(std::string_view name, T& field)
    {
        if (!IsLoading()) {
            m_Saved.emplace_back(name, Encode(field));
        } else if (const Value* value = Find(*m_Loaded, name)) {
            m_Listed.emplace_back(name);
            try {
                Decode(*value, field);
            } catch (const FormatError& error) {
                throw FormatError(std::string(name) + ": " + error.what());
            }
        }
    }

private:
    Fields(const ValueMap* loaded, const FieldLinks& links) : m_Loaded(loaded), m_Links(links) {}
    void RefuseUnlisted() const;

    template <class T>
    static constexpr bool HasFieldList = requires(T& value, Fields& fields) { value.Describe(fields); };

    // A clone's fields never see a file, so they travel boxed, exactly as they are. Only what may hold a handle is
    // taken apart.
    template <class T>
    static Value Encode(T& field)
    {
        if constexpr (HasFieldList<T>)
            return Save(field);
        else
            return Value::Box(field);
    }
    template <class T>
    static Value Encode(Handle<T>& field)
    {
        return Value::Box(Handle<Object>(field));
    }
    template <class T>
    static Value Encode(std::optional<T>& field)
    {
        return field ? Encode(*field) : Value();
    }
    template <class T>
    static Value Encode(std::vector<T>& field)
    {
        ValueList list;
        for (T& element : field)
            list.push_back(Encode(element));
        return list;
    }

    template <class T>
    void Decode(const Value& value, T& field) const
    {
        if constexpr (HasFieldList<T>)
            Load(field, value, m_Links);
        else if (const T* boxed = value.Unbox<T>())
            field = *boxed;
        else
            Parse(value, field);
    }
    template <class T>
    void Decode(const Value& value, Handle<T>& field) const
    {
        field = static_cast<T*>(FindObject(value, TypeOf<T>()));
    }
    template <class T>
    void Decode(const Value& value, std::optional<T>& field) const
    {
        if (value.IsNull())
            field.reset();
        else
            Decode(value, field.emplace());
    }
    template <class T>
    void Decode(const Value& value, std::vector<T>& field) const
    {
        field.clear();
        for (const Value& element : value.AsList())
            Decode(element, field.emplace_back());
    }

    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    static void Parse(const Value& value, T& field)
    {
        field = static_cast<T>(value.AsInt64());
    }
    template <std::derived_from<Asset> T>
    void Parse(const Value& value, std::shared_ptr<T>& field) const
    {
        field = std::static_pointer_cast<T>(FindAsset(value, TypeOf<T>()));
    }
    static void Parse(const Value& value, bool& field) { field = value.AsBool(); }
    static void Parse(const Value& value, int& field) { field = value.AsInt(); }
    static void Parse(const Value& value, float& field) { field = value.AsFloat(); }
    static void Parse(const Value& value, std::string& field) { field = value.AsString(); }
    static void Parse(const Value& value, Vector2& field);
    static void Parse(const Value& value, Vector2Int& field);
    static void Parse(const Value& value, Vector3& field);
    static void Parse(const Value& value, Vector4& field);
    /// Three Euler angles, or x, y, z and w.
    static void Parse(const Value& value, Quaternion& field);
    /// r, g, b and optionally a, from 0 to 1.
    static void Parse(const Value& value, Color& field);
    static void Parse(const Value& value, Rect& field);

    Object* FindObject(const Value& reference, const Type& type) const;
    std::shared_ptr<Asset> FindAsset(const Value& reference, const Type& type) const;

    const ValueMap* m_Loaded;
    FieldLinks m_Links;
    std::vector<std::string> m_Listed;
    ValueMap m_Saved;
};

} // namespace Trunel::Engine
