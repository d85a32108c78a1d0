/*
 * Describes the machine and its network from system files and calls. GetInfo reads the files
 * through two helpers that turn a missing file or line into an empty string or 0, so an absent
 * source needs no error path. GetNetworkReachability walks the network interfaces and keeps the
 * best kind it meets. Nothing is cached here, so each call asks the system anew.
 */
#include "platform/engine/app/Device.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Trunel::Engine {
namespace {

constexpr long Megabyte = 1 << 20;

/// What follows `prefix` on the first line of a system file that starts with it.
std::string ReadSystemLine(const char* path, std::string_view prefix = "")
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(prefix))
            return line.substr(prefix.size());
    }
    return {};
}

long ReadSystemNumber(const char* path, std::string_view prefix = "")
{
    return std::strtol(ReadSystemLine(path, prefix).c_str(), nullptr, 10);
}

/// The machine's own id is meant to stay private, so games see only a digest of it.
std::string MakeUniqueIdentifier(const utsname& system)
{
    std::uint64_t digest = 0xCBF29CE484222325;
    // The cast keeps a byte above 127 from being sign-extended where char is signed, which would
    // change the upper bits of the digest.
    for (const char c : fmt::format("Trunel{}{}", ReadSystemLine("/etc/machine-id"), system.nodename))
        digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return fmt::format("{:016x}", digest);
}

} // namespace

DeviceInfo Device::GetInfo()
{
    utsname system{};
    uname(&system);
    const long kilohertz = ReadSystemNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    const std::string product = ReadSystemLine("/sys/class/dmi/id/product_name");
    // The first frequency is in kilohertz, so 3600000 becomes 3600; when it reads as 0,
    // /proc/cpuinfo stands in, already in megahertz.
    return {
        .GraphicsMemorySize =
            static_cast<int>(ReadSystemNumber("/sys/class/drm/card0/device/mem_info_vram_total") / Megabyte),
        .MaxTextureSize = MaxTextureSize,
        .ProcessorCount = static_cast<int>(std::thread::hardware_concurrency()),
        .ProcessorFrequency =
            static_cast<int>(kilohertz > 0 ? kilohertz / 1000 : ReadSystemNumber("/proc/cpuinfo", "cpu MHz\t\t:")),
        .SystemMemorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / Megabyte),
        .UniqueIdentifier = MakeUniqueIdentifier(system),
        .Model = product.empty() ? system.machine : product,
        .OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
    };
}

NetworkReachability Device::GetNetworkReachability()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return NetworkReachability::NotReachable;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);

    auto best = NetworkReachability::NotReachable;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both flags and comparing with one demands a link that is running and is not
        // loopback.
        if ((family != AF_INET && family != AF_INET6) ||
            (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING)
            continue;
        const std::string_view name = link->ifa_name;
        const bool isModem = name.starts_with("rmnet") || name.starts_with("ccmni") || name.starts_with("ww");
        // The maximum relies on the enum's order, in which a local network outranks a carrier's.
        best =
            std::max(best, isModem ? NetworkReachability::CarrierDataNetwork : NetworkReachability::LocalAreaNetwork);
    }
    return best;
}

} // namespace Trunel::Engine
