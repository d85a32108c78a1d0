/*
 * Shares materials by reference count. Both loads go through AddRef, which finds or makes the
 * entry and counts the caller; unloading only lowers the count, and entries leave the map in
 * CheckRecycleMaterial, run by the timer in Update or called directly. Callers must pair each load
 * with one unload under the same source name and key.
 */
#include "resource/MaterialManager.h"

#include "kernel/log/Log.h"

namespace Trunel {
namespace {

std::string ComposeMaterialKey(const Engine::Asset& source, std::string_view key)
{
    // Source "Fire" with key "42" gives "Fire|42". Only the source's name counts, so a shader and
    // a material both named Fire share one entry.
    return TextUtil::Format("{0}|{1}", source.GetName(), key);
}

} // namespace

template <class Create>
std::shared_ptr<Engine::Material> MaterialManager::AddRef(const Engine::Asset& source, std::string_view key,
                                                          Create create)
{
    SharedMaterial& shared = m_SharedMaterials[ComposeMaterialKey(source, key)];
    if (!shared.Material)
        shared.Material = create();
    ++shared.RefCnt;
    return shared.Material;
}

std::shared_ptr<Engine::Material> MaterialManager::LoadSharedMaterial(Engine::Shader& shader, std::string_view key)
{
    return AddRef(shader, key, [&] { return std::make_shared<Engine::Material>(Engine::Share(shader)); });
}

std::shared_ptr<Engine::Material> MaterialManager::LoadSharedMaterial(const Engine::Material& material,
                                                                      std::string_view key)
{
    return AddRef(material, key, [&] { return material.Clone(); });
}

void MaterialManager::UnloadSharedMaterial(const Engine::Asset& source, std::string_view key)
{
    const std::string composedKey = ComposeMaterialKey(source, key);
    const auto found = m_SharedMaterials.find(composedKey);
    if (found == m_SharedMaterials.end())
        Log::Warning("[Trunel] Unload Shared Material Error: {0} not in Cache!", composedKey);
    else if (found->second.RefCnt <= 0)
        Log::Warning("[Trunel] Unload Shared Material Error: {0} Reference Count <= 0!", composedKey);
    else
        --found->second.RefCnt;
}

void MaterialManager::Update(float elapseSeconds)
{
    if (m_RecycleTimer.Advance(elapseSeconds))
        CheckRecycleMaterial();
}

void MaterialManager::CheckRecycleMaterial()
{
    std::erase_if(m_SharedMaterials, [](const auto& entry) {
        const bool isUnused = entry.second.RefCnt <= 0;
        // Goes by the count alone: at 0 the material is destroyed even if a caller has kept its
        // pointer.
        if (isUnused)
            Engine::DestroyImmediate(entry.second.Material.get());
        return isUnused;
    });
}

} // namespace Trunel
