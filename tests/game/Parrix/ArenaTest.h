#pragma once

#include "game/Scripts/Data/DataParrix.h"
#include "game/Scripts/Factory/Parrix_LevelConfig.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Parrix/Parrix_AI_Character.h"
#include "game/Scripts/Logic/Parrix/Parrix_Ball.h"
#include "game/Scripts/Logic/Parrix/Parrix_Player.h"
#include "platform/assets/Assets.h"
#include "platform/fields/FieldData.h"
#include "platform/motor/Motor.h"
#include "platform/scene/World.h"
#include "tests/support/ServicesTest.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

/// The arena's real scene, with a level of the test's own.
class ArenaTest : public Testing::ServicesTest, public Platform::Object {
protected:
    /// Stops at the sword offer, or with the tutorial pending at the start of the countdown.
    void Open(const std::string& opponents, bool isTutorialDone = true, const std::string& arena = "Garden") {
        using namespace Platform;
        Assets::AddText("AssetSingletons/Game.FactoryParrix",
                        fmt::format("{{type: FactoryParrix, _levelConfigs: [{{_templateAsset: Parrix/Arenas/{}, "
                                    "_listAI: [{}]}}]}}",
                                    arena, opponents));
        DataParrix::SetTutorialCompleted(isTutorialDone);
        engine->Start("MiniGame_Parrix");
        RunSeconds(0.1);
        ball = World::Find<Parrix_Ball>();
        sword = World::Find<Parrix_Player>();
        player = sword->GetComponent<Character>();
        fighters = World::FindAll<Parrix_AI_Character>();
    }

    /// Starts a round at once, with the offer out of the way.
    void StartRound() {
        if (const auto offer = Platform::World::FindNamed("WeaponOffer")) {
            offer->SetActive(false);
        }
        Wendle::StaticBus<Event_Parrix_LevelStart>::Post();
    }

    /// Starts rounds until one begins with the ball after this fighter.
    void StartRoundAgainst(const Platform::Component& fighter) {
        do {
            StartRound();
        } while (ball->target() != fighter.transform());
    }

    template <class Message, class... Arguments>
    void Pass(Arguments... arguments) {
        Wendle::StaticBus<Message>::Post(Message{arguments..., Explosion()});
    }

    static Platform::Ref<Platform::Template> Explosion() {
        return Platform::Assets::Load<Platform::Template>("Effects/Explosion");
    }

    /// The speed that the arena's ball starts from, as its designer set it.
    float BaseSpeed() const {
        using namespace Platform;
        return WriteFields(Type::Of(*ball), static_cast<const Object*>(ball.get()), WriteWhat::Everything)
            .Find("_baseSpeed")
            ->AsFloat();
    }

    bool isPlayerDead() const { return player->state() == Character::State::Die; }
    bool isBallAfterPlayer() const { return ball->target() == player->transform(); }

    Platform::Ref<Parrix_Ball> ball;
    Platform::Ref<Parrix_Player> sword;
    Platform::Ref<Character> player;
    std::vector<Platform::Ref<Parrix_AI_Character>> fighters;
};

}  // namespace Game
