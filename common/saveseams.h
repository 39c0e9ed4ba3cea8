#pragma once

// The test seams of the save (see savefile.h), one set for every platform's save file.

#include "savefile.h"

namespace saveseams {

[[nodiscard]] const WriteFaultHook &WriteFault();
[[nodiscard]] const StepFaultHook &StepFault();
[[nodiscard]] const RefusalHook &Refusal();
// False when the test seam makes this step fail.
[[nodiscard]] bool StepAllowed(SaveStep step);
[[nodiscard]] bool UnnamedTemporariesAllowed();

} // namespace saveseams
