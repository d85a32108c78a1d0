#pragma once

#include "platform/engine/render/Material.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/uikit/stage/Surface.h"

namespace Trunel::UiKit {

/// Hosts a scene object at the origin of a graph, drawn in its turn among the elements. One unit of the world is a
/// hundred of the UI. The target is destroyed with the wrapper.
class Wrapper final : public Engine::Component {
public:
    /// Null too when the target has been put elsewhere since.
    Engine::SceneObject* GetTarget() const;
    /// The target gets materials of its own, through which it fades with the UI. The former one is left inactive.
    void SetTarget(Engine::SceneObject* target);

    void Refresh(RefreshContext& context, float alpha, int sortingLayer);

private:
    struct OwnMaterial {
        std::shared_ptr<Engine::Material> Material;
        Color Unfaded;
    };

    void Fade(float alpha);

    Engine::Handle<Engine::SceneObject> m_Target;
    std::vector<OwnMaterial> m_Materials;
    float m_Alpha = 1;
};

} // namespace Trunel::UiKit
