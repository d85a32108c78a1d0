/*
 * Reads a skeleton document into the data that skeletons share. Fields fills plain records, in
 * which bones, slots and pages are still named or numbered as in the document; Read then replaces
 * the names by indices and the page numbers by materials. It builds bones, slots, skins and
 * animations in that order, as the later steps look names up in the lists finished before them. A
 * name or page number that does not resolve throws FormatError, and as the data is returned only
 * at the end, no half-built skeleton gets out.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/engine/asset/AssetFormats.h"

#include <algorithm>

namespace Trunel::Skeletons {
namespace {

using Engine::Fields;

void DescribePose(Fields& fields, BonePose& pose)
{
    fields("Position", pose.Position);
    fields("Rotation", pose.Rotation);
    fields("Scale", pose.Scale);
}

// An empty Parent marks a root bone, which Read gives the index -1.
struct BoneRecord {
    std::string Name, Parent;
    BonePose Pose;

    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("Parent", Parent);
        DescribePose(fields, Pose);
    }
};

struct SlotRecord {
    std::string Name, BoneName, AttachmentName;

    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("Bone", BoneName);
        fields("Attachment", AttachmentName);
    }
};

// Page is an index into the file's materials. Region.Page stays null until MakeSkin has checked
// that index and put the material there.
struct AttachmentRecord {
    std::string SlotName, Name;
    int Page = 0;
    Attachment Region;

    void Describe(Fields& fields)
    {
        fields("Slot", SlotName);
        fields("Name", Name);
        fields("Page", Page);
        fields("Corner", Region.Corner);
        fields("Size", Region.Size);
        fields("Offset", Region.Offset);
    }
};

struct SkinRecord {
    std::string Name;
    std::vector<AttachmentRecord> Attachments;

    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("Attachments", Attachments);
    }
};

// One key may move a bone, change a slot's attachment and raise an event at the same time; an
// empty bone, slot or event name leaves that part out. An empty AttachmentName beside a slot is
// still a key.
struct KeyRecord {
    float Time = 0;
    std::string BoneName, SlotName, AttachmentName, EventName;
    BonePose Pose;

    void Describe(Fields& fields)
    {
        fields("Time", Time);
        fields("Bone", BoneName);
        DescribePose(fields, Pose);
        fields("Slot", SlotName);
        fields("Attachment", AttachmentName);
        fields("Event", EventName);
    }
};

struct AnimationRecord {
    std::string Name;
    std::vector<KeyRecord> Keys;

    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("Keys", Keys);
    }
};

struct SkeletonFile {
    Rect Bounds;
    std::vector<std::shared_ptr<Engine::Material>> Materials;
    std::vector<BoneRecord> Bones;
    std::vector<SlotRecord> Slots;
    std::vector<SkinRecord> Skins;
    std::vector<AnimationRecord> Animations;

    void Describe(Fields& fields)
    {
        fields("Bounds", Bounds);
        fields("Materials", Materials);
        fields("Bones", Bones);
        fields("Slots", Slots);
        fields("Skins", Skins);
        fields("Animations", Animations);
    }
};

template <class Named>
int IndexOfName(const std::vector<Named>& list, const std::string& name)
{
    const auto found = std::ranges::find(list, name, &Named::Name);
    if (found == list.end())
        throw FormatError("No bone or slot '" + name + "' has been defined.");
    return static_cast<int>(found - list.begin());
}

template <class T>
void AddKey(std::vector<Timeline<T>>& timelines, int target, float time, const T& content)
{
    // Timelines appear in the order in which their targets first get a key. Keys are only
    // appended, so the caller has to hand them over in order of time.
    auto found = std::ranges::find(timelines, target, &Timeline<T>::Target);
    if (found == timelines.end())
        found = timelines.insert(found, Timeline<T>{target, {}});
    found->Keys.push_back({time, content});
}

std::shared_ptr<const Skin> MakeSkin(const SkinRecord& record, const SkeletonData& data)
{
    auto skin = std::make_shared<Skin>(Skin{record.Name, {}});
    for (const AttachmentRecord& entry : record.Attachments) {
        if (entry.Page < 0 || entry.Page >= std::ssize(data.Materials))
            throw FormatError("The attachment '" + entry.Name + "' names no page.");
        Attachment region = entry.Region;
        region.Page = data.Materials[static_cast<std::size_t>(entry.Page)];
        const auto texture = region.Page->GetMainTexture();
        // Subtracting the corner avoids a sum that could overflow. On a page 256 pixels wide, a
        // corner at 200 leaves 56: a width of 56 passes and 57 throws.
        if (!texture || std::min({region.Corner.x, region.Corner.y, region.Size.x, region.Size.y}) < 0 ||
            glm::any(glm::greaterThan(region.Size, texture->GetSize() - region.Corner)))
            throw FormatError("The attachment '" + entry.Name + "' lies outside its page.");
        // A later entry with the same slot and name replaces the earlier one.
        skin->Attachments[{IndexOfName(data.Slots, entry.SlotName), entry.Name}] = region;
    }
    return skin;
}

Animation MakeAnimation(AnimationRecord& record, const SkeletonData& data)
{
    Animation animation;
    animation.Name = record.Name;
    // Keys at the same time stay in the document's order. Sorting also makes the last key's time
    // the duration: keys at 0, 1.5 and 0.5 give 1.5, and no keys give 0.
    std::ranges::stable_sort(record.Keys, {}, &KeyRecord::Time);
    for (const KeyRecord& key : record.Keys) {
        if (key.Time < 0)
            throw FormatError("The animation '" + record.Name + "' has a key before its start.");
        animation.Duration = key.Time;
        if (!key.BoneName.empty())
            AddKey(animation.Bones, IndexOfName(data.Bones, key.BoneName), key.Time, key.Pose);
        if (!key.SlotName.empty())
            AddKey(animation.Attachments, IndexOfName(data.Slots, key.SlotName), key.Time, key.AttachmentName);
        if (!key.EventName.empty())
            animation.Events.Keys.push_back({key.Time, key.EventName});
    }
    return animation;
}

} // namespace

void SkeletonData::RegisterFormat()
{
    Engine::AssetFormats::RegisterDocument(".skeleton", &Read);
}

std::shared_ptr<SkeletonData> SkeletonData::Read(const Value& document, const Engine::AssetResolver& findAsset)
{
    SkeletonFile file;
    Fields::Load(file, document, {.FindObject = nullptr, .FindAsset = findAsset});
    // MakeSkin dereferences the page it picks, so a null material must stop the reading here.
    if (file.Materials.empty() || std::ranges::count(file.Materials, nullptr) > 0)
        throw FormatError("A skeleton needs a material for each page.");

    auto data = std::make_shared<SkeletonData>();
    data->Bounds = file.Bounds;
    data->Materials = file.Materials;
    // The parent is looked up among the bones added so far, so one that is listed later, or the
    // bone itself, is refused. PlaceBones relies on this order.
    for (const BoneRecord& bone : file.Bones)
        data->Bones.push_back({bone.Name, bone.Parent.empty() ? -1 : IndexOfName(data->Bones, bone.Parent), bone.Pose});
    for (const SlotRecord& slot : file.Slots)
        data->Slots.push_back({slot.Name, IndexOfName(data->Bones, slot.BoneName), slot.AttachmentName});
    for (const SkinRecord& skin : file.Skins)
        data->Skins.push_back(MakeSkin(skin, *data));
    for (AnimationRecord& animation : file.Animations)
        data->Animations.push_back(MakeAnimation(animation, *data));
    return data;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const
{
    const auto found = std::ranges::find_if(Skins, [&](const auto& skin) { return skin->Name == name; });
    return found == Skins.end() ? nullptr : *found;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const
{
    const auto found = std::ranges::find(Animations, name, &Animation::Name);
    // The pointer leads into Animations, so it dangles once that vector reallocates or the data is
    // gone.
    return found == Animations.end() ? nullptr : &*found;
}

} // namespace Trunel::Skeletons
