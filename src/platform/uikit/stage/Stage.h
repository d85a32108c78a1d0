#pragma once

#include "platform/uikit/stage/ScreenMatchMode.h"
#include "platform/uikit/touch/TouchRouter.h"

#include <optional>
#include <string>

namespace Trunel::Engine {
class Camera;
class Font;
class Painter;
class SceneObject;
class Transform;
} // namespace Trunel::Engine

namespace Trunel::UiKit {

class Container;

/// The screen as the UI sees it, drawn over all cameras. Early in each frame it routes the touches, and late in it
/// makes the elements ready to be drawn. Its scene objects outlive scene loads, and are made again should a script
/// destroy them.
class Stage {
public:
    Stage();
    static Stage& Get();

    /// In pixels.
    static Vector2 GetSize();
    /// Turns a screen point into a global one, or back.
    static Vector2 FlipY(Vector2 point) { return {point.x, GetSize().y - point.y}; }

    /// What is added to the root is on the screen. The root covers it, in the units of the design resolution.
    Container& GetRoot();
    /// Throws std::invalid_argument for a resolution that is not positive.
    void SetContentScaleFactor(Vector2Int designResolution, ScreenMatchMode mode);
    /// Pixels to one unit of the root.
    float GetContentScaleFactor() const;

    /// The stage's scene objects are placed to fill this camera's view, which gives them a place in the world.
    /// Until it is given one, the stage has a camera of its own.
    Engine::Camera& GetCamera();
    void SetCamera(Engine::Camera& camera);

    /// The topmost touchable element at a global point, on the stage or else on a panel. Null when there is none.
    Element* HitTest(Vector2 global);
    /// Whether a touch where the pointer is now would go to the UI.
    bool IsPointerOnUI();
    /// Presses, drags or releases a finger in the next frame.
    void InjectTouch(Vector2 screenPoint, bool isPressed) { m_Touches.Inject(screenPoint, isPressed); }

    /// Numbers the running panels from `firstSortingOrder`, the farthest along z first.
    static void SortWorldSpacePanelsByZOrder(int firstSortingOrder);

    /// The path of a built-in resource. An empty or unknown one stands for the engine's default font.
    void SetDefaultFont(std::string name);
    Engine::Font& GetDefaultFont();

    void EnableSound() { m_IsSoundEnabled = true; }
    bool IsSoundEnabled() const { return m_IsSoundEnabled; }
    /// Plays a sound item, if sound is enabled and the item has been loaded.
    void PlaySound(const std::string& url);

    /// Where the elements without a parent wait, inactive.
    Engine::Transform& GetWings();

private:
    Engine::SceneObject& GetObject();
    void FitToCamera(const Engine::Camera& camera);
    void Refresh();
    void Draw(Engine::Painter& painter) const;

    Engine::Handle<Engine::SceneObject> m_Object;
    Engine::Handle<Engine::SceneObject> m_Wings;
    Engine::Handle<Container> m_Root;
    Engine::Handle<Engine::Camera> m_Camera;
    Engine::Handle<Engine::Camera> m_OwnCamera;

    std::optional<Vector2Int> m_DesignResolution;
    ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    std::string m_FontName;
    std::shared_ptr<Engine::Font> m_Font;
    bool m_IsSoundEnabled = false;

    TouchRouter m_Touches;
    Lifetime m_Lifetime;
};

} // namespace Trunel::UiKit
