#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/uikit/UiKitTexture.h"

namespace Trunel::Engine {
class Sprite;
}
namespace Trunel::UiKit {
class Package;
}

// Durations are unscaled seconds since the request.
namespace Trunel {

using LoadUIPackageSuccessCallback =
    std::function<void(const std::string& assetName, const std::shared_ptr<UiKit::Package>& uiPackage, float duration,
                       const UserData& userData)>;
using LoadUIPackageFailureCallback = FailureCallback;
using LoadUIPackageCallbacks = Callbacks<LoadUIPackageSuccessCallback, LoadUIPackageFailureCallback>;

template <class Image>
using LoadUIImageSuccessCallback =
    std::function<void(const std::string& descFilePath, const std::string& name, const std::shared_ptr<Image>& image,
                       float duration, const UserData& userData)>;
using LoadUIImageFailureCallback = std::function<void(const std::string& descFilePath, const std::string& name,
                                                      const std::string& errorMessage, const UserData& userData)>;
template <class Image>
using LoadUIImageCallbacks = Callbacks<LoadUIImageSuccessCallback<Image>, LoadUIImageFailureCallback>;

using LoadUISpriteSuccessCallback = LoadUIImageSuccessCallback<Engine::Sprite>;
using LoadUISpriteFailureCallback = LoadUIImageFailureCallback;
using LoadUISpriteCallbacks = LoadUIImageCallbacks<Engine::Sprite>;

using LoadUITextureSuccessCallback = LoadUIImageSuccessCallback<UiKitTexture>;
using LoadUITextureFailureCallback = LoadUIImageFailureCallback;
using LoadUITextureCallbacks = LoadUIImageCallbacks<UiKitTexture>;

} // namespace Trunel
