#pragma once

#include "platform/engine/core/Handle.h"
#include "platform/engine/render/Renderer.h"

namespace Trunel {

/// Sorts the mesh renderer of its object, if there is one.
class MeshRendererSorting final : public Engine::Behaviour {
public:
    void SetLayer(std::string_view layerName);
    void SetSortingOrder(int sortingOrder);
};

/// Scrolls the main texture of one material of its object's renderer, which gets its own copy of that material.
class UVscroll final : public Engine::Behaviour {
public:
    int MaterialId = 0;
    /// In widths and heights of the texture a second.
    float ScrollSpeedX = 0.5F;
    float ScrollSpeedY = 0.5F;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Engine::Handle<Engine::Renderer> m_Renderer;
};

} // namespace Trunel
