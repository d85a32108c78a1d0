#pragma once

#include "kernel/core/QoComponentBase.h"
#include "platform/base/Strings.h"

namespace Trunel {

/// Starts the crash agent as soon as the engine creates it, and tells the agent who plays and where. What it is told
/// goes into the reports as it stands, so scripts keep tokens and keys out of it.
class BuglySDKComponent : public QoComponentBase {
public:
    void Describe(Engine::Fields& fields) override;

    void SetUserId(const NullableString& userId);
    void SetUserSceneTag(int tagId);
    void PutUserData(const NullableString& key, const NullableString& value);

    // Switched off.
    void TestJavaCrash() {}
    void TestANRCrash() {}
    void TestNativeCrash() {}

protected:
    void OnCreate() override;

private:
    std::string m_AndroidAppID;
    // The other editions share the scene, and read these.
    std::string m_IOSAppID;
    int m_AndroidSceneTag = 0;
    int m_IOSSceneTag = 0;
};

} // namespace Trunel
