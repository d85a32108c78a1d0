/*
 * Keeps what decides a renderer's place in the drawing order, and the materials it draws with.
 * Layer names are translated through the pipeline in use, and only the id is stored. Materials may
 * be shared until GetOwnMaterial swaps one for a clone.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/base/Strings.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/Roster.h"
#include "platform/engine/scene/Fields.h"

#include <fmt/format.h>

namespace Trunel::Engine {

Renderer::Renderer()
{
    Roster<Renderer>::Join(*this);
}

std::string Renderer::GetSortingLayerName() const
{
    const auto& pipeline = Graphics::GetPipeline();
    return pipeline ? pipeline->GetSortingLayerName(m_SortingLayerId) : "";
}

void Renderer::SetSortingLayerName(std::string_view name)
{
    const auto& pipeline = Graphics::GetPipeline();
    // The name is resolved now, so without a pipeline any name ends up as layer 0.
    m_SortingLayerId = pipeline ? pipeline->GetSortingLayerID(name) : 0;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material)
{
    m_Materials.clear();
    if (material)
        m_Materials.push_back(std::move(material));
}

const std::shared_ptr<Material>& Renderer::GetOwnMaterial(int index)
{
    if (index < 0 || index >= std::ssize(m_Materials) || !m_Materials[index])
        throw std::out_of_range(
            fmt::format("The renderer of \"{}\" has no material {}.", Strings::Excerpt(GetName()), index));
    // Keeps one remembered id for each material slot, since the list may have changed length since
    // the last call.
    m_OwnMaterials.resize(m_Materials.size());
    std::shared_ptr<Material>& material = m_Materials[index];
    // The slot remembers the id of the clone made for it. If another material has been put there
    // since, the ids differ and the next call clones again.
    if (m_OwnMaterials[index] != material->GetInstanceID()) {
        material = material->Clone();
        m_OwnMaterials[index] = material->GetInstanceID();
    }
    return material;
}

void Renderer::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("SortingLayerID", m_SortingLayerId);
    fields("SortingOrder", m_SortingOrder);
    fields("Materials", m_Materials);

    // The short forms, for files.
    std::optional<std::string> layerName;
    std::shared_ptr<Material> material;
    fields("SortingLayer", layerName);
    fields("Material", material);
    // The short forms are applied last, so they win over the full ones, and "Material" replaces
    // the whole list. Left out, they change nothing.
    if (layerName)
        SetSortingLayerName(*layerName);
    if (material)
        SetMaterial(material);
}

} // namespace Trunel::Engine
