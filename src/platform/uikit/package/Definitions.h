#pragma once

#include "platform/base/FormatError.h"
#include "platform/engine/render/Font.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// What a package says about its components. Each Describe is the one field list that serves the author's JSON and
// both directions of the binary descriptor.
namespace Trunel::UiKit {

enum class ElementType { Component, Image, Text, Loader, Graph, Group, List };
enum class GraphShape { None, Rectangle, Ellipse };
enum class ListLayout { Column, Row };
/// What a tween changes. Those with one value take it from x.
enum class TweenProperty { X, Y, Position, Width, Height, Size, ScaleX, ScaleY, Scale, Rotation, Alpha };

/// Lists an enumeration that is written as one of `names`, which are in the order of its values.
template <class Fields, class Enum>
void DescribeChoice(Fields& fields, std::string_view field, Enum& value, std::initializer_list<std::string_view> names)
{
    std::string name(names.begin()[static_cast<std::size_t>(value)]);
    fields(field, name);
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw FormatError(std::string(field) + ": There is no \"" + name + "\".");
    value = static_cast<Enum>(found - names.begin());
}

struct ElementDefinition {
    ElementType Type = ElementType::Component;
    std::string Name;
    /// The URL of a component, of an image, or of a list's default item.
    std::string Source;

    Vector2 Position;
    /// Without one, that of the source.
    std::optional<Vector2> Size;
    Vector2 Scale{1};
    Vector2 Pivot;
    bool PivotAsAnchor = false;
    float Rotation = 0;
    float Alpha = 1;
    bool Visible = true;
    bool Touchable = true;
    std::string ClickSound;

    std::string Group;
    /// The element shows only while that controller is on one of the pages.
    std::string Controller;
    std::vector<std::string> Pages;

    /// Tints an image, and fills a text or shape.
    Trunel::Color Color;
    Trunel::Color StrokeColor{0, 0, 0, 1};
    float StrokeWidth = 0;

    std::string Text;
    int FontSize = 32;
    Engine::TextAlign Align = Engine::TextAlign::Left;
    GraphShape Shape = GraphShape::None;
    ListLayout Layout = ListLayout::Column;
    float Gap = 0;

    template <class Fields>
    void Describe(Fields& fields)
    {
        DescribeChoice(fields, "Type", Type, {"Component", "Image", "Text", "Loader", "Graph", "Group", "List"});
        fields("Name", Name);
        fields("Source", Source);
        fields("Position", Position);
        fields("Size", Size);
        fields("Scale", Scale);
        fields("Pivot", Pivot);
        fields("PivotAsAnchor", PivotAsAnchor);
        fields("Rotation", Rotation);
        fields("Alpha", Alpha);
        fields("Visible", Visible);
        fields("Touchable", Touchable);
        fields("ClickSound", ClickSound);
        fields("Group", Group);
        fields("Controller", Controller);
        fields("Pages", Pages);
        fields("Color", Color);
        fields("StrokeColor", StrokeColor);
        fields("StrokeWidth", StrokeWidth);
        fields("Text", Text);
        fields("FontSize", FontSize);
        DescribeChoice(fields, "Align", Align, {"Left", "Center", "Right"});
        DescribeChoice(fields, "Shape", Shape, {"None", "Rectangle", "Ellipse"});
        DescribeChoice(fields, "Layout", Layout, {"Column", "Row"});
        fields("Gap", Gap);
    }
};

struct ControllerDefinition {
    std::string Name;
    std::vector<std::string> Pages;

    template <class Fields>
    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("Pages", Pages);
    }
};

struct TransitionStep {
    /// A child's name; empty for the component itself.
    std::string Target;
    TweenProperty Property = TweenProperty::Position;
    float Delay = 0;
    float Duration = 0;
    /// One number, or two for a position, size or scale.
    std::vector<float> From;
    std::vector<float> To;

    template <class Fields>
    void Describe(Fields& fields)
    {
        fields("Target", Target);
        DescribeChoice(
            fields, "Property", Property,
            {"X", "Y", "Position", "Width", "Height", "Size", "ScaleX", "ScaleY", "Scale", "Rotation", "Alpha"});
        fields("Delay", Delay);
        fields("Duration", Duration);
        fields("From", From);
        fields("To", To);
    }
};

struct TransitionDefinition {
    std::string Name;
    std::vector<TransitionStep> Steps;

    template <class Fields>
    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("Steps", Steps);
    }
};

struct ComponentDefinition {
    std::string Name;
    Vector2 Size;
    /// Takes the touches on its whole rectangle, and not only those on its children.
    bool Opaque = false;
    std::vector<ElementDefinition> Children;
    std::vector<ControllerDefinition> Controllers;
    std::vector<TransitionDefinition> Transitions;

    template <class Fields>
    void Describe(Fields& fields)
    {
        fields("Name", Name);
        fields("Size", Size);
        fields("Opaque", Opaque);
        fields("Children", Children);
        fields("Controllers", Controllers);
        fields("Transitions", Transitions);
    }
};

} // namespace Trunel::UiKit
