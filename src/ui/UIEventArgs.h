/*
 * Carries the answers to three kinds of UI request, for a package, a sprite and a texture, as
 * plain payload structs with an event type around each. A success payload holds the shared result
 * and a duration, a failure payload an error message in their place. Both repeat what was asked
 * for and the user data, so that a receiver can match an answer to its request.
 */
#pragma once

#include "kernel/pool/EventArgs.h"
#include "ui/UICallbacks.h"

namespace Trunel {

struct UIPackageSuccess {
    std::string AssetName;
    std::shared_ptr<UiKit::Package> UIPackage;
    float Duration = 0;
    Trunel::UserData UserData;
};

struct UIPackageFailure {
    std::string AssetName;
    std::string ErrorMessage;
    Trunel::UserData UserData;
};

struct UISpriteSuccess {
    std::string DescFilePath;
    std::string SpriteName;
    std::shared_ptr<Engine::Sprite> Sprite;
    float Duration = 0;
    Trunel::UserData UserData;
};

struct UISpriteFailure {
    std::string DescFilePath;
    std::string SpriteName;
    std::string ErrorMessage;
    Trunel::UserData UserData;
};

struct UITextureSuccess {
    std::string DescFilePath;
    std::string TextureName;
    std::shared_ptr<UiKit::UiKitTexture> UiKitTexture;
    float Duration = 0;
    Trunel::UserData UserData;
};

struct UITextureFailure {
    std::string DescFilePath;
    std::string TextureName;
    std::string ErrorMessage;
    Trunel::UserData UserData;
};

// Each struct names itself as the first argument of its base, which keeps the bases distinct types
// even where two payloads have the same fields.
struct LoadUIPackageSuccessEventArgs : EventArgs<LoadUIPackageSuccessEventArgs, UIPackageSuccess> {};
struct LoadUIPackageFailureEventArgs : EventArgs<LoadUIPackageFailureEventArgs, UIPackageFailure> {};
struct LoadUISpriteSuccessEventArgs : EventArgs<LoadUISpriteSuccessEventArgs, UISpriteSuccess> {};
struct LoadUISpriteFailureEventArgs : EventArgs<LoadUISpriteFailureEventArgs, UISpriteFailure> {};
struct LoadUITextureSuccessEventArgs : EventArgs<LoadUITextureSuccessEventArgs, UITextureSuccess> {};
struct LoadUITextureFailureEventArgs : EventArgs<LoadUITextureFailureEventArgs, UITextureFailure> {};

} // namespace Trunel
