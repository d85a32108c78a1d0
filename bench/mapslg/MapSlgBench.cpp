#include "support/Bench.h"
#include "support/TestMapSlg.h"

namespace Trunel::Bench {
namespace {

/// Of a camera that goes to and fro by two slices, with every slice that it meets loaded.
double SecondsPerPass(int slicesPerSide)
{
    Testing::TestMapSlg realm;
    realm.WriteData(Testing::TestMapSlg::MakeData(8 * slicesPerSide).Text());
    for (int lod = 0; lod < 3; ++lod) {
        for (int i = 0; i < 100; ++i)
            realm.WriteSlice(lod, i % 10 + i / 10 * (slicesPerSide >> lod));
    }
    if (const NullableString error = realm.Load(44, 44))
        throw std::runtime_error(*error);

    float delta = 16;
    const Work pass = [&] { realm.Map.MoveCameraDeltaPos(delta = -delta, 0); };
    for (int i = 0; i < 4; ++i) {
        pass();
        realm.Resources.Settle();
    }
    return Seconds(pass);
}

} // namespace

void Run()
{
    const double small = SecondsPerPass(50);
    ReportAtMost("World map camera pass, 250,000 slices / 2,500", SecondsPerPass(500) / small, 1.5);
}

} // namespace Trunel::Bench
