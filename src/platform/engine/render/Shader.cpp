/*
 * Keeps one shared shader per kind and hands it out by kind or by name. Find turns a name's
 * position in the table into a kind and passes it on to Get, which makes the instance on first
 * use.
 */
#include "platform/engine/render/Shader.h"

#include "platform/engine/core/Host.h"

#include <algorithm>
#include <array>

namespace Trunel::Engine {
namespace {

// Indexed by the value of ShaderKind, so both lists must keep the same order.
constexpr std::array<std::string_view, 5> ShaderNames{"Sprite", "Opaque", "Additive", "Flash", "Fog"};

struct BuiltInShaders {
    std::array<std::shared_ptr<Shader>, ShaderNames.size()> ByKind;
};

} // namespace

Shader::Shader(ShaderKind kind) : m_Kind(kind)
{
    SetName(std::string(ShaderNames.at(static_cast<std::size_t>(kind))));
}

std::shared_ptr<Shader> Shader::Get(ShaderKind kind)
{
    std::shared_ptr<Shader>& shader = Host::Service<BuiltInShaders>().ByKind.at(static_cast<std::size_t>(kind));
    // A destroyed instance is replaced, so later callers get a fresh one while earlier holders
    // keep theirs.
    if (!shader || shader->IsDestroyed())
        shader = std::make_shared<Shader>(kind);
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    const auto* found = std::ranges::find(ShaderNames, name);
    return found == ShaderNames.end() ? nullptr : Get(static_cast<ShaderKind>(found - ShaderNames.begin()));
}

} // namespace Trunel::Engine
