/*
 * Turns a package descriptor into bytes and back, and refuses one whose parts do not fit together.
 * Both directions share one path: a structure lists its fields in Describe, and BinaryFields picks
 * the Carry overload for each field's type, so the order of those lists is the byte format. The
 * same check runs after a read and before a write, so a descriptor with a dangling reference or a
 * repeated item name gets through neither way.
 */
#include "platform/uikit/package/Descriptor.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

#include <fmt/format.h>

#include <set>

namespace Trunel::UiKit {
namespace {

constexpr std::string_view DescriptorSignature = "TUIK\x01";

/// Carries a field list to or from bytes: the values in order, without their names.
template <class Stream>
class BinaryFields {
public:
    explicit BinaryFields(Stream& stream) : m_Stream(stream) {}

    // Since the name is dropped, nothing in the bytes tells which field they belong to.
    // Reordering, adding or removing a line in a Describe changes the format.
    template <class T>
    void operator()(std::string_view /*name*/, T& field)
    {
        Carry(field);
    }

private:
    static constexpr bool IsReading = std::same_as<Stream, ByteReader>;

    template <std::integral T>
    void Carry(T& value)
    {
        if constexpr (IsReading)
            value = m_Stream.template Read<T>();
        else
            m_Stream.Write(value);
    }

    void Carry(float& value)
    {
        // A write sends these bits, and a read overwrites them, so the same lines serve both ways.
        auto bits = std::bit_cast<std::uint32_t>(value);
        Carry(bits);
        value = std::bit_cast<float>(bits);
        // Infinities and NaN are refused in both directions.
        if (!std::isfinite(value))
            throw FormatError("A number is not finite.");
    }

    void Carry(std::string& text)
    {
        if constexpr (IsReading)
            text = AsText(m_Stream.ReadBlock());
        else
            m_Stream.WriteBlock(AsBytes(text));
    }

    template <class T>
    void Carry(glm::vec<2, T>& vector)
    {
        Carry(vector.x);
        Carry(vector.y);
    }

    void Carry(Color& color)
    {
        for (float* channel : {&color.r, &color.g, &color.b, &color.a})
            Carry(*channel);
    }

    template <class T>
    void Carry(std::optional<T>& value)
    {
        // A read replaces this flag with the one from the bytes, which is why the test below asks
        // the flag and not the optional.
        bool isPresent = value.has_value();
        Carry(isPresent);
        if (isPresent)
            Carry(value ? *value : value.emplace());
    }

    template <class T>
    void Carry(std::vector<T>& list)
    {
        if constexpr (IsReading) {
            // One at a time, so that the list never outgrows the bytes that fill it.
            for (std::size_t count = m_Stream.ReadCount(); count > 0; --count)
                Carry(list.emplace_back());
        } else {
            m_Stream.WriteCount(list.size());
            for (T& element : list)
                Carry(element);
        }
    }

    // Picks out the structures by their Describe. Their fields come back to this same object, so
    // nested structures and lists of them lie inline, in order.
    template <class T>
        requires requires(T& described, BinaryFields& fields) { described.Describe(fields); }
    void Carry(T& described)
    {
        described.Describe(*this);
    }

    Stream& m_Stream;
};

template <class Definition>
bool HasNamed(const std::vector<Definition>& definitions, std::string_view name)
{
    return std::ranges::find(definitions, name, &Definition::Name) != definitions.end();
}

void CheckRegion(const ImageDefinition& image, const std::vector<AtlasDefinition>& atlases)
{
    const auto fits = [&](int axis) {
        // In 64 bits the sum below cannot overflow: a start and a length of 2000000000 each would
        // not fit an int together.
        const std::int64_t start = image.Position[axis];
        // The footprint counts, not the upright size. A 30 by 10 image that is rotated covers 10
        // by 30, so at x = 100 it ends at 110 and fits an atlas 128 wide; upright it would end at
        // 130.
        const std::int64_t length = image.GetFootprint()[axis];
        return start >= 0 && length > 0 && start + length <= atlases[image.Atlas].Size[axis];
    };
    // The index has to be tested first, because fits uses it to look up the atlas.
    if (image.Atlas < 0 || image.Atlas >= std::ssize(atlases) || !fits(0) || !fits(1))
        throw FormatError(fmt::format("The image \"{}\" does not lie on an atlas.", image.Name));
}

void CheckReferences(const ComponentDefinition& component)
{
    const auto require = [&](bool isPresent, std::string_view kind, std::string_view name) {
        if (!isPresent)
            throw FormatError(fmt::format("The component \"{}\" has no {} \"{}\".", component.Name, kind, name));
    };
    for (const ElementDefinition& child : component.Children) {
        require(child.Group.empty() || HasNamed(component.Children, child.Group), "group", child.Group);
        // Pages are looked up in the child's controller, so without one they are not checked.
        if (child.Controller.empty())
            continue;
        const auto controller = std::ranges::find(component.Controllers, child.Controller, &ControllerDefinition::Name);
        // This throws when the search fails, so the controller can be dereferenced below.
        require(controller != component.Controllers.end(), "controller", child.Controller);
        for (const std::string& page : child.Pages)
            require(std::ranges::count(controller->Pages, page) > 0, "page", page);
    }
    for (const TransitionDefinition& transition : component.Transitions) {
        for (const TransitionStep& step : transition.Steps) {
            require(step.Target.empty() || HasNamed(component.Children, step.Target), "child", step.Target);
            if (step.From.empty() || step.To.empty())
                throw FormatError(fmt::format("A step of \"{}\" lacks From or To.", transition.Name));
        }
    }
}

void CheckDescriptor(const Descriptor& descriptor)
{
    // Images, sounds and components share one set of names, so an image and a sound cannot both be
    // "Play". The views point into the descriptor, which outlives the set.
    std::set<std::string_view> names;
    const auto claim = [&](std::string_view name) {
        // A slash is barred because an item's URL is split at its first one.
        if (name.empty() || name.find('/') != std::string_view::npos || !names.insert(name).second)
            throw FormatError(fmt::format("The item name \"{}\" is empty, has a slash or is taken.", name));
    };
    for (const ImageDefinition& image : descriptor.Images) {
        claim(image.Name);
        CheckRegion(image, descriptor.Atlases);
    }
    for (const SoundDefinition& sound : descriptor.Sounds)
        claim(sound.Name);
    for (const ComponentDefinition& component : descriptor.Components) {
        claim(component.Name);
        CheckReferences(component);
    }
}

} // namespace

Descriptor Descriptor::Read(ByteSpan bytes)
{
    if (!AsText(bytes).starts_with(DescriptorSignature))
        throw FormatError("This is not the descriptor of a UI package.");
    ByteReader reader(bytes.subspan(DescriptorSignature.size()));
    BinaryFields fields(reader);
    Descriptor descriptor;
    descriptor.Describe(fields);
    // Bytes left over mean that the field lists and the data disagree, even if each value could be
    // read.
    if (!reader.AtEnd())
        throw FormatError("The descriptor goes on past its end.");
    CheckDescriptor(descriptor);
    return descriptor;
}

Bytes Descriptor::Write() const
{
    CheckDescriptor(*this);
    ByteWriter writer;
    writer.WriteBytes(AsBytes(DescriptorSignature));
    BinaryFields fields(writer);
    // Describe is not const, because a read fills the fields through it, so the write goes through
    // a copy.
    Descriptor(*this).Describe(fields);
    return writer.Finish();
}

} // namespace Trunel::UiKit
