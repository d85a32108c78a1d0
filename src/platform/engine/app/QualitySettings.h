#pragma once

namespace Trunel::Engine {

class QualitySettings {
public:
    /// Low, medium and high.
    static constexpr int LevelCount = 3;

    static int GetQualityLevel();
    /// An index outside the levels selects the nearest one.
    static void SetQualityLevel(int level);

    /// Whether textures are sampled as they ask. The lowest level reads every texture by point, one read a pixel in
    /// place of four.
    static bool SmoothsTextures();
};

} // namespace Trunel::Engine
