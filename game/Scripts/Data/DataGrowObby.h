#pragma once

#include "wendle/Runtime/Core/WValue.h"
#include "wendle/Runtime/Data/WDataBlock.h"

namespace Game {

/// Progress on the course.
class DataGrowObby final : public Wendle::WDataBlock<DataGrowObby> {
public:
    static void Describe(Platform::Fields<DataGrowObby>& fields);

    static Wendle::WValue<int>& checkpointIndex() { return *instance()->_checkpointIndex; }

    void Init() override;

private:
    std::unique_ptr<Wendle::WValue<int>> _checkpointIndex;  ///< The highest reached; -1 for none.
};

}  // namespace Game
