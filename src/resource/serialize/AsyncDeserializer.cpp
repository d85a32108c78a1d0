/*
 * Unwraps a container in slices, one step for each call to Update. The step for the current state
 * returns the next state, so the steps themselves drive the sequence. A plain container is copied
 * slice by slice and then succeeds. An encrypted one is decrypted slice by slice, has its head and
 * tail checked in one step, and is then copied in slices. Create supplies the container, without
 * which Start does nothing.
 */
#include "resource/serialize/AsyncDeserializer.h"

#include "kernel/log/Log.h"

namespace Trunel {

void AsyncDeserializerBase::Start()
{
    // A second call does not restart a run that is under way or finished.
    if (m_State == AsyncDeserializerState::Idle && m_Container)
        m_State = AsyncDeserializerState::Prepare;
}

void AsyncDeserializerBase::Update()
{
    try {
        m_State = RunState();
    } catch (const std::exception& error) {
        // When a step throws, its new state was never assigned, so the failure is set here and
        // later updates stay in it.
        m_State = AsyncDeserializerState::Failure;
        Log::Error("[Trunel] Async {0} Deserialize Error: {1}", GetKindName(), error.what());
    }
}

AsyncDeserializerState AsyncDeserializerBase::RunState()
{
    switch (m_State) {
    case AsyncDeserializerState::Prepare: return Prepare(m_Container.value());
    case AsyncDeserializerState::Deserialize: return NextDeserialize();
    case AsyncDeserializerState::PostProcess: return PostProcess();
    // Idle, Success and Failure return themselves, so surplus updates change nothing.
    default: return m_State;
    }
}

void AsyncDeserializerBase::SetContainer(Bytes container, const DeserializeLimits& limits)
{
    m_Container = std::move(container);
    m_Limits = limits;
}

void AsyncDeserializerBase::BeginResult(ByteSpan payload)
{
    m_RemainData = payload;
    // Reserved and not sized: filling it with zeros would be the very stall that slicing avoids.
    m_CopiedData.reserve(payload.size());
}

bool AsyncDeserializerBase::CopyToResult(std::size_t maxBytes)
{
    // The last slice takes what is left: at 32768 bytes a call, a payload of 70000 goes in slices
    // of 32768, 32768 and 4464.
    const ByteSpan slice = m_RemainData.first(std::min(maxBytes, m_RemainData.size()));
    m_CopiedData.insert(m_CopiedData.end(), slice.begin(), slice.end());
    m_RemainData = m_RemainData.subspan(slice.size());
    // The result is set only once everything is copied, so a partial payload is never visible. An
    // empty payload completes on the first call.
    if (m_RemainData.empty())
        m_ResultData = Bytes(std::exchange(m_CopiedData, {}));
    return m_RemainData.empty();
}

Pooled<AsyncDefaultDeserializer> AsyncDefaultDeserializer::Create(Bytes container, const DeserializeLimits& limits)
{
    auto deserializer = ReferencePool::Acquire<AsyncDefaultDeserializer>();
    deserializer->SetContainer(std::move(container), limits);
    return deserializer;
}

AsyncDeserializerState AsyncDefaultDeserializer::Prepare(const Bytes& container)
{
    const auto content = ResourceContainer::ReadBody(container, ResourceContainer::PlainHeader,
                                                     {"[Trunel] Async Default Deserialize Error: Version Wrong!",
                                                      "[Trunel] Async Default Deserialize Error: Header Wrong!"});
    if (!content)
        return AsyncDeserializerState::Failure;
    // The view outlives `content` because the bytes belong to the container that the base class
    // holds.
    BeginResult(*content);
    return AsyncDeserializerState::Deserialize;
}

AsyncDeserializerState AsyncDefaultDeserializer::NextDeserialize()
{
    const bool isComplete = CopyToResult(GetLimits().GetBytesReadPerFrame());
    return isComplete ? AsyncDeserializerState::Success : AsyncDeserializerState::Deserialize;
}

Pooled<AsyncEncryptDeserializer> AsyncEncryptDeserializer::Create(Bytes container, const DeserializeLimits& limits,
                                                                  std::shared_ptr<const IEncryption> encryption)
{
    auto deserializer = ReferencePool::Acquire<AsyncEncryptDeserializer>();
    deserializer->SetContainer(std::move(container), limits);
    deserializer->m_Encryption = std::move(encryption);
    return deserializer;
}

AsyncDeserializerState AsyncEncryptDeserializer::Prepare(const Bytes& container)
{
    auto ciphertext = ResourceContainer::ReadBody(container, ResourceContainer::EncryptedHeader,
                                                  {"[Trunel] Async Encrypt Deserialize Error: Version Wrong!",
                                                   "[Trunel] Async Encrypt Deserialize Error: Header Wrong!"});
    if (!ciphertext)
        return AsyncDeserializerState::Failure;
    m_EncryptData = std::move(*ciphertext);
    // Room for the whole output now means that the resize in each later frame does not move what
    // is already decrypted.
    m_DecryptData.reserve(m_EncryptData.size());
    // One decryptor serves all slices, since CBC links each block to the ciphertext block before
    // it.
    m_Decryptor = m_Encryption->RequestDecryptor();
    return AsyncDeserializerState::Deserialize;
}

AsyncDeserializerState AsyncEncryptDeserializer::NextDeserialize()
{
    const std::size_t size = m_EncryptData.size();
    m_ReadDataSize += std::min(GetLimits().GetBytesReadPerFrame(), size - m_ReadDataSize);

    // The cipher takes whole blocks, so part of one waits for the next frame. At the end it is the cipher's to refuse.
    const bool isComplete = m_ReadDataSize == size;
    const std::size_t begin = m_DecryptData.size();
    // With a budget of 1000 and blocks of 16, the first frame stops at 992. The second has read
    // 2000 and decrypts from 992 to 2000.
    const std::size_t end = isComplete ? size : m_ReadDataSize - m_ReadDataSize % Crypto::AesCbc::BlockSize;
    m_DecryptData.resize(end);
    m_Decryptor->TransformBlock(m_EncryptData.Slice(begin, end - begin), std::span(m_DecryptData).subspan(begin));
    return isComplete ? AsyncDeserializerState::PostProcess : AsyncDeserializerState::Deserialize;
}

AsyncDeserializerState AsyncEncryptDeserializer::PostProcess()
{
    // One state covers two stages: the first call checks the envelope and sets the flag, and later
    // calls copy.
    return m_CopyToResult ? CopyDecryptDataToResultData() : CheckDecryptDatHeadAndTail();
}

AsyncDeserializerState AsyncEncryptDeserializer::CheckDecryptDatHeadAndTail()
{
    const std::optional<ByteSpan> payload = m_Encryption->CheckHeadAndTail(m_DecryptData);
    if (!payload)
        return AsyncDeserializerState::Failure;
    // The payload is a view of m_DecryptData, which must not be resized from here on.
    BeginResult(*payload);
    m_CopyToResult = true;
    return AsyncDeserializerState::PostProcess;
}

AsyncDeserializerState AsyncEncryptDeserializer::CopyDecryptDataToResultData()
{
    // Copying has its own budget, by default 131072 bytes a frame against 32768 for decrypting.
    const bool isComplete = CopyToResult(GetLimits().GetBytesCopiedPerFrame());
    return isComplete ? AsyncDeserializerState::Success : AsyncDeserializerState::PostProcess;
}

} // namespace Trunel
