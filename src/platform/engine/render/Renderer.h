#pragma once

#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Behaviour.h"

namespace Trunel::Engine {

class Painter;

/// Base of everything that cameras see. Opaque renderers are drawn first; beyond that the order is by sorting layer,
/// then by order within the layer, then from far to near, then oldest first.
class Renderer : public Behaviour {
public:
    /// Layers are drawn in the order of their ids; that of "Default" is 0. PipelineSettings names them.
    int GetSortingLayerID() const { return m_SortingLayerId; }
    void SetSortingLayerID(int id) { m_SortingLayerId = id; }
    std::string GetSortingLayerName() const;
    /// An unknown name selects the default layer.
    void SetSortingLayerName(std::string_view name);
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// The first material, which other renderers may share. Null when there is none.
    std::shared_ptr<Material> GetMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front(); }
    /// Makes it the only material; null leaves none.
    void SetMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetMaterials() const { return m_Materials; }
    /// A material that can be changed without affecting other renderers: the first call replaces it by a copy.
    /// Throws std::out_of_range when there is no such material.
    const std::shared_ptr<Material>& GetOwnMaterial(int index = 0);

    /// Lists "SortingLayer", "SortingOrder", and "Material" or "Materials".
    void Describe(Fields& fields) override;

    /// The painter's coordinates are those of the scene object. Without a window this is called only when someone
    /// asks for pixels, so nothing else may depend on it.
    virtual void Draw(Painter& painter) = 0;
    /// True for a renderer that wants the painter in world coordinates instead.
    virtual bool IsInWorldSpace() const { return false; }

protected:
    Renderer();

private:
    int m_SortingLayerId = 0;
    int m_SortingOrder = 0;
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::vector<InstanceId> m_OwnMaterials;
};

} // namespace Trunel::Engine
