/*
 * Gives UI tests a running host with a 200 by 100 screen and the helpers to fill the stage and
 * read it back. Show loads a package and places its main component, ChildOf fetches typed
 * children, and Capture and Find turn the next frame into boxes that can be compared.
 */
#pragma once

#include "platform/engine/render/Graphics.h"
#include "platform/uikit/elements/Container.h"
#include "platform/uikit/elements/ElementFactory.h"
#include "support/TestHost.h"
#include "support/UiPackages.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Trunel::UiKit {

class StageFixture : public testing::Test, public Testing::TestHost {
protected:
    StageFixture() : TestHost({.ScreenSize = {200, 100}}) {}

    /// Puts the component "Ui/Main" on the stage. `fields` are its own, and `others` any further components.
    static Container& Show(std::string_view fields, std::string_view others = {})
    {
        // Doubled braces are literal ones for fmt. A comma already precedes `fields`, so it must
        // hold at least one member, without outer braces.
        Testing::AddUiPackage("Ui", fmt::format(R"({{
            "Atlases": [{{"Name": "atlas0", "Images": ["red.png", "green.png", "quarters.png"], "RotatedImages": ["quartersTurned.png"]}}],
            "Sounds": ["click.wav"],
            "Components": [{{"Name": "Main", {}}} {} {}]}})",
                                                fields, others.empty() ? "" : ",", others));
        auto& main = dynamic_cast<Container&>(CreateElement("Ui/Main"));
        Stage::Get().GetRoot().AddChild(main);
        return main;
    }

    template <class T>
    static T& ChildOf(const Container& container, std::string_view name)
    {
        // The cast to a reference throws std::bad_cast if the child has another type.
        return dynamic_cast<T&>(container.GetChildAt(container.GetChildIndex(container.GetChild(name))));
    }

    Engine::Image Capture()
    {
        // Changes show only after a frame, so every capture also lets time advance.
        Step();
        return Engine::Graphics::CaptureScreen();
    }

    /// The left, top, width and height of the pixels of that colour.
    static glm::ivec4 Find(const Engine::Image& screen, Engine::Pixel colour)
    {
        const glm::ivec4 bounds = Testing::BoundsOf(screen, colour);
        // Image rows count from the bottom: a box 5 high at y = 75 of 100 becomes 100 - 75 - 5 =
        // 20 from the top. An empty result has nothing to flip.
        return bounds.z == 0 ? bounds
                             : glm::ivec4(bounds.x, screen.GetHeight() - bounds.y - bounds.w, bounds.z, bounds.w);
    }
};

} // namespace Trunel::UiKit
