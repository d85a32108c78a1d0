#pragma once

namespace Trunel {

/// What the start-up driver needs of the procedure component.
class IProcedureStarter {
public:
    virtual ~IProcedureStarter() = default;
    virtual void StartProcedure() = 0;
};

} // namespace Trunel
