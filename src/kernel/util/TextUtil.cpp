#include "kernel/util/TextUtil.h"

#include "kernel/core/QoException.h"
#include "platform/base/FormatError.h"

#include <fmt/format.h>

#include <charconv>

namespace Trunel {
namespace {

/// On the stack, so that every thread has its own and only the result is allocated.
using StringBuilder = fmt::basic_memory_buffer<char, TextUtil::StringBuilderCapacity>;

/// Takes "{12}" off the front of the format.
std::size_t TakePlaceholder(std::string_view& format, std::size_t argumentCount)
{
    std::size_t index = 0;
    const auto [stop, error] = std::from_chars(format.data() + 1, format.data() + format.size(), index);
    const auto length = static_cast<std::size_t>(stop - format.data());
    if (format.front() != '{' || error != std::errc() || !format.substr(length).starts_with('}'))
        throw FormatError("The format has a malformed placeholder.");
    if (index >= argumentCount)
        throw FormatError(fmt::format("The format has no argument {}.", index));
    format.remove_prefix(length + 1);
    return index;
}

/// Walks the format in order: `text` gets each run of plain text and `fill` the argument of each placeholder. Either
/// stops the walk by returning false.
template <class Argument, class Text, class Fill>
void WalkFormat(std::string_view format, std::span<const Argument> arguments, Text text, Fill fill)
{
    bool isWalking = true;
    while (isWalking && !format.empty()) {
        const std::size_t brace = std::min(format.find_first_of("{}"), format.size());
        if (brace > 0) {
            isWalking = text(format.substr(0, brace));
            format.remove_prefix(brace);
        } else if (format.substr(1).starts_with(format.front())) {
            // A doubled brace stands for one.
            isWalking = text(format.substr(0, 1));
            format.remove_prefix(2);
        } else {
            isWalking = fill(arguments[TakePlaceholder(format, arguments.size())]);
        }
    }
}

template <class Argument>
std::size_t MeasureArgument(const Argument& argument)
{
    return std::visit(
        []<class T>(const T& value) -> std::size_t {
            if constexpr (std::is_pointer_v<T>)
                return value->IsString() ? value->AsString().size() : value->ToString().size();
            else
                return fmt::formatted_size("{}", value);
        },
        argument);
}

/// The length of the result, or more than MaxResultSize once it is known to be too long.
template <class Argument>
std::size_t Measure(std::string_view format, std::span<const Argument> arguments)
{
    std::size_t size = 0;
    const auto add = [&](std::size_t length) {
        size += length;
        return size <= TextUtil::MaxResultSize;
    };
    WalkFormat(
        format, arguments, [&](std::string_view text) { return add(text.size()); },
        [&](const Argument& argument) { return add(MeasureArgument(argument)); });
    return size;
}

template <class Argument>
void AppendArgument(StringBuilder& text, const Argument& argument)
{
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (!std::is_pointer_v<T>)
                fmt::format_to(fmt::appender(text), "{}", value);
            else if (value->IsString())
                text.append(value->AsString());
            else
                text.append(value->ToString());
        },
        argument);
}

} // namespace

std::string TextUtil::FormatValues(const NullableString& format, const std::optional<ValueList>& args)
{
    if (!format)
        throw QoException("Format is invalid.");
    if (!args)
        throw QoException("Args is invalid.");
    std::vector<Argument> arguments;
    for (const Value& value : *args)
        arguments.emplace_back(&value);
    return Build(*format, arguments);
}

std::string TextUtil::FormatArguments(const NullableString& format, std::span<const Argument> arguments)
{
    if (!format)
        throw QoException("Format is invalid.");
    return Build(*format, arguments);
}

std::string TextUtil::Build(std::string_view format, std::span<const Argument> arguments)
{
    // Measured first: a short format with a long argument can ask for more than the memory there is.
    const std::size_t size = Measure(format, arguments);
    if (size > MaxResultSize)
        throw std::length_error("resulting string too large");
    StringBuilder text;
    text.reserve(size);
    WalkFormat(
        format, arguments,
        [&](std::string_view run) {
            text.append(run);
            return true;
        },
        [&](const Argument& argument) {
            AppendArgument(text, argument);
            return true;
        });
    return fmt::to_string(text);
}

} // namespace Trunel
