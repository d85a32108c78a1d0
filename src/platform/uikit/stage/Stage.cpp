/*
 * Runs the screen's UI within the engine's frame: touches are updated in the input phase, elements
 * refreshed in the late phase, and the root drawn in the overlay. The root, the camera and the
 * scene objects are made by their getters on first use, so code here goes through the getters
 * unless it only asks whether something exists. Refreshing visits the panels back to front, and
 * hit testing tries the root and then the panels front to back.
 */
#include "platform/uikit/stage/Stage.h"

#include "platform/engine/app/Screen.h"
#include "platform/engine/asset/BuiltInResources.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/Painter.h"
#include "platform/engine/render/Roster.h"
#include "platform/engine/scene/Scene.h"
#include "platform/uikit/package/Package.h"
#include "platform/uikit/stage/UIPanel.h"

#include <glm/ext/matrix_transform.hpp>

#include <ranges>

namespace Trunel::UiKit {
namespace {

/// Leaves room above for the renderers of any number of panels.
constexpr int MaxPanelSortingOrder = 1 << 30;

Engine::SceneObject& CreateLastingObject(std::string name)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
    Engine::Scenes::KeepAcrossLoads(object);
    return object;
}

Engine::Camera& CreateStageCamera()
{
    auto& camera = CreateLastingObject("Stage Camera").AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    // The stage only takes its place and scale from this camera; the root is painted by Draw.
    camera.SetEnabled(false);
    return camera;
}

/// Back to front.
std::vector<UIPanel*> GetSortedPanels()
{
    std::vector<UIPanel*> panels = Engine::Roster<UIPanel>::GetRunning();
    // Panels of equal order keep the roster's order.
    std::ranges::stable_sort(panels, {}, &UIPanel::GetSortingOrder);
    return panels;
}

} // namespace

Stage::Stage()
{
    // The callbacks capture a bare pointer to the stage and are tied to m_Lifetime. That is the
    // last member, so it is destroyed before the members they use.
    Engine::Graphics::OnOverlay().Add(m_Lifetime, [this](Engine::Painter& painter) { Draw(painter); });
    Engine::Host::Get().On(Engine::FramePhase::Input).Add(m_Lifetime, [this] { m_Touches.Update(); });
    Engine::Host::Get().On(Engine::FramePhase::Late).Add(m_Lifetime, [this] { Refresh(); });
}

Stage& Stage::Get()
{
    return Engine::Host::Service<Stage>();
}

Vector2 Stage::GetSize()
{
    return Engine::Screen::GetSize();
}

Container& Stage::GetRoot()
{
    if (!m_Root) {
        m_Root = Element::Create<Container>("Root");
        m_Root->GetTransform().SetParent(&GetObject().GetTransform(), false);
    }
    const float scale = GetContentScaleFactor();
    Container& root = *m_Root;
    // Follows changes of the screen size or the design resolution, and leaves the root alone
    // otherwise. At 1920 by 1080 with a scale of 2, the root is 960 by 540 units.
    if (root.GetScale() != Vector2(scale) || root.GetSize() != GetSize() / scale) {
        root.SetScale(Vector2(scale));
        root.SetSize(GetSize() / scale);
    }
    return root;
}

void Stage::SetContentScaleFactor(Vector2Int designResolution, ScreenMatchMode mode)
{
    // Rejected before anything is stored, as the scale is a division by these numbers.
    if (designResolution.x <= 0 || designResolution.y <= 0)
        throw std::invalid_argument("The design resolution is not positive.");
    m_DesignResolution = designResolution;
    m_MatchMode = mode;
    // Applies the new scale at once; a root that does not exist yet gets it when it is made.
    if (m_Root)
        GetRoot();
}

float Stage::GetContentScaleFactor() const
{
    if (!m_DesignResolution)
        return 1;
    // On a screen of 1920 by 1080, a design of 1000 by 1000 gives 1.92 and 1.08. The smaller keeps
    // all of it visible, while matching the width would make it 1920 pixels high.
    const Vector2 fit = GetSize() / Vector2(*m_DesignResolution);
    if (m_MatchMode == ScreenMatchMode::MatchWidth)
        return fit.x;
    return m_MatchMode == ScreenMatchMode::MatchHeight ? fit.y : std::min(fit.x, fit.y);
}

Engine::Camera& Stage::GetCamera()
{
    // Also replaces a camera that has been destroyed since it was set.
    if (!m_Camera)
        m_Camera = m_OwnCamera = CreateStageCamera();
    // Done on each call, because the camera or the screen may have changed since the last.
    FitToCamera(*m_Camera);
    return *m_Camera;
}

void Stage::SetCamera(Engine::Camera& camera)
{
    // The stage's own camera is dropped once another takes over, but not when it is itself passed
    // in.
    if (m_OwnCamera && m_OwnCamera.Get() != &camera)
        Engine::Destroy(&m_OwnCamera->GetSceneObject());
    m_Camera = camera;
    camera.SetOrthographic(true);
}

