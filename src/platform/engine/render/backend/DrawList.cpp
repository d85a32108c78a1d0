/*
 * Collects triangles in drawing order, and joins neighbours of equal state into one batch.
 */
#include "platform/engine/render/backend/DrawList.h"

namespace Trunel::Engine {

void DrawList::Reset(Vector2Int size)
{
    m_Size = size;
    m_Vertices.clear();
    m_Batches.clear();
}

void DrawList::Add(const DrawState& state, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c)
{
    // Only the last batch is compared, since joining an earlier one would change what covers what.
    if (m_Batches.empty() || m_Batches.back().State != state)
        m_Batches.push_back({state, state.Map ? state.Map->shared_from_this() : nullptr, m_Vertices.size()});
    m_Vertices.insert(m_Vertices.end(), {a, b, c});
    m_Batches.back().Count += 3;
}

} // namespace Trunel::Engine
