#pragma once

#include "platform/engine/render/backend/DrawList.h"

namespace Trunel::Engine {

/// Draws a list on the processor, by the rules of a graphics card: a pixel belongs to the triangle that holds its
/// centre, and to just one of two that meet there. A target whose size is not the list's is left alone.
void Rasterize(const DrawList& list, Image& target, bool isRedOnly = false);

/// The screen as a window would show it: opaque, and black where nothing is drawn.
Image Rasterize(const FrameLists& frame);

} // namespace Trunel::Engine
