#pragma once

#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {

/// A scene object that is never active itself, and is there to be cloned. Its file (".template") is the description
/// of one object, as BuildObjects takes it.
class Template final : public Asset {
public:
    static constexpr std::string_view Extension = ".template";

    /// Throws FormatError.
    Template(const Value& description, const AssetResolver& findAsset = nullptr);
    ~Template() override;

    static void RegisterFormat();

    /// Null once the template, or that object, has been destroyed.
    SceneObject* GetRoot() const { return m_Root.Get(); }
    Object* AsObject() override { return GetRoot(); }
    /// A root without a name of its own takes this one too.
    void SetName(std::string name) override;

    /// A clone at the root of the active scene, or under `parent`. Throws std::logic_error without a root.
    SceneObject& Instantiate(Transform* parent = nullptr) const;

private:
    void Dispose() override;

    Handle<SceneObject> m_Root;
};

} // namespace Trunel::Engine
