#pragma once

#include <string>

namespace Trunel::Engine {

enum class NetworkReachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

/// Sizes are in megabytes and the frequency in megahertz; what the system does not tell is 0.
struct DeviceInfo {
    int GraphicsMemorySize = 0;
    int MaxTextureSize = 0;
    int ProcessorCount = 0;
    int ProcessorFrequency = 0;
    int SystemMemorySize = 0;
    /// The same in every run on one machine.
    std::string UniqueIdentifier;
    std::string Model;
    std::string OperatingSystem;
};

class Device {
public:
    /// The largest width or height of a texture.
    static constexpr int MaxTextureSize = 8192;

    static DeviceInfo GetInfo();
    static NetworkReachability GetNetworkReachability();
};

} // namespace Trunel::Engine
