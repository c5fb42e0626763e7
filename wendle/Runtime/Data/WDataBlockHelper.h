#pragma once

#include "platform/core/Event.h"

namespace Wendle {

/// What concerns all saved blocks at once.
class WDataBlockHelper {
public:
    /// Raised before all the save files are deleted.
    static Platform::Event<>& eventDelete();

    /// Forgets every loaded block and deletes its file.
    static void ClearDeviceData();
};

}  // namespace Wendle
