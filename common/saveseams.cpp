/*
 * Holds the process-wide hooks that let a save be made to fail at a chosen point: the setters
 * store them, the saveseams functions hand them to the save code.
 */
#include "saveseams.h"

#include <utility>

namespace {

// Being a local static, the hook is built on first use, so it is ready even during static
// initialization.
WriteFaultHook &writeFault()
{
    static WriteFaultHook hook;
    return hook;
}

StepFaultHook &stepFault()
{
    static StepFaultHook hook;
    return hook;
}

RefusalHook &refusal()
{
    static RefusalHook hook;
    return hook;
}

bool &unnamedAllowed()
{
    static bool allowed = true;
    return allowed;
}

} // namespace

namespace saveseams {

// Refers to the live hook, empty until set, so callers test it before calling.
const WriteFaultHook &WriteFault()
{
    return writeFault();
}

const StepFaultHook &StepFault()
{
    return stepFault();
}

const RefusalHook &Refusal()
{
    return refusal();
}

bool StepAllowed(SaveStep step)
{
    // With no hook set, every step is allowed.
    return !stepFault() || stepFault()(step);
}

bool UnnamedTemporariesAllowed()
{
    return unnamedAllowed();
}

} // namespace saveseams

void SetWriteFaultHook(WriteFaultHook hook)
{
    writeFault() = std::move(hook);
}

void SetStepFaultHook(StepFaultHook hook)
{
    stepFault() = std::move(hook);
}

void SetRefusalHook(RefusalHook hook)
{
    refusal() = std::move(hook);
}

void SetUnnamedTemporariesAllowed(bool allowed)
{
    unnamedAllowed() = allowed;
}
