#pragma once

#include "platform/engine/render/Font.h"
#include "platform/engine/render/Renderer.h"

#include <optional>

namespace Trunel::Engine {

/// A text in the scene, centred on its object.
class TextLabel final : public Renderer {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    /// In pixels, of which "PixelsPerUnit" (100) make a world unit.
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size);

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    std::string m_Text;
    Color m_Color;
    int m_FontSize = 32;
    float m_PixelsPerUnit = 100;
    std::optional<TextLayout> m_Layout;
};

} // namespace Trunel::Engine
