/*
 * Draws the elements below each running canvas and works out the scale between canvas units and
 * screen pixels. DrawAll asks each element for its screen rectangle, turns it upside down for the
 * painter and passes the scale along. Of ties an element to the nearest canvas at or above it.
 */
#include "platform/engine/canvas/Canvas.h"

#include "platform/engine/app/Screen.h"
#include "platform/engine/canvas/CanvasElement.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/render/Roster.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {

Canvas::Canvas()
{
    Roster<Canvas>::Join(*this);
}

Canvas* Canvas::Of(const SceneObject& object)
{
    for (const Transform* level = &object.GetTransform(); level; level = level->GetParent()) {
        if (auto* canvas = level->GetSceneObject().GetComponent<Canvas>())
            return canvas;
    }
    return nullptr;
}

void Canvas::DrawAll(Painter& painter)
{
    const auto screenHeight = static_cast<float>(Screen::GetSize().y);
    for (const Canvas* canvas : Roster<Canvas>::GetRunning()) {
        for (CanvasElement* element : canvas->GetSceneObject().GetComponentsInChildren<CanvasElement>()) {
            // A canvas within another has its elements found by the outer search too; they are
            // left to the inner one, so that they are not drawn twice.
            if (!element->IsActiveAndEnabled() || Of(element->GetSceneObject()) != canvas)
                continue;
            Guarded([&] {
                Rect area = element->GetScreenRect();
                // From the bottom edge to the top: on a screen 720 high, y 100 with height 50
                // becomes 570.
                area.y = screenHeight - area.y - area.height;
                element->Draw(painter, area, canvas->GetScaleFactor());
            });
        }
    }
}

float Canvas::GetScaleFactor() const
{
    const Vector2 scale = Vector2(Screen::GetSize()) / m_ReferenceResolution;
    // A screen of 2560x720 against 1280x720 gives 2 for a match of 0, 1 for 1, and about 1.41 for
    // 0.5.
    return std::pow(scale.x, 1 - m_MatchWidthOrHeight) * std::pow(scale.y, m_MatchWidthOrHeight);
}

Vector2 Canvas::GetSize() const
{
    return Vector2(Screen::GetSize()) / GetScaleFactor();
}

void Canvas::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("ReferenceResolution", m_ReferenceResolution);
    fields("MatchWidthOrHeight", m_MatchWidthOrHeight);
}

} // namespace Trunel::Engine
