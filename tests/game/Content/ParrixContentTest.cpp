/*
 * Checks the sword game's settings and templates without starting a round. Levels are compared
 * with the arenas they name, and the sword lists are read through the field system, where a list
 * can be found by its name as text.
 */
#include <set>

#include "game/Scripts/Factory/FactoryParrix.h"
#include "game/Scripts/Logic/Parrix/Parrix_Map.h"
#include "game/Scripts/Logic/Parrix/Parrix_SwordManager.h"
#include "game/Scripts/Logic/Parrix/Parrix_WeaponSelect.h"
#include "platform/fields/FieldData.h"
#include "platform/fields/Type.h"
#include "tests/support/EngineTest.h"

namespace Game {
namespace {

using namespace Platform;
using ParrixContent = Testing::EngineTest;

template <class T>
const T& RootOf(const std::string& path) {
    return *Assets::Load<Template>(path)->root().GetComponent<T>();
}

// Writes the component out as data and gathers the entries in a set, so repeats count once. Eight
// swords of which two share a picture would give 7.
size_t CountDifferent(const Object& component, std::string_view list) {
    std::set<std::string> names;
    const Data fields = WriteFields(Type::Of(component), &component);
    for (const Data& item : fields.Find(list)->items) {
        names.insert(item.text);
    }
    return names.size();
}

TEST_F(ParrixContent, LevelsUseThreeArenasAndEveryKindAndHaveRoomForTheirOpponents) {
    std::set<std::string> arenas;
    std::set<AIType> kinds;
    for (const Ref<Parrix_LevelConfig>& level : FactoryParrix::levelConfigs()) {
        const std::string& arena = level->templateAsset().path();
        // Each opponent in the list needs a start position of its own in the arena.
        EXPECT_GE(RootOf<Parrix_Map>(arena).AiStartPosition.size(), level->listAi().size()) << level->title();
        EXPECT_FALSE(level->listAi().empty()) << level->title();
        arenas.insert(arena);
        kinds.insert(level->listAi().begin(), level->listAi().end());
    }
    EXPECT_GE(FactoryParrix::levelConfigs().size(), 6);
    EXPECT_GE(arenas.size(), 3);
    // Counted over all levels together, so a single level need not use the five kinds.
    EXPECT_EQ(kinds.size(), 5);
}

TEST_F(ParrixContent, EachOfEightSwordsHasItsOwnEffectsAndPicture) {
    for (const char* list : {"swordModels", "_slashVfx", "_explosionVfx"}) {
        EXPECT_EQ(CountDifferent(RootOf<Parrix_SwordManager>("Parrix/Swords"), list), 8) << list;
    }
    EXPECT_EQ(CountDifferent(RootOf<Parrix_WeaponSelect>("Parrix/WeaponOffer"), "sprites"), 8);
}

}  // namespace
}  // namespace Game
