#pragma once

#include "platform/engine/canvas/CanvasElement.h"
#include "platform/engine/render/Font.h"

#include <optional>

namespace Trunel::Engine {

/// A text in the default font, wrapped at the width of its rectangle and centred in its height.
class CanvasText final : public CanvasElement {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);

    void Describe(Fields& fields) override;

private:
    void Draw(Painter& painter, Rect area, float scale) override;

    std::string m_Text;
    float m_FontSize = 24;
    TextAlign m_Align = TextAlign::Center;

    std::optional<TextStyle> m_LaidOutFor;
    TextLayout m_Layout;
};

} // namespace Trunel::Engine