Element* Stage::HitTest(Vector2 global)
{
    if (Element* hit = m_Root ? GetRoot().HitTest(global) : nullptr)
        return hit;
    const std::vector<UIPanel*> panels = GetSortedPanels();
    for (UIPanel* panel : panels | std::views::reverse) {
        if (Element* hit = panel->GetContainer().HitTest(global))
            return hit;
    }
    return nullptr;
}

bool Stage::IsPointerOnUI()
{
    return HitTest(FlipY(Engine::Input::GetMousePosition())) != nullptr;
}

void Stage::SortWorldSpacePanelsByZOrder(int firstSortingOrder)
{
    std::vector<UIPanel*> panels = GetSortedPanels();
    // Sorting the already sorted panels stably keeps their former order where z is equal. With z
    // of 5, 1 and 3 and a first order of 10, they get 10, 12 and 11.
    std::ranges::stable_sort(panels, std::greater(), [](const UIPanel* panel) {
        const float z = panel->GetTransform().GetPosition().z;
        // NaN compares false with everything, which would break the ordering that the sort relies
        // on.
        return std::isnan(z) ? 0 : z;
    });
    // The cap keeps the counting below from overflowing.
    int order = std::min(firstSortingOrder, MaxPanelSortingOrder);
    for (UIPanel* panel : panels)
        panel->SetSortingOrder(order++);
}

void Stage::SetDefaultFont(std::string name)
{
    m_FontName = std::move(name);
    // Makes the next GetDefaultFont load by the new name.
    m_Font = nullptr;
}

Engine::Font& Stage::GetDefaultFont()
{
    if (!m_Font && !m_FontName.empty())
        m_Font = Engine::BuiltInResources::Load<Engine::Font>(m_FontName);
    // The fallback is cached too, so a name that fails to load is not tried again until
    // SetDefaultFont is called.
    if (!m_Font)
        m_Font = Engine::Font::GetDefault();
    return *m_Font;
}

void Stage::PlaySound(const std::string& url)
{
    const PackageItem* item = m_IsSoundEnabled ? Package::FindItemByUrl(url) : nullptr;
    // A sound that is not loaded is skipped, not requested.
    if (const auto clip = item ? std::dynamic_pointer_cast<Engine::AudioClip>(item->Asset) : nullptr) {
        // One source serves all of the stage's sounds, so each new one replaces the clip of the
        // last.
        auto& source = GetObject().GetOrAddComponent<Engine::AudioSource>();
        source.SetClip(clip);
        source.Play();
    }
}

Engine::Transform& Stage::GetWings()
{
    if (!m_Wings) {
        m_Wings = CreateLastingObject("Stage Wings");
        m_Wings->SetActive(false);
    }
    return m_Wings->GetTransform();
}

Engine::SceneObject& Stage::GetObject()
{
    if (!m_Object) {
        m_Object = CreateLastingObject("Stage");
        Engine::Graphics::SetHosted(*m_Object, true);
    }
    return *m_Object;
}

void Stage::FitToCamera(const Engine::Camera& camera)
{
    const float middle = (camera.GetNearClipPlane() + camera.GetFarClipPlane()) / 2;
    // The orthographic size is half the view's height: a size of 5 on a screen 1000 pixels high
    // gives 0.01 units per pixel.
    const float unitsPerPixel = 2 * camera.GetOrthographicSize() / GetSize().y;
    Engine::Transform& stage = GetObject().GetTransform();
    // The viewport's top left corner, where the UI has its origin, halfway between the clip
    // planes.
    stage.SetLocalPosition(camera.ViewportToWorldPoint({0, 1, middle}));
    stage.SetLocalRotation(camera.GetTransform().GetRotation());
    stage.SetLocalScale({unitsPerPixel, unitsPerPixel, 1});
}

void Stage::Draw(Engine::Painter& painter) const
{
    if (!m_Root)
        return;
    // Geometry stores its points with y negated for the scene, and this scale undoes that for the
    // overlay.
    const auto flipped = painter.Transform(glm::scale(Matrix4(1), {1, -1, 1}));
    painter.DrawObject(m_Root->GetSceneObject());
}

void Stage::Refresh()
{
    if (m_Root) {
        // Called for its effect of fitting the stage's object to the camera.
        GetCamera();
        RefreshContext context{.PixelScale = GetContentScaleFactor()};
        GetRoot().Refresh(context, 1);
    }

    // The panels share one counter, apart from the root's. It starts at the lowest int so that the
    // first panel's own order prevails.
    RefreshContext context{.NextSortingOrder = std::numeric_limits<int>::min()};
    for (UIPanel* panel : GetSortedPanels()) {
        Engine::Guarded([&] {
            if (panel->IsActiveAndEnabled())
                panel->GetContent();
            // Asked again, since getting the content may have switched the panel off.
            if (!panel->IsActiveAndEnabled())
                return;
            context.Layer = panel->GetSceneObject().GetLayer();
            // A panel starts at its own order or after the numbers already used, whichever is
            // higher. If a panel of order 0 uses up 0 to 4, one of order 1 starts at 5.
            context.NextSortingOrder =
                std::max(context.NextSortingOrder, std::min(panel->GetSortingOrder(), MaxPanelSortingOrder));
            panel->GetContainer().Refresh(context, 1);
        });
    }
}

} // namespace Trunel::UiKit
