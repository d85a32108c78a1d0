#pragma once

#include "platform/base/Strings.h"
#include "platform/uikit/elements/Container.h"

namespace Trunel::UiKit {

/// A container that lines up its children, and keeps the items it no longer shows for reuse. They are lined up
/// before each frame is drawn, or by UpdateBounds.
class List final : public Container {
public:
    /// The URL of the item that an empty URL stands for.
    const std::string& GetDefaultItem() const { return m_DefaultItem; }
    void SetDefaultItem(std::string url) { m_DefaultItem = std::move(url); }
    void SetLayout(ListLayout layout, float gap);

    /// A pooled item is as it was left. Throws std::invalid_argument when the URL names no component or image.
    Element& AddItemFromPool(const std::string& url = {}) { return AddItemFromPoolAt(url, GetChildCount()); }
    Element& AddItemFromPoolAt(const std::string& url, int index);
    void RemoveChildToPoolAt(int index);
    void RemoveChildrenToPool();

    void UpdateBounds();
    /// What the items covered when they were last lined up.
    Vector2 GetContentSize() const { return m_ContentSize; }

private:
    void RefreshContent(RefreshContext& context, float alpha) override;
    void Dispose() override;
    Element& TakeFromPool(const std::string& url);

    std::string m_DefaultItem;
    ListLayout m_Layout = ListLayout::Column;
    float m_Gap = 0;
    Vector2 m_ContentSize;
    /// By URL.
    StringMap<std::vector<Engine::Handle<Element>>> m_Pool;
};

} // namespace Trunel::UiKit
