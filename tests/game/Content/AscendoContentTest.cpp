/*
 * Starts the engine in the tower scene and checks its floors, the sea around it and a saved
 * position. The checkpoint list of the floor manager, taken from bottom to top, supplies the
 * heights and the place to resume from. Saved data has to outlive the restart in the last test.
 */
#include "game/Scripts/Data/DataAscendo.h"
#include "game/Scripts/Factory/FactoryAscendo.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Checkpoint.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Floor.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Floor_Manager.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "tests/support/EngineTest.h"

namespace Game {
namespace {

using namespace Platform;

class AscendoContentTest : public Testing::EngineTest {
protected:
    AscendoContentTest() {
        engine->Start("MiniGame_Ascendo");
        RunFrames();
    }
};

TEST_F(AscendoContentTest, EachFloorEndsAtTheNextCheckpointAndTheTopOneCountsAsAll) {
    const auto& checkpoints = Ascendo_Floor_Manager::instance()->checkpoints();
    ASSERT_EQ(checkpoints.size(), World::FindAll<Ascendo_Checkpoint>().size());
    // The starting checkpoint is not counted, so with 10 of them the count is 9, which is also the
    // index of the top one.
    EXPECT_EQ(FactoryAscendo::checkpointCount(), std::ssize(checkpoints) - 1);
    EXPECT_GE(checkpoints.size(), 10u);
    EXPECT_GE(checkpoints.back()->transform()->position().y, 150.f);
    // Stops one short, since the top floor has no next checkpoint to meet.
    for (size_t index = 0; index + 1 < checkpoints.size(); ++index) {
        const Ref<Ascendo_Floor> floor = checkpoints[index]->GetComponentInParent<Ascendo_Floor>();
        EXPECT_NEAR(floor->transform()->position().y + floor->height(),
                    checkpoints[index + 1]->sceneObject()->parent()->transform()->position().y, 0.01f)
            << floor->name();
    }
}

TEST_F(AscendoContentTest, AFallBesideTheIslandEndsInTheSea) {
    Character& character = *Player::instance()->character();
    // Puts the character high up and far to the side, so that it has to fall the whole way.
    character.Revive({300.f, 250.f, 0.f}, {});
    EXPECT_TRUE(RunUntil([&] { return character.state() == Character::State::Die; }));
}

TEST_F(AscendoContentTest, TheHighestPlaceToStandCanBeResumedFrom) {
    const Vector3 top = Ascendo_Floor_Manager::instance()->checkpoints().back()->transform()->position();
    // Must be saved before the restart, because the scene reads it while starting up.
    DataAscendo::SetPlayerPosition(top);
    Relaunch();
    engine->Start("MiniGame_Ascendo");
    RunSeconds(1.);
    EXPECT_LT(Distance(Player::instance()->character()->transform()->position(), top), 0.1f);
}

}  // namespace
}  // namespace Game
