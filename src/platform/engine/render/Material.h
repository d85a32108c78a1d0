#pragma once

#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Texture.h"

#include <map>

namespace Trunel::Engine {

/// A shader and the values of its properties. A property that was never set reads as null, white or zero.
class Material final : public Asset {
public:
    static constexpr std::string_view MainTextureProperty = "_MainTex";
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view WhitenessProperty = "_Whiteness";

    /// Null stands for the Sprite shader, here and in SetShader.
    explicit Material(std::shared_ptr<Shader> shader = nullptr) { SetShader(std::move(shader)); }
    /// A new material with the same name, shader and properties.
    std::shared_ptr<Material> Clone() const;

    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }
    void SetShader(std::shared_ptr<Shader> shader);

    /// Whether the property has been given a value.
    bool HasProperty(std::string_view name) const { return m_Properties.contains(name); }

    std::shared_ptr<Texture> GetMainTexture() const { return GetTexture(MainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureProperty, std::move(texture)); }

    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return Read(name).Map; }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Edit(name).Map = std::move(texture); }
    /// Added to the texture coordinates.
    Vector2 GetTextureOffset(std::string_view name) const { return Read(name).Offset; }
    void SetTextureOffset(std::string_view name, Vector2 offset) { Edit(name).Offset = offset; }
    Color GetColor(std::string_view name) const { return Read(name).Tint; }
    void SetColor(std::string_view name, Color color) { Edit(name).Tint = color; }
    float GetFloat(std::string_view name) const { return Read(name).Number; }
    void SetFloat(std::string_view name, float value) { Edit(name).Number = value; }

private:
    struct Property {
        std::shared_ptr<Texture> Map;
        Vector2 Offset{0};
        Color Tint;
        float Number = 0;
    };

    const Property& Read(std::string_view name) const;
    Property& Edit(std::string_view name);
    void Dispose() override { m_Properties.clear(); }

    std::shared_ptr<Shader> m_Shader;
    std::map<std::string, Property, std::less<>> m_Properties;
};

} // namespace Trunel::Engine
