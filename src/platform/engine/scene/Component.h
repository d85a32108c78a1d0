#pragma once

#include "platform/engine/core/Handle.h"
#include "platform/engine/core/Type.h"

namespace Trunel::Engine {

class Fields;
class SceneObject;
class Transform;

/// A part of a scene object, which owns it. It has no scene object yet while its constructor runs.
class Component : public Object {
public:
    SceneObject& GetSceneObject() const { return *m_SceneObject; }
    Transform& GetTransform() const;
    const Type& GetType() const { return *m_Type; }

    /// A component goes by the name of its scene object.
    const std::string& GetName() const override;
    void SetName(std::string name) override;

    /// Lists the component's settings. The one list serves both loading and cloning.
    virtual void Describe(Fields&) {}

protected:
    Component() = default;
    void Dispose() override;

private:
    friend class SceneObject;

    /// The scene object may have become active or inactive.
    virtual void RefreshActivity() {}

    SceneObject* m_SceneObject = nullptr;
    const Type* m_Type = nullptr;
};

} // namespace Trunel::Engine
