#pragma once

#include "platform/base/Strings.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/input/Input.h"
#include "platform/uikit/package/Compiler.h"
#include "platform/uikit/package/Package.h"
#include "platform/uikit/stage/Stage.h"
#include "support/Pixels.h"

namespace Trunel::Testing {

/// The pictures that a test's package may name, by how the name begins. "quarters" is 20 by 10, with blue and white
/// along the top and red and green along the bottom. "card" is 40 by 25 and white; "red" and any other, which is
/// green, are 10 by 10.
inline Bytes DrawUiPicture(const std::string& name)
{
    if (name.starts_with("card"))
        return Engine::Image({40, 25}, White).EncodePng();
    if (!name.starts_with("quarters"))
        return Engine::Image({10, 10}, name.starts_with("red") ? Red : Green).EncodePng();
    const Engine::Image quarters = QuartersImage();
    Engine::Image picture({20, 10});
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            picture.At(x, y) = quarters.At(x / 10, y / 5);
    }
    return picture.EncodePng();
}

inline UiKit::CompiledPackage CompileUiPackage(const std::string& name, std::string_view json)
{
    return UiKit::CompilePackage(name, json, DrawUiPicture);
}

/// Gives the toolkit a package whose files arrive as soon as they are asked for. Its sounds are a minute of silence.
inline std::shared_ptr<UiKit::Package> AddUiPackage(const std::string& name, std::string_view json)
{
    const UiKit::CompiledPackage package = CompileUiPackage(name, json);
    const auto load = [files = package.Files](const std::string& file, const std::string& extension,
                                              const Engine::Type& /*type*/, UiKit::PackageItem& item) {
        if (item.Type == UiKit::PackageItemType::Sound)
            item.Owner->SetItemAsset(
                item, std::make_shared<Engine::AudioClip>(Engine::AudioSamples{std::vector<float>(6000), false, 100}));
        else
            item.Owner->SetItemAsset(item, SharpTexture(Engine::Image::Decode(files.at(file.substr(1) + extension))));
    };
    return UiKit::Package::Add(package.Descriptor, "", load);
}

/// The asset path of one of a package's files.
inline std::string UiPackagePath(const std::string& name, const std::string& ending = "_uik.bytes")
{
    return "Assets/Resources/UiKit/" + Strings::Replace(name, '_', '/') + '/' + name + ending;
}

/// The assets that the packer would make of a package, by their paths.
inline std::map<std::string, std::string> UiPackageAssets(const std::string& name, std::string_view json)
{
    const UiKit::CompiledPackage package = CompileUiPackage(name, json);
    std::map<std::string, std::string> assets{{UiPackagePath(name), std::string(package.Descriptor.Text())}};
    for (const auto& [file, content] : package.Files)
        assets[UiPackagePath(name, '_' + file)] = content.Text();
    return assets;
}

/// The pixel at a global point.
inline Engine::Pixel PixelAt(const Engine::Image& screen, Vector2 global)
{
    return screen.At(Math::FloorToInt(global.x), screen.GetHeight() - 1 - Math::FloorToInt(global.y));
}

/// Has the mouse go down at the first global point, visit the others and come up at the last, in the next frame.
inline void PostStroke(std::initializer_list<Vector2> points)
{
    for (const Vector2& point : points) {
        Engine::Input::PostMouseMove(UiKit::Stage::FlipY(point));
        if (&point == points.begin())
            Engine::Input::PostMouseButton(Engine::MouseButton::Left, true);
    }
    Engine::Input::PostMouseButton(Engine::MouseButton::Left, false);
}

} // namespace Trunel::Testing
