/*
 * Lines up its shown children along one axis and keeps removed ones in a pool by source URL.
 * Adding an item tries the pool first and creates an element only when nothing usable is left
 * there. Each refresh lines the children up before the container refreshes them, so SetLayout only
 * needs to store its values.
 */
#include "platform/uikit/elements/List.h"

#include "platform/uikit/elements/ElementFactory.h"

namespace Trunel::UiKit {
namespace {

/// A script may have destroyed a pooled item, or put it somewhere else.
bool IsStillPooled(Engine::Handle<Element> item)
{
    return item && !item->GetParent();
}

} // namespace

void List::SetLayout(ListLayout layout, float gap)
{
    m_Layout = layout;
    m_Gap = gap;
}

Element& List::AddItemFromPoolAt(const std::string& url, int index)
{
    // Checked before an item is taken, since a bad index would otherwise leave that item neither
    // in the list nor in the pool.
    CheckInsertIndex(index);
    Element& item = TakeFromPool(url.empty() ? m_DefaultItem : url);
    AddChildAt(item, index);
    return item;
}

void List::RemoveChildToPoolAt(int index)
{
    Element& item = GetChildAt(index);
    // Filed under the item's own source URL, so only a request for that same URL finds it again.
    m_Pool[item.GetSourceUrl()].emplace_back(item);
    RemoveChild(item);
}

void List::RemoveChildrenToPool()
{
    // The count taken at the start bounds the loop even if a removal leads to new children, and
    // the fresh count covers children that vanish meanwhile.
    for (int left = GetChildCount(); left > 0 && GetChildCount() > 0; --left)
        RemoveChildToPoolAt(GetChildCount() - 1);
}

void List::UpdateBounds()
{
    const int axis = m_Layout == ListLayout::Row ? 0 : 1;
    const Rect area = GetLocalRect();
    Vector2 next;
    m_ContentSize = {};
    for (Element* item : GetChildren()) {
        if (!item->IsShown())
            continue;
        item->SetTopLeft(Vector2(area.x, area.y) + next);
        m_ContentSize = glm::max(m_ContentSize, next + item->GetSize());
        // The gap moves the next item but is not part of the content size: two items 50 high with
        // a gap of 10 stand at 0 and 60, and cover 110.
        next[axis] += item->GetSize()[axis] + m_Gap;
    }
}

void List::RefreshContent(RefreshContext& context, float alpha)
{
    UpdateBounds();
    Container::RefreshContent(context, alpha);
}

void List::Dispose()
{
    // The pool is emptied first, so that nothing set off by a destruction can change the map
    // during the loop.
    for (const auto& [url, items] : std::exchange(m_Pool, {})) {
        for (const Engine::Handle<Element> item : items) {
            if (IsStillPooled(item))
                item->Destroy();
        }
    }
    Container::Dispose();
}

Element& List::TakeFromPool(const std::string& url)
{
    std::vector<Engine::Handle<Element>>& items = m_Pool[url];
    while (!items.empty()) {
        const Engine::Handle<Element> item = items.back();
        items.pop_back();
        if (IsStillPooled(item))
            return *item;
    }
    return CreateElement(url);
}

} // namespace Trunel::UiKit
