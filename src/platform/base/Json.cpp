/*
 * Converts between JSON text and trees of Value, with nlohmann's ordered document as the step
 * between. Parse turns text into a document and then walks it into a Value, and Write goes the
 * same way back. Both walks recurse into lists and maps and keep the order of the members. The
 * library's exceptions leave both entry points as FormatError.
 */
#include "platform/base/Json.h"

#include "platform/base/FormatError.h"

#include <nlohmann/json.hpp>

namespace Trunel::Json {
namespace {

using Document = nlohmann::ordered_json;

// Readers of a document recurse, so its depth must not be the sender's to choose.
constexpr int MaxDepth = 128;

Value FromDocument(const Document& node)
{
    if (node.is_object()) {
        ValueMap map;
        for (const auto& item : node.items())
            map.emplace_back(item.key(), FromDocument(item.value()));
        return map;
    }
    if (node.is_array()) {
        ValueList list;
        for (const Document& item : node)
            list.push_back(FromDocument(item));
        return list;
    }
    if (node.is_string())
        return node.get<std::string>();
    if (node.is_boolean())
        return node.get<bool>();
    // Comes before the integer test, which is true for unsigned numbers too. 9223372036854775808
    // is one too large for an int64 and becomes a double instead of wrapping to a negative number.
    if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>()))
        return node.get<double>();
    if (node.is_number_integer())
        return node.get<std::int64_t>();
    return node.is_number() ? Value(node.get<double>()) : Value();
}

Document ToDocument(const Value& value)
{
    if (value.IsMap()) {
        Document map = Document::object();
        // When a key occurs twice in the map, the later value replaces the earlier one.
        for (const auto& [key, item] : value.AsMap())
            map[key] = ToDocument(item);
        return map;
    }
    if (value.IsList()) {
        Document list = Document::array();
        for (const Value& item : value.AsList())
            list.push_back(ToDocument(item));
        return list;
    }
    if (value.IsNull())
        return nullptr;
    if (value.IsBool())
        return value.AsBool();
    // Integers must leave here: through AsDouble, 3 would be written as 3.0 and large values would
    // lose digits.
    if (value.IsInteger())
        return value.AsInt64();
    if (value.IsNumber())
        return value.AsDouble();
    return value.AsString();
}

} // namespace

Value Parse(std::string_view text)
{
    // Runs while the parser reads, so text that is too deep is given up before FromDocument
    // recurses into it. The FormatError is no Document::exception and passes the catch below
    // unchanged.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > MaxDepth)
            throw FormatError("The JSON text is nested too deep.");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        throw FormatError(error.what());
    }
}

std::string Write(const Value& value, int indent)
{
    try {
        return ToDocument(value).dump(indent);
    } catch (const Document::exception& error) {
        throw FormatError(error.what());
    }
}

} // namespace Trunel::Json
