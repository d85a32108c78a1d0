/*
 * Hosts a target under its own transform and gives the target's renderers consecutive sorting
 * orders at each refresh. SetTarget records the colour of each material it takes over, and Fade
 * works from those records, so that one fade does not build on another. m_Alpha is the alpha the
 * recorded materials have now, which lets Fade skip a value that has not changed.
 */
#include "platform/uikit/elements/Wrapper.h"

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace Trunel::UiKit {

Engine::SceneObject* Wrapper::GetTarget() const
{
    return m_Target && m_Target->GetTransform().GetParent() == &GetTransform() ? m_Target.Get() : nullptr;
}

void Wrapper::SetTarget(Engine::SceneObject* target)
{
    const Engine::Handle<Engine::SceneObject> former = GetTarget();
    if (target == former.Get())
        return;
    // Checked before anything changes, so a refusal leaves the former target hosted as it was.
    if (target && GetTransform().IsChildOf(target->GetTransform()))
        throw std::invalid_argument("A wrapper cannot host what it is a part of.");
    if (target)
        target->GetTransform().CheckParent(&GetTransform());
    // Must come while m_Materials still lists the former target's materials: it gives them back
    // their full colour, and leaves m_Alpha at 1 to match the new ones.
    Fade(1);
    m_Materials.clear();
    m_Target = target;
    GetTransform().SetLocalScale({Engine::Sprite::DefaultPixelsPerUnit, Engine::Sprite::DefaultPixelsPerUnit, 1});

    if (target) {
        for (Engine::Renderer* renderer : target->GetComponentsInChildren<Engine::Renderer>(true)) {
            for (int i = 0; i < std::ssize(renderer->GetMaterials()); ++i) {
                if (const auto material = renderer->GetMaterials()[i] ? renderer->GetOwnMaterial(i) : nullptr)
                    m_Materials.push_back({material, material->GetColor(Engine::Material::ColorProperty)});
            }
        }
        target->GetTransform().SetLocalPosition({});
        target->GetTransform().SetParent(&GetTransform(), false);
    }
    // Switched off before it is let go, so that it is not active outside the wrapper. The handle
    // is tested again afterwards, as code that runs on deactivation may destroy the object.
    if (former)
        former->SetActive(false);
    if (former)
        former->GetTransform().SetParent(nullptr, false);
}

void Wrapper::Refresh(RefreshContext& context, float alpha, int sortingLayer)
{
    const Engine::SceneObject* target = GetTarget();
    if (!target)
        return;
    // Numbering them in the order they have keeps that order from frame to frame.
    std::vector<Engine::Renderer*> renderers = target->GetComponentsInChildren<Engine::Renderer>(true);
    // With NextSortingOrder at 10, renderers of one layer with orders 5, 2 and 2 get 12, 10 and
    // 11. The stable sort keeps equal ones in the order they were found.
    std::ranges::stable_sort(renderers, {}, [](const Engine::Renderer* renderer) {
        return std::pair(renderer->GetSortingLayerID(), renderer->GetSortingOrder());
    });
    for (Engine::Renderer* renderer : renderers) {
        renderer->GetSceneObject().SetLayer(context.Layer);
        renderer->SetSortingLayerID(sortingLayer);
        renderer->SetSortingOrder(context.NextSortingOrder++);
    }
    Fade(alpha);
}

void Wrapper::Fade(float alpha)
{
    if (std::exchange(m_Alpha, alpha) == alpha)
        return;
    // Only the alpha is scaled: a material recorded at 0.5 gets 0.25 for an alpha of 0.5, and 0.5
    // again for 1.
    for (const OwnMaterial& own : m_Materials)
        own.Material->SetColor(Engine::Material::ColorProperty, own.Unfaded * Color{1, 1, 1, alpha});
}

} // namespace Trunel::UiKit
