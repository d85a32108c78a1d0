/*
 * Passes name and transform requests on to the owning scene object, and detaches from it on
 * disposal; m_SceneObject must be set by then.
 */
#include "platform/engine/scene/Component.h"

#include "platform/engine/scene/SceneObject.h"

namespace Trunel::Engine {

Transform& Component::GetTransform() const
{
    return m_SceneObject->GetTransform();
}

const std::string& Component::GetName() const
{
    return m_SceneObject->GetName();
}

void Component::SetName(std::string name)
{
    m_SceneObject->SetName(std::move(name));
}

void Component::Dispose()
{
    m_SceneObject->Detach(*this);
}

} // namespace Trunel::Engine
