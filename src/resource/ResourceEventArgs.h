#pragma once

#include "kernel/pool/EventArgs.h"
#include "platform/base/Value.h"
#include "platform/engine/asset/Asset.h"

namespace Trunel {

struct LoadedAssetFields {
    std::string AssetName;
    std::shared_ptr<Engine::Asset> Asset;
    float Duration = 0;
    Trunel::UserData UserData;
};
struct LoadAssetSuccessEventArgs : EventArgs<LoadAssetSuccessEventArgs, LoadedAssetFields> {};

struct FailedAssetFields {
    std::string AssetName;
    std::string ErrorMessage;
    Trunel::UserData UserData;
};
struct LoadAssetFailureEventArgs : EventArgs<LoadAssetFailureEventArgs, FailedAssetFields> {};

struct RecycledAssetFields {
    std::string AssetName;
};
struct RecycleAssetEventArgs : EventArgs<RecycleAssetEventArgs, RecycledAssetFields> {};

struct RecycledArchiveFields {
    std::string AssetArchiveName;
};
struct RecycleAssetArchiveEventArgs : EventArgs<RecycleAssetArchiveEventArgs, RecycledArchiveFields> {};

struct LoadingCountFields {
    int LoadingAssetCount = 0;
};
struct WarningLoadAssetCountEventArgs : EventArgs<WarningLoadAssetCountEventArgs, LoadingCountFields> {};

} // namespace Trunel
