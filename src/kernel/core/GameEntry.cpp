/*
 * Keeps one table from type name to component behind one lock, and drives initialisation from it.
 * Registration adds an entry and destruction removes it, while lookups may come from other threads
 * in between. The lock is held only for the table access itself: logging and the components' own
 * code run after it is released. The table holds plain pointers and owns nothing, so an entry must
 * go before its component does.
 */
#include "kernel/core/GameEntry.h"

#include "kernel/core/QoException.h"
#include "kernel/log/Log.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <mutex>

namespace Trunel {
namespace {

std::mutex s_RegistryLock;
StringMap<QoComponentBase*> s_TypeName2QoComponent;

bool TryRegister(const std::string& typeName, QoComponentBase& component)
{
    const std::scoped_lock lock(s_RegistryLock);
    // emplace leaves an existing entry alone, so the first component of a type stays registered
    // and a later one is only reported.
    return s_TypeName2QoComponent.emplace(typeName, &component).second;
}

// Working on a copy lets InitComponent look up other components: the mutex is not recursive, so
// calling it under this lock would deadlock.
std::vector<QoComponentBase*> CopyRegisteredComponents()
{
    const std::scoped_lock lock(s_RegistryLock);
    std::vector<QoComponentBase*> components;
    components.reserve(s_TypeName2QoComponent.size());
    for (const auto& [typeName, component] : s_TypeName2QoComponent)
        components.push_back(component);
    return components;
}

} // namespace

QoComponentBase* GameEntry::GetComponent(std::string_view typeName)
{
    const std::scoped_lock lock(s_RegistryLock);
    const auto found = s_TypeName2QoComponent.find(typeName);
    return found == s_TypeName2QoComponent.end() ? nullptr : found->second;
}

void GameEntry::RegisterComponent(QoComponentBase* component)
{
    if (!component) {
        Log::Error("[Trunel] Register QoComponent is null!");
        return;
    }
    const std::string& typeName = component->GetType().GetName();
    if (!TryRegister(typeName, *component))
        Log::Error("[Trunel] QoComponent Type \"{0}\" is Already Exist!", typeName);
}

void GameEntry::InitComponents()
{
    std::vector<QoComponentBase*> components = CopyRegisteredComponents();
    // Nothing may rely on the order among equals, but a run should be repeatable: the older goes first.
    std::ranges::sort(components, [](const QoComponentBase* a, const QoComponentBase* b) {
        const int order = a->CompareTo(*b);
        return order != 0 ? order < 0 : a->GetInstanceID() < b->GetInstanceID();
    });
    for (QoComponentBase* component : components)
        component->InitComponent();
}

void GameEntry::AfterInitComponents()
{
    if (QoComponentBase* base = GetComponent("BaseComponent"))
        base->AfterInit();
}

void GameEntry::UnregisterComponent(const QoComponentBase& component)
{
    const std::scoped_lock lock(s_RegistryLock);
    // Matched by pointer, not by name, so destroying a rejected duplicate leaves the first one
    // registered.
    std::erase_if(s_TypeName2QoComponent, [&](const auto& entry) { return entry.second == &component; });
}

void GameEntry::ThrowMissing(const Engine::Type& type)
{
    throw QoException(TextUtil::Format("The start scene has no {0}.", type.GetName()));
}

} // namespace Trunel
