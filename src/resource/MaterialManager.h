#pragma once

#include "kernel/core/IntervalTimer.h"
#include "platform/base/Strings.h"
#include "platform/engine/render/Material.h"

namespace Trunel {

/// Materials that many renderers share, counted under the name of their source and a key of the caller's. One that
/// nobody references stays usable, and can be revived, until the next recycle pass.
class MaterialManager {
public:
    std::shared_ptr<Engine::Material> LoadSharedMaterial(Engine::Shader& shader, std::string_view key);
    std::shared_ptr<Engine::Material> LoadSharedMaterial(const Engine::Material& material, std::string_view key);
    void UnloadSharedMaterial(const Engine::Asset& source, std::string_view key);

    void SetCheckRecycleMaterialIntervalSec(float seconds) { m_RecycleTimer.IntervalSec = seconds; }
    void Update(float elapseSeconds);
    /// Destroys the materials that nobody references.
    void CheckRecycleMaterial();

private:
    struct SharedMaterial {
        std::shared_ptr<Engine::Material> Material;
        int RefCnt = 0;
    };

    template <class Create>
    std::shared_ptr<Engine::Material> AddRef(const Engine::Asset& source, std::string_view key, Create create);

    StringMap<SharedMaterial> m_SharedMaterials;
    IntervalTimer m_RecycleTimer;
};

} // namespace Trunel
