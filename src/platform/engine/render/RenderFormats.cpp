/*
 * Tells AssetFormats how to turn each file extension into an asset. Images and fonts are built
 * from the file's bytes. The other formats each have a small struct: Describe names the fields,
 * Fields::Load fills them from the document, and Create then builds the asset. What loading does
 * not set keeps the struct's initial value, so those values are the defaults of the format.
 */
#include "platform/engine/render/RenderFormats.h"

#include "platform/engine/asset/AssetFormats.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/PipelineSettings.h"
#include "platform/engine/render/Sprite.h"

#include <fmt/format.h>

namespace Trunel::Engine {
namespace {

ShaderKind ShaderKindNamed(const std::string& name)
{
    // An unknown name fails the load instead of falling back to some default shader.
    if (const auto shader = Shader::Find(name))
        return shader->GetKind();
    throw FormatError(fmt::format("There is no shader \"{}\".", name));
}

Texture2D& RequireTexture(const std::shared_ptr<Texture2D>& texture)
{
    // Loading can leave the pointer null, so Create goes through this check before it uses the
    // texture.
    if (!texture)
        throw FormatError("The texture is missing.");
    return *texture;
}

// Builds a new texture from the image of another one, so that the filter and wrap modes are set on
// the new texture and not on the source.
struct TextureFile {
    std::shared_ptr<Texture2D> Source;
    bool IsSmooth = true;
    bool Repeats = false;

    void Describe(Fields& fields)
    {
        fields("Image", Source);
        fields("Smooth", IsSmooth);
        fields("Repeat", Repeats);
    }

    std::shared_ptr<Asset> Create() const
    {
        auto texture = std::make_shared<Texture2D>(RequireTexture(Source).GetImage());
        texture->SetFilterMode(IsSmooth ? FilterMode::Bilinear : FilterMode::Point);
        texture->SetWrapMode(Repeats ? WrapMode::Repeat : WrapMode::Clamp);
        return texture;
    }
};

struct SpriteFile {
    std::shared_ptr<Texture2D> Source;
    // Empty means the whole texture, whose size is known only once Create has the texture.
    std::optional<Rect> Region;
    Vector2 Pivot{0.5F};
    float PixelsPerUnit = Sprite::DefaultPixelsPerUnit;

    void Describe(Fields& fields)
    {
        fields("Texture", Source);
        fields("Rect", Region);
        fields("Pivot", Pivot);
        fields("PixelsPerUnit", PixelsPerUnit);
    }

    std::shared_ptr<Asset> Create() const
    {
        // The texture is required even when a region is given, so the Sprite is never made with a
        // null one.
        const Vector2 size = RequireTexture(Source).GetSize();
        return std::make_shared<Sprite>(Source, Region.value_or(Rect{0, 0, size.x, size.y}), Pivot, PixelsPerUnit);
    }
};

// The file only names a shader that Shader::Find knows; the new Shader takes over its kind.
struct ShaderFile {
    std::string Kind;

    void Describe(Fields& fields) { fields("Shader", Kind); }
    std::shared_ptr<Asset> Create() const { return std::make_shared<Shader>(ShaderKindNamed(Kind)); }
};

// One entry of the "Floats" list in a material file. It has its own Describe so that it can be
// loaded as a nested object.
struct NumberProperty {
    std::string Name;
    float Number = 0;

    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("Value", Number);
    }
};

struct MaterialFile {
    std::string ShaderName = "Sprite";
    // Null is accepted here, unlike in texture and sprite files, since a material can do without a
    // texture.
    std::shared_ptr<Texture> MainTexture;
    Color Tint;
    /// Number properties that the material has from the start.
    std::vector<NumberProperty> Floats;

    void Describe(Fields& fields)
    {
        fields("Shader", ShaderName);
        fields("Texture", MainTexture);
        fields("Color", Tint);
        fields("Floats", Floats);
    }

    std::shared_ptr<Asset> Create() const
    {
        // The shader comes first because a Material is constructed with one; an unknown name
        // throws before anything is built.
        auto material = std::make_shared<Material>(Shader::Get(ShaderKindNamed(ShaderName)));
        material->SetMainTexture(MainTexture);
        material->SetColor(Material::ColorProperty, Tint);
        for (const auto& [name, number] : Floats)
            material->SetFloat(name, number);
        return material;
    }
};

struct PipelineFile {
    float RenderScale = 1;
    std::vector<std::string> SortingLayers;
    std::vector<std::string> Features;

    void Describe(Fields& fields)
    {
        fields("RenderScale", RenderScale);
        fields("SortingLayers", SortingLayers);
        fields("Features", Features);
    }

    std::shared_ptr<Asset> Create() const
    {
        auto pipeline = std::make_shared<PipelineSettings>();
        pipeline->SetRenderScale(RenderScale);
        // PipelineSettings starts with its own layers, and an empty list keeps them. Passing it on
        // would throw, as it lacks "Default".
        if (!SortingLayers.empty())
            pipeline->SetSortingLayers(SortingLayers);
        // Features are created in the order of the file. Each must have been registered before the
        // pipeline loads, or Make throws FormatError and no pipeline results.
        for (const std::string& feature : Features)
            pipeline->AddFeature(RenderFeatures::Make(feature));
        return pipeline;
    }
};

template <class AssetFile>
void RegisterFieldFile(std::string_view extension)
{
    AssetFormats::RegisterDocument(extension, [](const Value& document, const AssetResolver& findAsset) {
        // Each document gets a fresh struct, so no value carries over from one file to the next.
        // The resolver serves the fields that refer to other assets.
        AssetFile file;
        Fields::Load(file, document, {.FindAsset = findAsset});
        return file.Create();
    });
}

} // namespace

void RegisterRenderFormats()
{
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        // Loading has two steps: the first function turns bytes into an Image, the second moves
        // that into the texture.
        AssetFormats::Register(extension, &Image::Decode, [](Image image, const AssetResolver&) {
            return std::make_shared<Texture2D>(std::move(image));
        });
    }
    for (const char* extension : {".ttf", ".ttc", ".otf"}) {
        // The first step copies the bytes because the Font takes ownership of them, while the
        // argument is only borrowed.
        AssetFormats::Register(
            extension, [](const Bytes& file) { return Bytes::Copy(file); },
            [](Bytes file, const AssetResolver&) { return std::make_shared<Font>(std::move(file)); });
    }
    RegisterFieldFile<TextureFile>(".texture");
    RegisterFieldFile<SpriteFile>(".sprite");
    RegisterFieldFile<ShaderFile>(".shader");
    RegisterFieldFile<MaterialFile>(".material");
    RegisterFieldFile<PipelineFile>(".pipeline");
}

} // namespace Trunel::Engine
