#pragma once

#include "map2d/data/Map2DData.h"
#include "platform/base/ByteReader.h"

namespace Trunel {

/// Reads the data file of a 2D map, which docs/content.md describes. Throws FormatError for a malformed one.
class Map2DDataSerializer {
public:
    using Data = Map2DData;
    static constexpr std::string_view Kind = "Map2D";
    static constexpr std::uint8_t Version = 1;

    /// Touches nothing shared, so any thread may call it.
    static Map2DData Unserialize(ByteSpan bytes);

    /// For reading one part at a time. The bytes and the empty target must outlive the serializer.
    Map2DDataSerializer(ByteSpan bytes, Map2DData& target) : m_Reader(bytes), m_Map2DData(target) {}
    /// Returns whether more steps follow.
    bool UnserializeNextStep();

private:
    enum class Step { Grid, Floor, Decorates, Done };

    void UnserializeGrid();
    void UnserializeFloor();
    void UnserializeDecorates();

    ByteReader m_Reader;
    Map2DData& m_Map2DData;
    Step m_UnserailizeStep = Step::Grid;
};

/// The data file of a map, for the tools that make maps. The runtime writes none.
Bytes WriteMap2DData(const Map2DData& data);

} // namespace Trunel
