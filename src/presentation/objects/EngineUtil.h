#pragma once

#include "presentation/objects/AudioHelpers.h"
#include "presentation/objects/HierarchyHelpers.h"
#include "presentation/objects/LookupHelpers.h"
#include "presentation/objects/PhysicsHelpers.h"
#include "presentation/objects/RenderHelpers.h"
#include "presentation/objects/TransformHelpers.h"
#include "startup/LocalizeManager.h"

namespace Trunel {

/// How scripts reach scene objects and what is on them. Each base holds one topic, and the odds and ends are here.
class EngineUtil : public LookupHelpers,
                   public TransformHelpers,
                   public HierarchyHelpers,
                   public AudioHelpers,
                   public RenderHelpers,
                   public PhysicsHelpers {
public:
    /// The middle digit of the version text: "9" on a trunk branch, "0" on a beta branch, else "1".
    static std::string GetHeadVersion();
    /// In lower-case hexadecimal.
    static std::string MD5(std::string_view source);
    /// The offset, turned by the Euler angles x = roll, y = pitch and z = yaw.
    static Floats3 GetRotatePosition(int roll, int pitch, int yaw, int offsetX, int offsetY, int offsetZ);

    static void OpenURL(const std::string& url);
    static std::string GetApplicationPath();
    /// The runtime frees what it no longer uses at once, so what remains to do is to give the freed heap back.
    static void GC();

    // Without their components these do nothing, and the region is empty.
    static NullableString GetRegion();
    static void SetLocalization(const NullableString& region, const SetLocalizeCompleteCallback& callback = nullptr);
    static void SetQualityRenderScaling(float scaling);

    // Scripts call these two, and expect nothing of them.
    static void GetMaterialPropertyBlockByFloat(Engine::Handle<Engine::SceneObject> /*object*/, Vector3 /*position*/,
                                                float /*maxDistance*/, int /*layerMask*/)
    {
    }
    static std::vector<std::string> GetFileList(const NullableString& /*path*/) { return {}; }
};

} // namespace Trunel
