/*
 * Turns a script's value map into the ordered list of setter calls that fill a Java parameter
 * object, one function for payments and one for role logs. Both wrap the map in a ParamReader,
 * which looks up a key, converts its value and uses a default when the key is absent. A value that
 * cannot be converted throws while the list is being built, so the caller gets a full list or
 * none.
 */
#include "sdk/morva/MorvaParams.h"

#include "kernel/core/QoException.h"

#include <fmt/format.h>

#include <cmath>

namespace Trunel {
namespace {

/// Halves go to the even neighbour.
std::optional<std::int64_t> ToInteger(const Value& value)
{
    if (value.IsInteger())
        return value.AsInt64();
    if (value.IsString())
        return Strings::TryParseInt64(value.AsString());
    if (!value.IsNumber())
        return std::nullopt;
    const double rounded = std::nearbyint(value.AsDouble());
    // The upper bound is exclusive because 2^63 is a valid double but one more than the largest
    // int64_t, and casting it would be undefined. NaN fails the comparison and also gives nullopt.
    return rounded >= -0x1p63 && rounded < 0x1p63 ? std::optional(static_cast<std::int64_t>(rounded)) : std::nullopt;
}

class ParamReader {
public:
    explicit ParamReader(const ValueMap& values) : m_Values(values) {}

    std::int32_t Int(const char* key, std::int32_t fallback) const { return Integer(key, fallback); }
    std::int64_t Long(const char* key, std::int64_t fallback) const { return Integer(key, fallback); }

    NullableString Text(const char* key, const char* fallback) const
    {
        const Value* value = Find(m_Values, key);
        if (!value)
            return fallback;
        // A key that is present but null stays null; the fallback is for an absent key only.
        if (value->IsNull())
            return std::nullopt;
        if (!value->IsString())
            throw QoException(fmt::format("\"{}\" must be a text.", key));
        return value->AsString();
    }

private:
    // T is deduced from the fallback, so Int checks against 32 bits and Long against 64.
    template <class T>
    T Integer(const char* key, T fallback) const
    {
        const Value* value = Find(m_Values, key);
        // A present value that ToInteger rejects throws instead of taking the fallback. 2147483648
        // passes ToInteger, but in_range then stops it for Int, while Long accepts it.
        const std::optional<std::int64_t> integer = value ? ToInteger(*value) : fallback;
        if (!integer || !std::in_range<T>(*integer))
            throw QoException(fmt::format("\"{}\" must be a {}-bit integer.", key, 8 * sizeof(T)));
        return static_cast<T>(*integer);
    }

    // A reference, not a copy: the map must outlive the reader.
    const ValueMap& m_Values;
};

} // namespace

std::vector<MorvaSetter> ReadMorvaPayParams(const ValueMap& payParams)
{
    const ParamReader params(payParams);
    // Braces evaluate in written order, so among several bad values the exception names the first
    // one in this list.
    return {
        {"setBuyNum", params.Int("buyNum", 1)},
        {"setCoinNum", params.Int("coinNum", 100)},
        {"setExtension", params.Text("extStr", "")},
        {"setPrice", params.Int("price", 1)},
        {"setProductId", params.Text("productID", "1")},
        {"setProductName", params.Text("productName", "unknow")},
        {"setProductDesc", params.Text("productDesc", "unknow")},
        {"setRoleId", params.Text("roleID", "1")},
        {"setRoleLevel", params.Int("roleLevel", 1)},
        {"setRoleName", params.Text("roleName", "unknow")},
        {"setServerId", params.Text("serverID", "1")},
        {"setServerName", params.Text("serverName", "unknow")},
        {"setVip", params.Text("vip", "vip1")},
    };
}

std::vector<MorvaSetter> ReadMorvaLogParams(const ValueMap& userExtraData)
{
    const ParamReader params(userExtraData);
    // The kinds differ from those of a payment: here roleLevel must be text and vip an integer, so
    // a numeric roleLevel that a payment accepts throws.
    return {
        {"setDataType", params.Int("dataType", 0)},
        {"setServerID", params.Text("serverID", "")},
        {"setServerName", params.Text("serverName", "")},
        {"setRoleName", params.Text("roleName", "")},
        {"setRoleLevel", params.Text("roleLevel", "")},
        {"setRoleID", params.Text("roleID", "")},
        {"setOrderId", params.Text("orderID", "")},
        {"setMoney", params.Int("money", 0)},
        {"setMoneyNum", params.Text("moneyNum", "")},
        {"setRoleCreateTime", params.Long("roleCreateTime", 0)},
        {"setGuildId", params.Text("guildID", "")},
        {"setGuildName", params.Text("guildName", "")},
        {"setGuildLevel", params.Text("guildLevel", "")},
        {"setGuildLeader", params.Text("guildLeader", "")},
        {"setPower", params.Long("power", 0)},
        {"setProfessionid", params.Int("professionID", 0)},
        {"setProfession", params.Text("profession", "无")},
        {"setGender", params.Text("gender", "无")},
        {"setProfessionroleid", params.Int("professionRoleID", 0)},
        {"setProfessionrolename", params.Text("professionRoleName", "无")},
        {"setVip", params.Int("vip", 0)},
        {"setGuildroleid", params.Int("guildRoleID", 0)},
        {"setGuildrolename", params.Text("guildRoleName", "无")},
        {"setRealmCreateTime", params.Long("serverOpenTime", 0)},
    };
}

} // namespace Trunel
