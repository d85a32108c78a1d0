#pragma once

#include "map/asset/MapAssetTable.h"
#include "map2d/Map2DContext.h"
#include "map2d/culling/Map2DCullingData.h"
#include "platform/engine/asset/Template.h"

namespace Trunel {

using LoadMap2DDecorateCompleteCallback = MapAssetsCompleteCallback;

/// Makes the map's decorations follow the culling: each is loaded and made when it comes into view, switched off when
/// it leaves, and destroyed and given back when the culling unloads it.
class Map2DDecorateManager {
public:
    explicit Map2DDecorateManager(Map2DContext& context);

    /// For a map whose data has loaded, once the culling is ready for it.
    void InitDecorateData();
    void ResetDecorateData();
    /// Calls back when the templates of all the decorations now in view have arrived.
    void ShowCameraDecorates(LoadMap2DDecorateCompleteCallback callback, UserData userData = {});

private:
    struct ShowData {
        std::shared_ptr<Engine::Template> DecorateTemplate;
        Engine::Handle<Engine::SceneObject> DecorateGO;
        bool IsShow = false;
    };

    MapAssetTable::Source DescribeTemplates();
    void OnDecorateCullingStateChange(int decorateIdx, Map2DCullingState state);
    void OnOneDecorateTemplateLoadDone(int decorateIdx, const std::shared_ptr<Engine::Asset>& asset);
    void SetDecorateShow(ShowData& data, bool isShow);
    void UnloadDecorate(int decorateIdx);

    Map2DContext& m_Context;
    MapAssetTable m_DecorateTemplates;
    Engine::Handle<Engine::Transform> m_DecorateRootTransform;
    std::unordered_map<int, ShowData> m_DecorateShowDatas;
};

} // namespace Trunel
