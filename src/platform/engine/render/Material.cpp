/*
 * Keeps property values by name: the first write creates an entry, while reading an unset name
 * adds none.
 */
#include "platform/engine/render/Material.h"

namespace Trunel::Engine {

std::shared_ptr<Material> Material::Clone() const
{
    auto clone = std::make_shared<Material>(m_Shader);
    clone->SetName(GetName());
    // Copies the values, but the textures they point to are shared with the original.
    clone->m_Properties = m_Properties;
    return clone;
}

void Material::SetShader(std::shared_ptr<Shader> shader)
{
    m_Shader = shader ? std::move(shader) : Shader::Get(ShaderKind::Sprite);
}

const Material::Property& Material::Read(std::string_view name) const
{
    static const Property unset;
    const auto found = m_Properties.find(name);
    return found == m_Properties.end() ? unset : found->second;
}

// Other values of a new entry keep their defaults, so setting only a colour leaves the number at
// 0.
Material::Property& Material::Edit(std::string_view name)
{
    const auto found = m_Properties.find(name);
    return found == m_Properties.end() ? m_Properties[std::string(name)] : found->second;
}

} // namespace Trunel::Engine
