/*
 * Poses a skeleton anew for each draw and turns what its slots wear into textured quads. OnFrame
 * moves the tracks' time on; Draw takes the setup pose with those tracks applied from GetPose,
 * places the bones with PlaceBones, and hands each worn attachment to DrawAttachment. Bone and
 * slot indices tie pose, data and skins together, so their lists must keep the same order. The
 * tracks point at animations inside the shared data, which must stay unchanged while they play.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Painter.h"

#include <cmath>
#include <stdexcept>

namespace Trunel::Skeletons {
namespace {

/// From each bone's pixels to the skeleton's.
std::vector<glm::mat3> PlaceBones(const SkeletonData& data, const Pose& pose)
{
    std::vector<glm::mat3> placed;
    placed.reserve(pose.Bones.size());
    for (const BonePose& bone : pose.Bones) {
        const float angle = glm::radians(bone.Rotation);
        const Vector3 right(std::cos(angle), std::sin(angle), 0);
        // The columns are the bone's x axis, its y axis a quarter turn anticlockwise from that,
        // and its origin. At 90 degrees and scale 1, x becomes (0, 1) and y becomes (-1, 0).
        const glm::mat3 local(right * bone.Scale.x, Vector3(-right.y, right.x, 0) * bone.Scale.y,
                              Vector3(bone.Position, 1));
        // The count placed so far is this bone's own index. A parent comes earlier in the list, so
        // its matrix is finished by now.
        const int parent = data.Bones[placed.size()].Parent;
        placed.push_back(parent < 0 ? local : placed[static_cast<std::size_t>(parent)] * local);
    }
    return placed;
}

} // namespace

void SkeletonAnimation::SetData(std::shared_ptr<SkeletonData> data)
{
    if (m_Data)
        throw std::logic_error("The skeleton has its data already.");
    m_Data = std::move(data);
}

void SkeletonAnimation::Play(int track, std::string_view animation, bool isLooping)
{
    const Animation* clip = m_Data ? m_Data->FindAnimation(animation) : nullptr;
    if (!clip)
        throw std::invalid_argument("The skeleton has no animation '" + std::string(animation) + "'.");
    m_State.SetAnimation(track, *clip, isLooping);
}

Pose SkeletonAnimation::GetPose() const
{
    Pose pose;
    if (!m_Data)
        return pose;
    for (const Bone& bone : m_Data->Bones)
        pose.Bones.push_back(bone.Setup);
    for (const Slot& slot : m_Data->Slots)
        pose.Attachments.push_back(slot.SetupAttachment);
    m_State.Apply(*m_Data, pose);
    return pose;
}

void SkeletonAnimation::Describe(Engine::Fields& fields)
{
    MeshRenderer::Describe(fields);
    fields("Data", m_Data);
    fields("Skin", m_FirstSkin);
    fields("Animation", m_FirstAnimation);
    fields("Loop", m_IsFirstLooping);
    fields("TimeScale", m_TimeScale);
    fields("Color", m_Color);
}

void SkeletonAnimation::OnCreate()
{
    // A script may have chosen both while the object was still inactive.
    if (m_Data && !m_Skin)
        m_Skin = m_Data->FindSkin(m_FirstSkin);
    // Track 0 is left alone if it plays something already. An animation that the data lacks makes
    // Play throw here.
    if (!m_FirstAnimation.empty() && !m_State.GetCurrent(0))
        Play(0, m_FirstAnimation, m_IsFirstLooping);
}

void SkeletonAnimation::OnFrame()
{
    m_State.Update(Engine::Time::GetDeltaTime() * m_TimeScale);
}

void SkeletonAnimation::Draw(Engine::Painter& painter)
{
    if (!m_Data)
        return;
    const Pose pose = GetPose();
    const std::vector<glm::mat3> bones = PlaceBones(*m_Data, pose);
    const auto fallback = m_Data->FindSkin("default");
    for (std::size_t slot = 0; slot < m_Data->Slots.size(); ++slot) {
        // The worn skin goes first and the default one fills its gaps. A slot whose attachment is
        // in neither shows nothing.
        for (const Skin* skin : {m_Skin.get(), fallback.get()}) {
            if (const Attachment* worn = skin ? skin->Find(static_cast<int>(slot), pose.Attachments[slot]) : nullptr) {
                DrawAttachment(painter, *worn, bones[static_cast<std::size_t>(m_Data->Slots[slot].BoneIndex)]);
                break;
            }
        }
    }
}

void SkeletonAnimation::DrawAttachment(Engine::Painter& painter, const Attachment& attachment,
                                       const glm::mat3& bone) const
{
    const auto substitute = m_Substitutes.find(attachment.Page);
    const Engine::Material& look = substitute == m_Substitutes.end() ? *attachment.Page : *substitute->second;
    const auto texture = look.GetMainTexture();
    if (!texture || texture->GetImage().IsEmpty())
        return;
    const Vector2 size(attachment.Size);
    const Vector2 corner = attachment.Offset - size / 2.0F;
    // The corner is in pixels of whichever texture is drawn, so a substitute's has to share the
    // page's layout and size. Converting before dividing keeps the fraction: 64 of 256 is 0.25,
    // not 0.
    const Vector2 uv = Vector2(attachment.Corner) / Vector2(texture->GetSize());
    const Vector2 uvSize = size / Vector2(texture->GetSize());
    auto quad = Engine::MakeQuad({corner.x, corner.y, size.x, size.y}, {uv.x, uv.y, uvSize.x, uvSize.y}, m_Color);
    for (Engine::Vertex& vertex : quad) {
        // The third component of 1 lets the bone's position count. A corner at 250 pixels ends up
        // at 2.5 units.
        const Vector2 pixels(bone * Vector3(Vector2(vertex.Position), 1));
        vertex.Position = Vector3(pixels / SkeletonData::PixelsPerUnit, 0);
    }
    painter.Draw({.Look = &look}, quad, Engine::QuadTriangles);
}

} // namespace Trunel::Skeletons
