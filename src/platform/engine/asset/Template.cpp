/*
 * Builds the described object in the dormant scene and keeps a handle to it as the original for
 * cloning. The template owns that root: both its destructor and Dispose destroy it.
 */
#include "platform/engine/asset/Template.h"

#include "platform/engine/asset/AssetFormats.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"

namespace Trunel::Engine {

// BuildObjects takes a list of roots, so the one description is wrapped in a list and the first
// result is kept.
Template::Template(const Value& description, const AssetResolver& findAsset)
    : m_Root(BuildObjects({description}, Scenes::GetDormant(), findAsset).front())
{
}

Template::~Template()
{
    DestroyImmediate(GetRoot());
}

void Template::RegisterFormat()
{
    AssetFormats::RegisterDocument(Extension, [](const Value& description, const AssetResolver& findAsset) {
        return std::make_shared<Template>(description, findAsset);
    });
}

void Template::SetName(std::string name)
{
    if (m_Root && m_Root->GetName().empty())
        m_Root->SetName(name);
    Asset::SetName(std::move(name));
}

SceneObject& Template::Instantiate(Transform* parent) const
{
    return Engine::Instantiate(*m_Root, parent);
}

void Template::Dispose()
{
    DestroyImmediate(GetRoot());
}

} // namespace Trunel::Engine
