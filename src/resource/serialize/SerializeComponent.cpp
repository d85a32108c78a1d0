/*
 * Gives the rest of the program its way to unwrap resources, by forwarding to a SerializeManager
 * that exists only outside editor resource mode.
 */
#include "resource/serialize/SerializeComponent.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/BaseComponent.h"
#include "kernel/log/Log.h"

namespace Trunel {

void SerializeComponent::InitComponent()
{
    QoComponentBase::InitComponent();
    InitSerializeManager();
}

std::function<std::optional<Bytes>(const Bytes& data)> SerializeComponent::GetDeserializeFunction() const
{
    // The lambda holds the manager and not the component, so it can outlive the component. Taken
    // before InitComponent, it would keep a null manager for good.
    return [manager = m_SerializeManager](const Bytes& data) -> std::optional<Bytes> {
        if (manager)
            return manager->Deserialize(data);
        Log::Error(
            "[Trunel] Serialize Component Deserialize Error: Serialize Manager is Null in Editor Resource Mode!");
        // Without a manager the bytes go back unchanged, so the caller sees a success.
        return data;
    };
}

Pooled<AsyncDeserializerBase> SerializeComponent::GetAsyncDeserializer(Bytes data) const
{
    if (m_SerializeManager)
        return m_SerializeManager->GetAsyncDeserializer(std::move(data));
    Log::Error(
        "[Trunel] Serialize Component GetAsyncDeserializer Error: Serialize Manager is Null in Editor Resource Mode!");
    // Here callers must be ready for null.
    return nullptr;
}

void SerializeComponent::InitSerializeManager()
{
    if (!BaseComponent::IsEditorResourceModeOn())
        m_SerializeManager = std::make_shared<SerializeManager>();
}

} // namespace Trunel
