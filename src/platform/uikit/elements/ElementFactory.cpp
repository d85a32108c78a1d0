#include "platform/uikit/elements/ElementFactory.h"

#include "platform/base/Strings.h"
#include "platform/engine/core/Console.h"
#include "platform/uikit/elements/Graph.h"
#include "platform/uikit/elements/Group.h"
#include "platform/uikit/elements/Image.h"
#include "platform/uikit/elements/List.h"
#include "platform/uikit/elements/TextField.h"
#include "platform/uikit/package/Package.h"

#include <fmt/format.h>

namespace Trunel::UiKit {
namespace {

/// Fills one container from a package's component.
class ComponentBuilder {
public:
    /// `outer` is building the component that this one is a part of.
    ComponentBuilder(const PackageItem& item, const ComponentBuilder* outer)
        : m_Package(Engine::Share(*item.Owner)), m_Definition(*item.Definition), m_Outer(outer)
    {
        for (; outer; outer = outer->m_Outer) {
            if (&outer->m_Definition == &m_Definition)
                throw FormatError(fmt::format("The component \"{}\" contains itself.", item.Name));
        }
    }

    void Fill(Container& container) const
    {
        container.SetSize(m_Definition.Size);
        container.SetOpaque(m_Definition.Opaque);
        for (const ControllerDefinition& controller : m_Definition.Controllers)
            container.AddController(controller);
        for (const TransitionDefinition& transition : m_Definition.Transitions)
            container.AddTransition(transition);

        std::vector<Element*> children;
        children.reserve(m_Definition.Children.size());
        for (const ElementDefinition& definition : m_Definition.Children) {
            children.push_back(&AddChild(container, definition));
            Place(*children.back(), definition);
        }
        // Only now, since a group would take its members along to its own position.
        for (std::size_t i = 0; i < children.size(); ++i)
            Connect(container, *children[i], m_Definition.Children[i]);
    }

private:
    template <class T>
    static T& Add(Container& container, const ElementDefinition& definition)
    {
        T& child = Element::Create<T>(definition.Name);
        container.AddChild(child);
        if (definition.Size)
            child.SetSize(*definition.Size);
        if constexpr (std::derived_from<T, Drawable>)
            child.SetColor(definition.Color);
        return child;
    }

    Element& AddChild(Container& container, const ElementDefinition& definition) const
    {
        switch (definition.Type) {
        case ElementType::Image: return SetUp(Add<Image>(container, definition), definition);
        case ElementType::Loader: return SetUp(Add<Loader>(container, definition), definition);
        case ElementType::Text: return SetUp(Add<TextField>(container, definition), definition);
        case ElementType::Graph: return SetUp(Add<Graph>(container, definition), definition);
        case ElementType::List: return SetUp(Add<List>(container, definition), definition);
        case ElementType::Group: return Add<Group>(container, definition);
        case ElementType::Component: break;
        }
        return SetUp(Add<Container>(container, definition), definition);
    }

    Element& SetUp(Image& image, const ElementDefinition& definition) const
    {
        image.SetUrl(ToUrl(definition.Source));
        if (definition.Type == ElementType::Image)
            image.SetSourceUrl(image.GetUrl());
        return image;
    }

    Element& SetUp(TextField& field, const ElementDefinition& definition) const
    {
        field.SetFontSize(definition.FontSize);
        field.SetAlign(definition.Align);
        field.SetStrokeColor(definition.StrokeColor);
        field.SetStrokeWidth(definition.StrokeWidth);
        field.SetTranslatedText(GetTranslationName(definition), definition.Text);
        return field;
    }

    static Element& SetUp(Graph& graph, const ElementDefinition& definition)
    {
        graph.Draw(definition.Shape, definition.StrokeWidth, definition.StrokeColor, definition.Color);
        return graph;
    }

    Element& SetUp(List& list, const ElementDefinition& definition) const
    {
        list.SetDefaultItem(ToUrl(definition.Source));
        list.SetLayout(definition.Layout, definition.Gap);
        return list;
    }

    Element& SetUp(Container& part, const ElementDefinition& definition) const
    {
        const std::string url = ToUrl(definition.Source);
        const PackageItem* item = Package::FindItemByUrl(url);
        if (!item || !item->Definition) {
            if (!url.empty())
                Engine::Console::Warning(fmt::format("The component \"{}\" is missing.", url));
            return part;
        }
        part.SetSourceUrl(url);
        ComponentBuilder(*item, this).Fill(part);
        if (definition.Size)
            part.SetSize(*definition.Size);
        // This is how each use of one button gets a caption of its own.
        if (auto* title = dynamic_cast<TextField*>(part.GetChild("title")); title && !definition.Text.empty())
            title->SetTranslatedText(GetTranslationName(definition), definition.Text);
        return part;
    }

    void Place(Element& element, const ElementDefinition& definition) const
    {
        element.SetPivot(definition.Pivot, definition.PivotAsAnchor);
        element.SetPosition(definition.Position);
        element.SetScale(definition.Scale);
        element.SetRotation(definition.Rotation);
        element.SetAlpha(definition.Alpha);
        element.SetVisible(definition.Visible);
        element.SetTouchable(definition.Touchable);
        element.SetClickSound(ToUrl(definition.ClickSound));
    }

    static void Connect(Container& container, Element& element, const ElementDefinition& definition)
    {
        if (!definition.Group.empty())
            element.SetGroup(dynamic_cast<Group*>(container.GetChild(definition.Group)));
        if (!definition.Controller.empty())
            container.FindController(definition.Controller)->ShowOnPages(element, definition.Pages);
    }

    /// Within its own package, an item goes by its name alone.
    std::string ToUrl(const std::string& source) const
    {
        return source.empty() || source.find('/') != std::string::npos ? source : m_Package->GetName() + '/' + source;
    }

    std::string GetTranslationName(const ElementDefinition& definition) const
    {
        return fmt::format("{}/{}/{}", m_Package->GetName(), m_Definition.Name, definition.Name);
    }

    std::shared_ptr<Package> m_Package;
    const ComponentDefinition& m_Definition;
    const ComponentBuilder* m_Outer;
};

} // namespace

Element& CreateElement(const std::string& url)
{
    const PackageItem* item = Package::FindItemByUrl(url);
    if (item && item->Type == PackageItemType::Image) {
        auto& image = Element::Create<Image>(item->Name);
        image.SetSourceUrl(url);
        image.SetUrl(url);
        return image;
    }
    if (!item || !item->Definition)
        throw std::invalid_argument(
            fmt::format("No package has the component or image \"{}\".", Strings::Excerpt(url)));

    auto& container = Element::Create<Container>(item->Name);
    container.SetSourceUrl(url);
    try {
        ComponentBuilder(*item, nullptr).Fill(container);
    } catch (...) {
        container.Destroy();
        throw;
    }
    return container;
}

} // namespace Trunel::UiKit
