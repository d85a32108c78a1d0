#pragma once

#include "support/UiPackages.h"
#include "support/resource/TestResources.h"
#include "ui/UIComponent.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Trunel {

/// The UI component over built-in resources.
class UIFixture : public testing::Test, public Testing::TestEngine {
protected:
    UIFixture() { UI.InitComponent(); }

    /// "red" and "quarters" lie on an atlas that is loaded on demand, and "green" on one that is preloaded.
    static std::string Source(const std::vector<std::string>& dependencies)
    {
        return fmt::format(R"({{"Dependencies": {}, "Atlases": [
            {{"Name": "atlas0", "Images": ["red.png"], "RotatedImages": ["quarters.png"]}},
            {{"Name": "atlas10", "Images": ["green.png"]}}]}})",
                           dependencies);
    }

    /// Returns the descriptor path.
    std::string WritePackage(const std::string& name, const std::vector<std::string>& dependencies = {}) const
    {
        for (const auto& [path, content] : Testing::UiPackageAssets(name, Source(dependencies)))
            Resources.Write(path, content);
        return Testing::UiPackagePath(name);
    }

    /// Also gives the cycle walk, which releases one group a frame, its time.
    void Settle()
    {
        for (int round = 0; round < 12; ++round) {
            Resources.Settle();
            Step(1, 0);
        }
    }

    static bool IsLoaded(const std::string& name) { return UiKit::Package::Find(name) != nullptr; }

    Testing::TestResources Resources{*this};
    UIComponent& UI = Add<UIComponent>();
};

} // namespace Trunel
