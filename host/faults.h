// Failure injection. The runtime's own operations never fail here, so the
// error paths can only be shown by making them fail on purpose: a plan names
// the operations that are to fail, and while it lives every attempt of one of
// them throws the Failure that the runtime would raise.
#pragma once

#include "control.h"

#include <utility>
#include <vector>

namespace host {

class FaultPlan
{
public:
    FaultPlan(); // installs the plan; only one at a time
    ~FaultPlan();
    FaultPlan(const FaultPlan &) = delete;
    FaultPlan &operator=(const FaultPlan &) = delete;

    void failOn(const QString &target, Operation operation);

    // Throws if the installed plan, if any, names the operation on the target.
    static void check(const QString &target, Operation operation);

private:
    std::vector<std::pair<QString, Operation>> m_failing;
};

} // namespace host
