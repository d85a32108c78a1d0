#include "platform/engine/asset/TextAsset.h"
#include "resource/local/LocalResourceManager.h"
#include "resource/manifest/ResListManifestData.h"
#include "support/Bench.h"
#include "support/TestEngine.h"

#include <fmt/format.h>

#include <malloc.h>

namespace Trunel::Bench {
namespace {

std::string NameAsset(int index)
{
    return fmt::format("Assets/Resources/Folder{}/Asset{}.png", index / 20, index);
}

/// The cost of an item in a job against that in one `times` smaller. The small job is repeated, so that both sides
/// run equally long and a busy machine disturbs them alike.
double RatioPerItem(const Work& large, const Work& small, int times = 20)
{
    return Ratio(large, [&] {
        for (int i = 0; i < times; ++i)
            small();
    });
}

/// Is done in its first frame, so that what is measured is the bookkeeping and not the disk.
class PromptLoader final : public Poolable<PromptLoader, ResourceLoaderBase> {
public:
    static bool RecycleAsset(ResourceReference&, const std::string&) { return false; }
    void SetResourceReference(ResourceReference& references) { m_References = &references; }

private:
    void Load() override { SetState(ResourceLoaderState::Loading); }
    void Update() override
    {
        const auto asset = std::make_shared<Engine::TextAsset>(Bytes());
        m_References->AssetLoadSuccess(GetAssetPath(), asset);
        Finish(asset);
    }

    ResourceReference* m_References = nullptr;
};

/// Asks for every path, raises the priority of some, and runs frames until all have been answered.
void LoadAll(std::span<const std::string> paths)
{
    ResourceContext context;
    ResourceReference references;
    ResourceLoadManager<PromptLoader, ResourceReference> loaders(references);
    LocalResourceLoadTaskManager tasks(context);
    context = {&loaders, &tasks, &references};
    loaders.SetMaxLoaderCount(16);

    for (std::size_t i = 0; i < paths.size(); ++i)
        tasks.LoadAsset(paths[i], static_cast<int>(i % 7), {});
    for (std::size_t i = 0; i < paths.size(); i += 10)
        tasks.UpdateLoadTaskPriority(paths[i], 9);
    while (tasks.GetLoadingAssetCount() > 0)
        loaders.Update();
}

/// Every caller waits for one asset. The first to be answered destroys it and asks as many times again, so that all
/// the others wait for it afresh, behind those new requests, and are answered in the order they asked.
void RequeueAll(int callerCount)
{
    ResourceContext context;
    ResourceReference references;
    ResourceLoadManager<PromptLoader, ResourceReference> loaders(references);
    LocalResourceLoadTaskManager tasks(context);
    context = {&loaders, &tasks, &references};
    const std::string path = NameAsset(0);

    int answered = 0;
    const LoadAssetCallbacks patient{[&](auto&&...) { ++answered; }};
    const LoadAssetCallbacks destroyer{[&](auto&, const auto& asset, auto&&...) {
        ++answered;
        Engine::DestroyImmediate(asset.get());
        for (int i = 0; i < callerCount; ++i)
            tasks.LoadAsset(path, 0, {patient});
    }};
    tasks.LoadAsset(path, 0, {destroyer});
    for (int i = 1; i < callerCount; ++i)
        tasks.LoadAsset(path, 0, {patient});
    while (tasks.GetLoadingAssetCount() > 0)
        loaders.Update();
    if (answered != 2 * callerCount)
        throw std::logic_error("A caller who waited for the asset afresh was not answered");
}

void MeasureRequeue()
{
    const Testing::TestEngine engine;
    const double ratio = RatioPerItem([] { RequeueAll(16'000); }, [] { RequeueAll(1'000); }, 16);
    ReportAtMost("Cost per caller who waits afresh for a destroyed asset, 16,000 / 1,000", ratio, 2);
}

void MeasureQueue()
{
    const Testing::TestEngine engine;
    std::vector<std::string> paths;
    paths.reserve(20'000);
    for (int i = 0; i < 20'000; ++i)
        paths.push_back(NameAsset(i));
    const double ratio = RatioPerItem([&] { LoadAll(paths); }, [&] { LoadAll(std::span(paths).first(1'000)); });
    ReportAtMost("Cost per asset request, 20,000 queued / 1,000", ratio, 2);
}

/// Twenty assets to an archive, each depending on up to three other archives.
std::string WriteManifest(int assetCount)
{
    const int archiveCount = assetCount / 20;
    std::string text = "[Version]\nVersion=1\n[Packages]\n";
    for (int id = 0; id < archiveCount; ++id)
        text += fmt::format("{0}=Assets/Resources/Folder{0}_{0:032}\n", id);
    text += "[Dependence]\n";
    for (int i = 0; i < assetCount; ++i) {
        text += fmt::format("{}={}", NameAsset(i), i / 20);
        for (int depend = 1; depend <= i % 4; ++depend)
            text += fmt::format(",{}", i * depend * 31 % archiveCount);
        text += '\n';
    }
    return text;
}

void MeasureManifest()
{
    const auto measure = [](auto afterParse) {
        const auto parsing = [&](std::string text) {
            return [text = std::move(text), afterParse] {
                ResListManifestData().Parse(text);
                afterParse();
            };
        };
        return RatioPerItem(parsing(WriteManifest(200'000)), parsing(WriteManifest(10'000)));
    };
    ReportAtMost("Cost per manifest line, 200,000 assets / 10,000", measure([] {}), 2);
    // Left alone, the allocator keeps the pages of the small manifest for the next round, and hands back those of the
    // large one. At start-up either gets its pages from the system.
    ReportAtMost("The same, with the heap trimmed after each parse", measure([] { malloc_trim(0); }), 2);
}

} // namespace

void Run()
{
    MeasureQueue();
    MeasureRequeue();
    MeasureManifest();
}

} // namespace Trunel::Bench
