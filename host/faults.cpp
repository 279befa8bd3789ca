/*
 * One file-scope pointer holds the live plan, set by its constructor and cleared by its
 * destructor. check scans the plan's pairs linearly and throws a Failure on a match, doing nothing
 * when no plan is installed.
 */
#include "faults.h"

#include <algorithm>

namespace host {

namespace {

FaultPlan *installed = nullptr;

} // namespace

FaultPlan::FaultPlan()
{
    Q_ASSERT_X(!installed, "FaultPlan", "one plan at a time");
    installed = this;
}

FaultPlan::~FaultPlan()
{
    installed = nullptr;
}

void FaultPlan::failOn(const QString &target, Operation operation)
{
    m_failing.emplace_back(target, operation);
}

void FaultPlan::check(const QString &target, Operation operation)
{
    if (installed
        && std::find(installed->m_failing.begin(), installed->m_failing.end(), std::pair(target, operation))
            != installed->m_failing.end())
        throw Failure{target, operation};
}

} // namespace host
