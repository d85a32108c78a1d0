#pragma once

#include "platform/base/Strings.h"
#include "platform/base/TypeName.h"
#include "platform/engine/asset/Asset.h"

#include <string_view>
#include <vector>

namespace Trunel::Engine {

class Camera;
class Painter;

/// The points in a camera's drawing at which a pass can run.
enum class RenderPassEvent { BeforeOpaques, AfterOpaques, AfterTransparents };

/// A step added to a camera's drawing.
class RenderPass {
public:
    explicit RenderPass(RenderPassEvent event) : m_Event(event) {}
    virtual ~RenderPass() = default;

    RenderPassEvent GetEvent() const { return m_Event; }

    /// Before the camera draws anything.
    virtual void OnCameraSetup(Camera&) {}
    /// The painter is in world coordinates.
    virtual void Execute(Camera& camera, Painter& painter) = 0;
    /// After the camera has drawn everything.
    virtual void OnCameraCleanup(Camera&) {}

private:
    RenderPassEvent m_Event;
};

/// Owns render passes, and says which of them each camera runs.
class RenderFeature {
public:
    virtual ~RenderFeature() = default;

    /// Called once, as the feature joins a pipeline.
    virtual void Create() = 0;
    virtual void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& queue) = 0;
};

/// The render features that a pipeline file may name.
class RenderFeatures {
public:
    template <std::derived_from<RenderFeature> Feature>
    static void Register()
    {
        Add(ShortTypeName(typeid(Feature)),
            []() -> std::shared_ptr<RenderFeature> { return std::make_shared<Feature>(); });
    }

    /// Throws FormatError for a name that is not registered.
    static std::shared_ptr<RenderFeature> Make(std::string_view name);

private:
    using Factory = std::shared_ptr<RenderFeature> (*)();

    static void Add(const std::string& name, Factory make);

    StringMap<Factory> m_Factories;
};

/// How scenes are drawn. Graphics holds the one that is in use.
class PipelineSettings final : public Asset {
public:
    /// Cameras draw the screen at this fraction of its size, and the result is stretched. The UI keeps its sharpness.
    float GetRenderScale() const { return m_RenderScale; }
    void SetRenderScale(float scale) { m_RenderScale = scale; }

    /// A layer's id is how far it stands behind "Default" in the list. An unknown name gives 0.
    int GetSortingLayerID(std::string_view name) const;
    /// Empty for an id that has no name.
    std::string GetSortingLayerName(int id) const;
    /// Back to front. Throws std::invalid_argument unless "Default" is among them.
    void SetSortingLayers(std::vector<std::string> names);

    void AddFeature(std::shared_ptr<RenderFeature> feature);
    const std::vector<std::shared_ptr<RenderFeature>>& GetFeatures() const { return m_Features; }

private:
    int IndexOfLayer(std::string_view name) const;

    float m_RenderScale = 1;
    std::vector<std::string> m_SortingLayers{"Background", "Default", "Foreground", "UI"};
    std::vector<std::shared_ptr<RenderFeature>> m_Features;
};

} // namespace Trunel::Engine
