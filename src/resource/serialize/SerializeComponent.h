#pragma once

#include "kernel/core/QoComponentBase.h"
#include "resource/serialize/SerializeManager.h"

namespace Trunel {

/// Takes downloaded and packaged files out of their resource container. In editor resource mode nothing is wrapped,
/// and the component has no manager.
class SerializeComponent : public QoComponentBase {
public:
    void InitComponent() override;

    /// The payload, or nothing for a bad container. Without a manager, `data` itself.
    std::optional<Bytes> Deserialize(const Bytes& data) const { return GetDeserializeFunction()(data); }
    /// Deserialize for another thread to call. It does not depend on the component living on.
    std::function<std::optional<Bytes>(const Bytes& data)> GetDeserializeFunction() const;

    /// For a large file. Not yet started; null without a manager.
    Pooled<AsyncDeserializerBase> GetAsyncDeserializer(Bytes data) const;

protected:
    virtual void InitSerializeManager();

private:
    std::shared_ptr<const SerializeManager> m_SerializeManager;
};

} // namespace Trunel
