#pragma once

#include "platform/engine/render/Renderer.h"

namespace Trunel {

/// Lets a decoration decide what it means to be out of view, and do work only while it is not.
class Map2DDecorateComponentBase : public Engine::Behaviour {
public:
    bool IsDecorateEnabled() const { return m_IsDecorateEnabled; }
    void SetDecorateEnabled(bool isEnabled);

protected:
    virtual void OnSetDecorateEnabled(bool isEnabled) = 0;
    virtual void OnDecorateUpdate() = 0;

private:
    void OnFrame() override;

    bool m_IsDecorateEnabled = true;
};

/// For a decoration of several renderers: switches all that were active when it was made.
class Map2DDecorateComponent : public Map2DDecorateComponentBase {
protected:
    void OnCreate() override;
    void OnSetDecorateEnabled(bool isEnabled) override;
    void OnDecorateUpdate() override {}

private:
    std::vector<Engine::Handle<Engine::Renderer>> m_Renderers;
};

/// The footprint that a decoration was drawn with, for the tools that make maps.
class Map2DDecorateCollider : public Engine::Behaviour {
public:
    Vector2 GetPivotOffset() const { return m_PivotOffset; }
    Vector2 GetSize() const { return m_Size; }
    void Describe(Engine::Fields& fields) override;

private:
    Vector2 m_PivotOffset;
    Vector2 m_Size;
};

} // namespace Trunel
