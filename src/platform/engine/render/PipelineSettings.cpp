/*
 * Translates sorting layer names to ids and back, and makes render features by name from the
 * factories registered with the host's RenderFeatures service. Ids count from the position of
 * "Default", so both translations rely on SetSortingLayers refusing a list without it.
 */
#include "platform/engine/render/PipelineSettings.h"

#include "platform/base/FormatError.h"
#include "platform/engine/core/Host.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Trunel::Engine {
namespace {

constexpr std::string_view DefaultSortingLayer = "Default";

} // namespace

std::shared_ptr<RenderFeature> RenderFeatures::Make(std::string_view name)
{
    const StringMap<Factory>& factories = Host::Service<RenderFeatures>().m_Factories;
    const auto found = factories.find(name);
    if (found == factories.end())
        throw FormatError(fmt::format("There is no render feature \"{}\".", name));
    return found->second();
}

void RenderFeatures::Add(const std::string& name, Factory make)
{
    // Registering a name again replaces its factory.
    Host::Service<RenderFeatures>().m_Factories[name] = make;
}

int PipelineSettings::GetSortingLayerID(std::string_view name) const
{
    const int index = IndexOfLayer(name);
    // IndexOfLayer gives the list's size for an unknown name. With the initial layers "UI" is at 3
    // and "Default" at 1, so its id is 2; "Background" gets -1.
    return index == std::ssize(m_SortingLayers) ? 0 : index - IndexOfLayer(DefaultSortingLayer);
}

std::string PipelineSettings::GetSortingLayerName(int id) const
{
    // The sum is taken in 64 bits because an id near the largest int would overflow.
    const std::int64_t index = std::int64_t{id} + IndexOfLayer(DefaultSortingLayer);
    return index >= 0 && index < std::ssize(m_SortingLayers) ? m_SortingLayers[index] : "";
}

void PipelineSettings::SetSortingLayers(std::vector<std::string> names)
{
    if (std::ranges::find(names, DefaultSortingLayer) == names.end())
        throw std::invalid_argument("The sorting layers must include \"Default\".");
    m_SortingLayers = std::move(names);
}

void PipelineSettings::AddFeature(std::shared_ptr<RenderFeature> feature)
{
    // A feature whose Create throws does not join the list.
    feature->Create();
    m_Features.push_back(std::move(feature));
}

int PipelineSettings::IndexOfLayer(std::string_view name) const
{
    return static_cast<int>(std::ranges::find(m_SortingLayers, name) - m_SortingLayers.begin());
}

} // namespace Trunel::Engine
