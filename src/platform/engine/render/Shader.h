#pragma once

#include "platform/engine/asset/Asset.h"

#include <string_view>

namespace Trunel::Engine {

/// Each multiplies the main texture by the vertex colour and the material's "_Color".
enum class ShaderKind {
    /// Blends by alpha.
    Sprite,
    /// Ignores alpha. There is no depth buffer: opaque things are drawn before all others, so this suits the ground.
    Opaque,
    /// Adds its light to what is behind it.
    Additive,
    /// Like Sprite, and turns white as the material's "_Whiteness" goes from 0 to 1.
    Flash,
    /// Plain "_Color", which the red channel of the main texture clears away.
    Fog,
};

/// One of the fixed ways to draw. Its name is that of its kind.
class Shader final : public Asset {
public:
    explicit Shader(ShaderKind kind);

    /// The engine's own instance.
    static std::shared_ptr<Shader> Get(ShaderKind kind);
    /// Null for an unknown name.
    static std::shared_ptr<Shader> Find(std::string_view name);

    ShaderKind GetKind() const { return m_Kind; }

private:
    ShaderKind m_Kind;
};

} // namespace Trunel::Engine
