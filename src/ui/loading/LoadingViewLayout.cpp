/*
 * Finds the first loading view in the active scene, or builds one from a layout embedded as JSON.
 * A view that the scene brings along takes precedence, so the embedded layout is parsed only when
 * the search finds none.
 */
#include "ui/loading/LoadingViewLayout.h"

#include "platform/base/Json.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/scene/Scene.h"

namespace Trunel {
namespace {

// The keys of the view component are the field names that FirstLoadingView::Describe lists, and
// their values name the children below, so a renamed child needs its reference changed too. The
// bar lies 3 units inside the track on each side. It must stretch with the canvas width, since the
// view computes its right edge as an offset from the right side.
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

FirstLoadingView& GetOrCreateFirstLoadingView()
{
    for (const Engine::Transform* root : Engine::Scenes::GetActive().GetRoots()) {
        if (auto* authored = root->GetSceneObject().GetComponentInChildren<FirstLoadingView>(true))
            return *authored;
    }
    const auto layout = std::make_shared<Engine::Template>(Json::Parse(PlainLoadingLayout));
    // The view component sits on the root object of the layout. If it were moved to a child, this
    // lookup would have to change as well.
    return *layout->Instantiate().GetComponent<FirstLoadingView>();
}

} // namespace Trunel
