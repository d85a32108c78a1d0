/*
 * Sets up an engine with the components that Lua needs, feeds it script packs and collects what
 * the scripts print. A test writes a pack, calls InitLua, which steps the engine until the answer
 * is there, then starts the main script and asks Told for the lines. StartScripts does the first
 * three in one call.
 */
#pragma once

#include "bindings/Bindings.h"
#include "kernel/config/ConfigComponent.h"
#include "kernel/core/BaseComponent.h"
#include "kernel/file/FileComponent.h"
#include "kernel/file/FileUtil.h"
#include "platform/engine/scene/Fields.h"
#include "script/LuaComponent.h"
#include "support/resource/TestResources.h"

#include <gmock/gmock.h>

namespace Trunel {

/// The Lua component with what it stands on. Scripts tell what happened with `print("> ...")`.
class LuaHost : public Testing::TestEngine {
public:
    using Scripts = std::map<std::string, std::string>;
    static constexpr std::string_view PackPath = "Assets/Resources/lua/pack.bytes";

    LuaHost()
    {
        // Written before Config starts, so that the pack path is already in place.
        WriteConfig("Game.txt", "[Lua]\nLuaPackPath=" + std::string(PackPath));
        Config.InitComponent();
    }

    void WritePack(const Scripts& scripts, std::string_view path = PackPath) const
    {
        FilePack pack;
        for (const auto& [name, text] : scripts)
            pack[name] = Bytes::Copy(text);
        Resources.Write(path, FileUtil::CombineEntries(pack).Text());
    }

    /// "ok", or else the error.
    std::string InitLua()
    {
        // Only the first call initialises the component. Later calls repeat the Lua start alone,
        // which lets a test try again after a failure.
        if (!std::exchange(m_IsInitialised, true))
            Component.InitComponent();
        // A list instead of a flag, so that a second answer would be noticed. The error is only
        // read when the start failed.
        std::vector<std::string> answers;
        Component.InitLua(
            [&](bool isSuccess, const NullableString& error) { answers.push_back(isSuccess ? "ok" : *error); },
            [this](float progress) { Progress.push_back(progress); });
        EXPECT_TRUE(StepUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    void StartScripts(const Scripts& scripts)
    {
        WritePack(scripts);
        // A failed assertion leaves this method only. The calling test goes on.
        ASSERT_EQ(InitLua(), "ok");
        Component.InitLuaMain();
    }

    /// What scripts have told since the last call.
    std::vector<std::string> Told()
    {
        std::vector<std::string> told;
        for (const std::string& line : Console.Lines()) {
            if (line.starts_with("> "))
                told.push_back(line.substr(2));
        }
        // Console.Lines() still holds the lines of earlier calls, so those are cut off. With two
        // lines told before and three now, the exchange stores 3, returns 2, and the third line
        // remains.
        told.erase(told.begin(), told.begin() + std::exchange(m_ToldCount, std::ssize(told)));
        return told;
    }

    // Members are constructed in this order, so the Lua component is added after the others.
    BaseComponent& Base = Add<BaseComponent>();
    ConfigComponent& Config = Add<ConfigComponent>();
    FileComponent& Files = Add<FileComponent>();
    Testing::TestResources Resources{*this};
    LuaComponent& Component = Add<LuaComponent>(Bindings::CreateApi);
    // Gathers the values of all InitLua calls and is not emptied between them.
    std::vector<float> Progress;

private:
    bool m_IsInitialised = false;
    std::ptrdiff_t m_ToldCount = 0;
};

} // namespace Trunel
