#pragma once

#include "kernel/crypto/IEncryption.h"
#include "resource/serialize/ResourceContainer.h"

namespace Trunel {

enum class AsyncDeserializerState : std::uint8_t { Idle, Prepare, Deserialize, PostProcess, Success, Failure };

/// Unwraps one container a slice a frame. Call Start, then Update once a frame until IsSuccess or IsFailure.
class AsyncDeserializerBase : public IReference {
public:
    void Start();
    void Update();

    AsyncDeserializerState GetState() const { return m_State; }
    bool IsSuccess() const { return m_State == AsyncDeserializerState::Success; }
    bool IsFailure() const { return m_State == AsyncDeserializerState::Failure; }
    /// The payload, from success until the deserializer is disposed.
    const std::optional<Bytes>& GetResultData() const { return m_ResultData; }

    /// Drops the container and the result at once. Its owner returns the deserializer itself to the pool.
    void Dispose() { Clear(); }

protected:
    /// "Default" or "Encrypt", as the log names them.
    virtual std::string_view GetKindName() const = 0;

    // One frame's work in a state. Each returns the state to go on in, or throws.
    virtual AsyncDeserializerState Prepare(const Bytes& container) = 0;
    virtual AsyncDeserializerState NextDeserialize() = 0;
    virtual AsyncDeserializerState PostProcess() { return AsyncDeserializerState::Success; }

    void SetContainer(Bytes container, const DeserializeLimits& limits);
    const DeserializeLimits& GetLimits() const { return m_Limits; }

    /// `payload` stays valid until CopyToResult has returned true.
    void BeginResult(ByteSpan payload);
    bool CopyToResult(std::size_t maxBytes);

private:
    AsyncDeserializerState RunState();

    AsyncDeserializerState m_State = AsyncDeserializerState::Idle;
    std::optional<Bytes> m_Container;
    DeserializeLimits m_Limits;
    ByteSpan m_RemainData;
    ByteBuffer m_CopiedData;
    std::optional<Bytes> m_ResultData;
};

class AsyncDefaultDeserializer final : public Poolable<AsyncDefaultDeserializer, AsyncDeserializerBase> {
public:
    static Pooled<AsyncDefaultDeserializer> Create(Bytes container, const DeserializeLimits& limits);

private:
    std::string_view GetKindName() const override { return "Default"; }
    AsyncDeserializerState Prepare(const Bytes& container) override;
    AsyncDeserializerState NextDeserialize() override;
};

class AsyncEncryptDeserializer final : public Poolable<AsyncEncryptDeserializer, AsyncDeserializerBase> {
public:
    static Pooled<AsyncEncryptDeserializer> Create(Bytes container, const DeserializeLimits& limits,
                                                   std::shared_ptr<const IEncryption> encryption);

private:
    std::string_view GetKindName() const override { return "Encrypt"; }
    AsyncDeserializerState Prepare(const Bytes& container) override;
    AsyncDeserializerState NextDeserialize() override;
    AsyncDeserializerState PostProcess() override;
    AsyncDeserializerState CheckDecryptDatHeadAndTail();
    AsyncDeserializerState CopyDecryptDataToResultData();

    std::shared_ptr<const IEncryption> m_Encryption;
    Pooled<DecryptorBase> m_Decryptor;
    Bytes m_EncryptData;
    ByteBuffer m_DecryptData;
    std::size_t m_ReadDataSize = 0;
    bool m_CopyToResult = false;
};

} // namespace Trunel
