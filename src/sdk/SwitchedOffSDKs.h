#pragma once

#include "kernel/core/BaseComponent.h"
#include "sdk/core/SDKEventArgs.h"

#include <map>

// The facades of other editions of the game. They exist so that the same scripts load everywhere: nothing here makes
// one or raises an event. Their methods do nothing, and so are only names, in bindings/SwitchedOffSDKBindings.cpp.
namespace Trunel {

template <class Data>
struct SwitchedOffEventArgs : EventArgs<SwitchedOffEventArgs<Data>, Data> {};

struct SwitchedOffSDK {
    template <class Data>
    using Result = EventHandler<SwitchedOffSDK, SwitchedOffEventArgs<Data>>;
};

struct SwitchedOffAdSDK : SwitchedOffSDK {
    Result<AdInitOutcome> InitResult;
    Result<AdStateChange> LoadAdState, VedioAdState;
};

struct CSJSDK : SwitchedOffAdSDK {};
struct HxADSDK : SwitchedOffAdSDK {};

struct PelkanSDK : SwitchedOffSDK {
    struct Login : SDKOutcome {
        int UserID = 0;
        NullableString UserName, LoginToken, ChannelID;
    };

    Result<SDKInitOutcome> PelkanSDKInitResult;
    Result<Login> PelkanSDKLoginResult;
    Result<NoFields> PelkanSDKLogoutSuccess;
    Result<SDKOutcome> PelkanSDKDoPayResult;
};

struct MiniGameSDK : SwitchedOffSDK {
    struct Outcome : SDKOutcome {
        NullableString ErrorMessage;
    };

    EventHandler<SwitchedOffSDK, AfterEnterForegroundEventArgs> OnShow;
    EventHandler<SwitchedOffSDK, BeforeEnterBackgroundEventArgs> OnHide;
    EventHandler<SwitchedOffSDK, NoParamEventArgs> QuitGame;
};

struct DYSDK : MiniGameSDK {
    struct Init : Outcome {
        int Code = 0;
    };
    struct Login : Outcome {
        NullableString LoginCode, LoginAnonymousCode;
        bool IsLogin = false;
    };
    struct User : Outcome {
        ValueMap UserInfo;
    };
    struct SideBarSupport {
        bool IsSupportSideBar = false;
        int ErrorCode = 0;
        NullableString ErrorMessage;
    };
    struct SideBarNavigation {
        bool IskSuccess = false;
        int ErrorCode = 0;
        NullableString ErrorMessage;
    };

    Result<Init> DYSDKInitResult;
    Result<Login> DYSDKLoginResult;
    Result<User> DYSDKGetUserInfo;
    Result<SideBarSupport> DYSDKCheckSideBarScene;
    Result<SideBarNavigation> DYSDKNavigateToSideBarScene;
    Result<SDKOutcome> DYSDKCheckWordResult, DYSDKAddShortcutResult, DYSDKCheckShortcutResult;
};

struct WXSDK : MiniGameSDK {
    struct Login : Outcome {
        NullableString Code;
    };
    struct User : Outcome {
        NullableString HeadUrl, NickName;
    };
    struct Conversation : Outcome {
        NullableString Path;
    };
    struct Permissions : Outcome {
        std::map<std::string, bool> AuthSetting;
    };
    struct GameClubData : Outcome {
        NullableString EncryptedData, Iv;
    };
    struct GameClubButton {
        NullableString Id;
    };

    Result<Login> WXSDKLoginResult;
    Result<User> WXSDKUserInfo, WXSDKClickUserInfoButton;
    Result<Conversation> WXSDKOpenCustomerServiceConversation;
    Result<Permissions> WXSDKAuthSetting;
    Result<GameClubData> WXSDKGameClubData;
    Result<GameClubButton> WXSDKClickGameClubButton;
    Result<Outcome> WXSDKAuthorize;
};

} // namespace Trunel
