#pragma once

#include "platform/engine/scene/Fields.h"
#include "platform/skeleton/Skin.h"

namespace Trunel::Skeletons {

/// A bone's place in its parent, in pixels and degrees anticlockwise.
struct BonePose {
    Vector2 Position{0};
    float Rotation = 0;
    Vector2 Scale{1};
};

struct Bone {
    std::string Name;
    /// An earlier bone, or -1.
    int Parent = -1;
    BonePose Setup;
};

struct Slot {
    std::string Name;
    int BoneIndex = 0;
    std::string SetupAttachment;
};

/// The keys of one bone or slot, in order of time.
template <class T>
struct Timeline {
    struct Key {
        float Time;
        T Content;
    };
    int Target = 0;
    std::vector<Key> Keys;
};

struct Animation {
    std::string Name;
    float Duration = 0;
    /// Relative to the setup pose.
    std::vector<Timeline<BonePose>> Bones;
    std::vector<Timeline<std::string>> Attachments;
    Timeline<std::string> Events;
};

/// What all skeletons of one kind share: the content of a ".skeleton" file.
class SkeletonData final : public Engine::Asset {
public:
    static constexpr float PixelsPerUnit = 100;

    static void RegisterFormat();
    /// Throws FormatError for a document that makes no sense.
    static std::shared_ptr<SkeletonData> Read(const Value& document, const Engine::AssetResolver& findAsset);

    // Null for an unknown name.
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    /// Of the setup pose.
    Rect Bounds;
    /// The atlas pages, of which there is at least one.
    std::vector<std::shared_ptr<Engine::Material>> Materials;
    std::vector<Bone> Bones;
    /// From back to front.
    std::vector<Slot> Slots;
    /// The one named "default" supplies what the shown skin lacks.
    std::vector<std::shared_ptr<const Skin>> Skins;
    std::vector<Animation> Animations;
};

} // namespace Trunel::Skeletons
