/*
 * Measures the obstacle course, then sends a computer opponent through it one stage at a time.
 * Both tests work on neighbouring pairs in the checkpoint list, so a stage is the way from one
 * checkpoint to the next. Each stage gets a fresh opponent, which keeps the result of one from
 * affecting another.
 */
#include <fmt/core.h>

#include <set>

#include "game/Scripts/Data/DataEasyObby.h"
#include "game/Scripts/Factory/FactoryEasyObby.h"
#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/EasyObby/EasyObby.h"
#include "game/Scripts/Logic/EasyObby/EasyObby_Character_AI.h"
#include "tests/support/EngineTest.h"

namespace Game {
namespace {

using namespace Platform;

class EasyObbyContent : public Testing::EngineTest {
protected:
    void SetUp() override { Spawn("use: Levels/EasyObby/Course"); }
};

TEST_F(EasyObbyContent, TheCourseIsAsLongAsItsSettingsSay) {
    const auto& checkpoints = EasyObby_StageManager::checkpoints();
    EXPECT_GE(checkpoints.size(), 30u);
    EXPECT_EQ(std::ssize(checkpoints), FactoryEasyObby::checkpointCount());
    // One stage lies between each two checkpoints, so there is one fewer. The loop below depends
    // on having at least one checkpoint, or its end point would be wrong.
    ASSERT_EQ(EasyObby_StageManager::stages().size(), checkpoints.size() - 1);

    float length = 0.f;
    for (size_t index = 0; index + 1 < checkpoints.size(); ++index) {
        const Vector3 way =
            checkpoints[index + 1]->transform()->position() - checkpoints[index]->transform()->position();
        EXPECT_LT(Angle(way, checkpoints[index]->transform()->forward()), 30.f) << index << " faces its stage";
        length += Length(way);
    }
    // At 4.5 units a second, 300 seconds means more than 1350 units along the straight lines
    // between checkpoints.
    EXPECT_GT(length / 4.5f, 300.f) << "seconds at full speed";
}

TEST_F(EasyObbyContent, FromEveryCheckpointAnOpponentReachesTheNext) {
    constexpr int kMostDeaths = 5;
    const auto& checkpoints = EasyObby_StageManager::checkpoints();
    for (size_t index = 0; index + 1 < checkpoints.size(); ++index) {
        DataEasyObby::checkpointIndex().SetValue(static_cast<int>(index));
        const Ref<SceneObject> opponent = Spawn("use: Characters/Opponent");
        const Ref<EasyObby_Character> racer = opponent->AddComponent<EasyObby_Character>();
        opponent->AddComponent<EasyObby_Character_AI>();
        // Lets the new components start before the racer is given its checkpoint and revived
        // there.
        RunFrames();
        racer->SetCheckpointCurrent(checkpoints[index]);
        racer->Revive();

        std::vector<std::string> deaths;
        racer->character()->eventDie.Add(opponent.get(), [&] {
            // Given relative to the checkpoint, so z in the failure message tells how far along
            // the stage the opponent died.
            const Vector3 at =
                checkpoints[index]->transform()->InverseTransformPoint(opponent->transform()->position());
            deaths.push_back(fmt::format("{:.1f} {:.1f} {:.1f}", at.x, at.y, at.z));
        });
        // Ends at a new checkpoint, at the sixth death or after 150 seconds. The result is ignored
        // because the next check tells these apart, and it also fails if a checkpoint was skipped.
        RunUntil([&] { return racer->checkpointCurrent() != checkpoints[index] || deaths.size() > kMostDeaths; }, 150);
        EXPECT_EQ(racer->checkpointCurrent(), checkpoints[index + 1])
            << "stage " << index + 1 << ", with deaths at " << testing::PrintToString(deaths);
        DestroyImmediate(opponent);
    }
}

}  // namespace
}  // namespace Game
