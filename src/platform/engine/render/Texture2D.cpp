/*
 * Replaces a texture's pixels with a decoded image file, and reports a FormatError as false.
 */
#include "platform/engine/render/Texture2D.h"

#include "platform/base/FormatError.h"

namespace Trunel::Engine {

bool Texture2D::LoadImage(ByteSpan file)
{
    try {
        // The right side runs first, so a failed decode throws before EditImage counts a change.
        EditImage() = Image::Decode(file);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

} // namespace Trunel::Engine
