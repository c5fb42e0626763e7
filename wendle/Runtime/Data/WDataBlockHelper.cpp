/*
 * Holds the one event through which loaded blocks are told to forget themselves before the save
 * folder is emptied.
 */
#include "wendle/Runtime/Data/WDataBlockHelper.h"

#include "platform/core/RunState.h"
#include "wendle/Runtime/Data/WDataHelper.h"

namespace Wendle {

Platform::Event<>& WDataBlockHelper::eventDelete() {
    return Platform::RunState<Platform::Event<>, WDataBlockHelper>::Get();
}

void WDataBlockHelper::ClearDeviceData() {
    eventDelete().Raise();
    WDataHelper::DeleteAllInDevice();
}

}  // namespace Wendle
