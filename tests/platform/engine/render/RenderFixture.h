/*
 * Gives render tests a host, a camera and shortcuts for putting things on the screen and reading
 * it back. The camera maps world units to pixels one to one, so tests can use the same numbers for
 * placing objects and for checking pixels.
 */
#pragma once

#include "platform/base/Json.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "support/Pixels.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {

/// A screen of 80 x 60 and a camera that shows one world unit as one pixel, with the origin at the bottom left.
class RenderFixture : public testing::Test, public TestHost {
protected:
    RenderFixture() : TestHost({.ScreenSize{80, 60}})
    {
        View.SetOrthographic(true);
        // This is half the height: 30 units up and down from y 30 show 0 to 60.
        View.SetOrthographicSize(30);
        View.GetTransform().SetPosition({40, 30, -10});
    }

    Engine::SpriteRenderer& AddSprite(const std::shared_ptr<Engine::Texture2D>& texture, Rect area, float z = 0)
    {
        const Vector2 size = texture->GetSize();
        auto& renderer = Add<Engine::SpriteRenderer>();
        // Pivot zero makes the position the lower left corner; the size set next stretches the
        // texture to the area.
        renderer.SetSprite(std::make_shared<Engine::Sprite>(texture, Rect{0, 0, size.x, size.y}, Vector2(0), 1));
        renderer.SetSize({area.width, area.height});
        renderer.GetTransform().SetPosition({area.x, area.y, z});
        return renderer;
    }

    Engine::SpriteRenderer& AddBox(Engine::Pixel colour, Rect area, float z = 0)
    {
        return AddSprite(SharpTexture(Engine::Image({1, 1}, colour)), area, z);
    }

    static Engine::SceneObject& Build(std::string_view json)
    {
        // The template is gone after this statement, while the object lives on in its scene.
        return std::make_shared<Engine::Template>(Json::Parse(json))->Instantiate();
    }

    static Engine::Image Capture() { return Engine::Graphics::CaptureScreen(); }

    Engine::Camera& View = Add<Engine::Camera>();
};

} // namespace Trunel::Testing
