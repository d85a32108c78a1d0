#pragma once

namespace Trunel::Engine {

class QualitySettings {
public:
    /// Low, medium and high.
    static constexpr int LevelCount = 3;

    static int GetQualityLevel();
    /// An index outside the levels selects the nearest one.
    static void SetQualityLevel(int level);
};

} // namespace Trunel::Engine
