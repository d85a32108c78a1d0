#include "fuzz/support/Fuzz.h"
#include "fuzz/support/HeadlessEngine.h"
#include "platform/uikit/elements/ElementFactory.h"
#include "platform/uikit/package/Package.h"

#include <stdexcept>

// A descriptor that is accepted is added as a package, and each of its components is made and destroyed again.
TRUNEL_FUZZ_TARGET(bytes)
{
    using namespace Trunel::UiKit;
    Trunel::Fuzzing::GetHeadlessEngine();
    std::shared_ptr<Package> package;
    Trunel::Fuzzing::Refused([&] { package = Package::Add(bytes, "", {}); });
    if (!package)
        return;
    for (const PackageItem& item : package->GetItems()) {
        if (item.Type == PackageItemType::Component)
            Trunel::Fuzzing::Refused<Trunel::FormatError, std::invalid_argument>(
                [&] { CreateElement(package->GetName() + '/' + item.Name).Destroy(); });
    }
    Package::Remove(package->GetInstanceID());
}
