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
    return FormatArguments(*format, arguments);
}

std::string TextUtil::FormatArguments(std::string_view format, std::span<const Argument> arguments)
{
    StringBuilder text;
    const auto append = [&]<class T>(const T& argument) {
        if constexpr (std::is_pointer_v<T>)
            text.append(argument->ToString());
        else
            fmt::format_to(fmt::appender(text), "{}", argument);
    };
    while (!format.empty()) {
        const char c = format.front();
        const bool isBrace = c == '{' || c == '}';
        if (isBrace && !format.substr(1).starts_with(c)) {
            std::visit(append, arguments[TakePlaceholder(format, arguments.size())]);
        } else {
            text.push_back(c);
            format.remove_prefix(isBrace ? 2 : 1);
        }
    }
    return fmt::to_string(text);
}

} // namespace Trunel
