/*
 * Sets values through the data classes, relaunches, and reads them back, so that what returns has
 * been through saving and loading. Ordinary values must return unchanged, zero included, while
 * senseless ones must return as something the game can use. The last test covers the list of
 * skins, where an unknown name gives the first skin.
 */
#include <climits>
#include <cmath>

#include "game/Scripts/Data/Ascendo_Helper.h"
#include "game/Scripts/Data/DataAscendo.h"
#include "game/Scripts/Data/DataCharacterSkin.h"
#include "game/Scripts/Data/DataEasyObby.h"
#include "game/Scripts/Data/DataMaster.h"
#include "game/Scripts/Data/DataParrix.h"
#include "game/Scripts/Data/DataSettings.h"
#include "game/Scripts/Data/DataTheFloorIsLava.h"
#include "game/Scripts/Factory/FactoryAscendo.h"
#include "game/Scripts/Factory/FactoryCharacter.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "tests/support/EngineTest.h"

namespace Game {
namespace {

using SavedBlocksTest = Testing::EngineTest;

TEST_F(SavedBlocksTest, ProgressOfEveryShapeSurvivesARelaunch) {
    FactoryAscendo::SetCheckpointCount(8);
    // With nothing reached the index is -1, and it is divided as it is: -1 / 8 = -0.125.
    EXPECT_EQ(Ascendo_Helper::GetProgress(), -1.f / 8);
    // The identity rotation has w = 1, so 0 tells a rotation that was never stored from a real
    // one.
    EXPECT_EQ(DataAscendo::playerRotation().w, 0.f);
    DataAscendo::SetPlayerPosition({1, 2, 3});
    DataAscendo::checkpointIndex().SetValue(4);
    DataTheFloorIsLava::GetLevelData("Attic").Complete();
    // The untouched volume reads 1, so getting 0 back shows that a stored zero is not taken for a
    // missing value.
    DataSettings::musicVolume().SetValue(0.f);

    Relaunch();
    EXPECT_EQ(DataAscendo::playerPosition(), Platform::Vector3(1, 2, 3));
    EXPECT_EQ(DataAscendo::checkpointIndex().value(), 4);
    EXPECT_TRUE(DataTheFloorIsLava::GetLevelData("Attic").isCompleted());
    EXPECT_FALSE(DataTheFloorIsLava::GetLevelData("Cellar").isCompleted());
    EXPECT_EQ(DataSettings::musicVolume().value(), 0.f);
    EXPECT_EQ(DataSettings::soundVolume().value(), 1.f);
}

TEST_F(SavedBlocksTest, SenselessValuesAreMendedOnLoading) {
    DataParrix::SetLevelIndex(-7);
    DataMaster::SetPlayCount(INT_MAX);
    DataEasyObby::checkpointIndex().SetValue(INT_MIN);
    DataSettings::musicVolume().SetValue(NAN);
    DataSettings::soundVolume().SetValue(1e30f);

    Relaunch();
    EXPECT_EQ(DataParrix::levelIndex(), 0);
    // Staying below half the range leaves room to go on counting without overflow.
    EXPECT_LT(DataMaster::playCount(), INT_MAX / 2);
    EXPECT_EQ(DataEasyObby::checkpointIndex().value(), -1);
    // NaN fails every comparison, so a plain range check could let it through. It has to come back
    // as full volume, as does 1e30.
    EXPECT_EQ(DataSettings::musicVolume().value(), 1.f);
    EXPECT_EQ(DataSettings::soundVolume().value(), 1.f);
}

TEST_F(SavedBlocksTest, TheFirstSkinIsOwnedAndStandsInForOneThatIsNotInTheList) {
    const auto first = FactoryCharacter::skins().at(0);
    EXPECT_TRUE(first->data().isUnlocked());
    EXPECT_TRUE(first->IsCurrent());
    EXPECT_FALSE(FactoryCharacter::skins().at(1)->data().isUnlocked());

    DataCharacterSkin::SetCurrent("Nobody");
    Nollex::RemoteConfig::CONFIG().characterStickEnable = true;
    EXPECT_EQ(FactoryCharacter::GetSkinCurrent(), FactoryCharacter::skins().at(0));
}

}  // namespace
}  // namespace Game
