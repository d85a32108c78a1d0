#include "ui/loading/LoadingViewLayout.h"

#include "platform/base/Json.h"
#include "platform/engine/asset/BuiltInResources.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Scene.h"
#include "ui/loading/FirstLoadingView.h"

namespace Trunel {
namespace {

constexpr std::string_view PlainLoadingLayout = R"({
  "Name": "FirstLoadingView",
  "Components": [
    { "Type": "Canvas", "ReferenceResolution": [1280, 720] },
    { "Type": "FirstLoadingView", "RootCanvas": ".", "BackgroundImage": "Background", "ProgressImageBg": "Track",
      "ProgressImage": "Bar", "LoadingText": "Tips", "VersionText": "Version" }
  ],
  "Children": [
    { "Name": "Background",
      "Transform": { "Type": "RectTransform" },
      "Components": [{ "Type": "CanvasImage", "Color": [0.07, 0.09, 0.14] }] },
    { "Name": "Track",
      "Transform": { "Type": "RectTransform", "AnchorMax": [1, 0], "OffsetMin": [60, 90], "OffsetMax": [-60, 110] },
      "Components": [{ "Type": "CanvasImage", "Color": [0.18, 0.22, 0.3] }] },
    { "Name": "Bar",
      "Transform": { "Type": "RectTransform", "AnchorMax": [1, 0], "OffsetMin": [63, 93], "OffsetMax": [-63, 107] },
      "Components": [{ "Type": "CanvasImage", "Color": [0.98, 0.75, 0.25] }] },
    { "Name": "Tips",
      "Transform": { "Type": "RectTransform", "AnchorMax": [1, 0], "OffsetMin": [60, 120], "OffsetMax": [-60, 160] },
      "Components": [{ "Type": "CanvasText", "FontSize": 26 }] },
    { "Name": "Version",
      "Transform": { "Type": "RectTransform", "AnchorMax": [1, 0], "OffsetMin": [60, 45], "OffsetMax": [-60, 80] },
      "Components": [{ "Type": "CanvasText", "FontSize": 18, "Align": 2, "Color": [0.6, 0.65, 0.75] }] }
  ]
})";

} // namespace

Engine::SceneObject& CreateFirstLoadingView()
{
    Engine::ComponentTypes::Register<FirstLoadingView>();
    auto layout = Engine::BuiltInResources::Load<Engine::Template>("FirstLoadingView");
    if (!layout)
        layout = std::make_shared<Engine::Template>(Json::Parse(PlainLoadingLayout));
    Engine::SceneObject& view = layout->Instantiate();
    Engine::Scenes::KeepAcrossLoads(view);
    return view;
}

} // namespace Trunel
