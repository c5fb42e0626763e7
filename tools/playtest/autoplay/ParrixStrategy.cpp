#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Parrix/Parrix_Ball.h"
#include "game/Scripts/Logic/Parrix/Parrix_Player.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Player/PlayerGUI.h"
#include "platform/core/Clock.h"
#include "platform/physics/Body.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tools/playtest/autoplay/Memory.h"
#include "tools/playtest/autoplay/Strategy.h"

namespace Playtest {
namespace {

using namespace Game;
using namespace Platform;

constexpr float kMostError = 0.05f;    ///< Seconds by which a press may come early or late.
constexpr float kHitDistance = 0.85f;  ///< From the chest to the middle of a ball that touches.
constexpr int kFramesBetweenAnswers = 20;

/// Stands its ground and blocks, never dashing. It aims each press at the middle of the reach, and misses by a little.
/// It sees the ball a reaction time late, and reckons how much nearer that ball has come since.
class ParrixStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    void Notice() override {
        const Transform* mine = Player::hasInstance() ? PlayerCharacter().transform().get() : nullptr;
        _seen.Keep({.isComing = _ball->canMove && _ball->target() == mine,
                    .position = _ball->transform()->position(),
                    .velocity = _ball->GetComponent<Body>()->velocity(),
                    .speed = _ball->speed()});
    }

    void AnswerScreens() override {
        if (Clock::frame() % kFramesBetweenAnswers == 0 && !hands.TapLabel("Tap to block!")) {
            hands.TapLabel("No thanks");
        }
    }

    void Play() override {
        const Parrix_Player& sword = *PlayerCharacter().GetComponent<Parrix_Player>();
        const Ball* ball = _seen.Recall();
        if (!ball || !ball->isComing) {
            _error = hands.random().Range(-kMostError, kMostError);
            return;
        }
        const Vector3 chest = sword.transform()->position() + kUp;
        // Since it was seen it has come nearer as fast as it was closing in then; one that was still turning, not at
        // all.
        const float closing = std::fmax(Dot(ball->velocity, Normalized(chest - ball->position)), 0.f);
        const float distance = Distance(ball->position, chest) - closing * static_cast<float>(_seen.reaction());
        // The ball that is seen trails the one that kills by up to a step.
        const float tooLate = kHitDistance + ball->speed * Clock::kPhysicsStep;
        const float secondsToMiddle = (distance - (sword.atkRange + tooLate) / 2.f) / ball->speed;
        // A tap counts in the next frame, and the right moment lies half a frame further back on average.
        const float lead = 1.5f * Clock::unscaledDeltaTime();
        if (secondsToMiddle + _error <= lead && sword.clickTime <= 0.f) {
            hands.Tap(Player::instance()->gui()->objBlock());
        }
    }

private:
    struct Ball {
        bool isComing = false;  ///< At the player.
        Vector3 position;
        Vector3 velocity;
        float speed = 0.f;
    };

    Ref<Parrix_Ball> _ball = World::Find<Parrix_Ball>();
    Memory<Ball> _seen{sight.reaction()};
    float _error = 0.f;  ///< Of the next press.
};

const StrategyFor<ParrixStrategy> kStrategy("MiniGame_Parrix");

}  // namespace
}  // namespace Playtest
