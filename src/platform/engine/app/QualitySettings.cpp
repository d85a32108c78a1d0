/*
 * Keeps the quality level in state held by the Host, starting at the highest, 2.
 */
#include "platform/engine/app/QualitySettings.h"

#include "platform/engine/core/Host.h"

#include <algorithm>

namespace Trunel::Engine {
namespace {

struct QualityState {
    int Level = QualitySettings::LevelCount - 1;
};

} // namespace

int QualitySettings::GetQualityLevel()
{
    return Host::Service<QualityState>().Level;
}

void QualitySettings::SetQualityLevel(int level)
{
    // With three levels, 7 becomes 2 and -1 becomes 0.
    Host::Service<QualityState>().Level = std::clamp(level, 0, LevelCount - 1);
}

bool QualitySettings::SmoothsTextures()
{
    return GetQualityLevel() > 0;
}

} // namespace Trunel::Engine
