#pragma once

#include "platform/base/Strings.h"
#include "platform/base/Value.h"

#include <array>
#include <climits>
#include <span>

namespace Trunel {

/// The runtime's one formatter. "{0}", "{1}"... stand for the arguments and doubled braces for single ones; booleans
/// read True and False, and null as nothing. A bad placeholder throws FormatError, and a result longer than
/// MaxResultSize throws std::length_error before any of it is built.
class TextUtil {
public:
    static constexpr std::size_t StringBuilderCapacity = 1024;
    /// The longest string that Lua's own string functions make.
    static constexpr std::size_t MaxResultSize = INT_MAX;

    /// One argument as the formatter takes it: a text is read where it is, not copied.
    using Argument = std::variant<std::string_view, std::int64_t, std::uint64_t, float, double, const Value*>;

    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args)
    {
        const std::array<Argument, sizeof...(Args)> arguments{ToArgument(args)...};
        return Build(format, arguments);
    }

    /// For arguments that are known only at run time. Throws QoException when either is null.
    static std::string FormatValues(const NullableString& format, const std::optional<ValueList>& args);
    /// The same for arguments that are held elsewhere, such as a script's, which are then measured before anything is
    /// copied. Throws QoException when the format is null.
    static std::string FormatArguments(const NullableString& format, std::span<const Argument> arguments);

private:
    template <class T>
    static Argument ToArgument(const T& value)
    {
        if constexpr (std::same_as<T, bool>)
            return std::string_view(value ? "True" : "False");
        else if constexpr (std::signed_integral<T> || std::is_enum_v<T>)
            return static_cast<std::int64_t>(value);
        else if constexpr (std::unsigned_integral<T>)
            return static_cast<std::uint64_t>(value);
        else if constexpr (std::floating_point<T>)
            return value;
        else if constexpr (std::same_as<T, Value>)
            return &value;
        else if constexpr (requires { value.has_value(); })
            return value ? ToArgument(*value) : Argument();
        else
            return std::string_view(value);
    }

    static std::string Build(std::string_view format, std::span<const Argument> arguments);
};

} // namespace Trunel
