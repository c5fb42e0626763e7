/*
 * Sets the player's character down at the three numbers given, facing the way it already faced,
 * then runs one frame so that the game has reacted before the next command.
 */
#include <stdexcept>

#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "platform/motor/Motor.h"
#include "tools/playtest/Command.h"

namespace Playtest {
namespace {

using namespace Platform;

const Command kPlace("place", [](Playthrough& game, const Arguments& arguments, Data&) {
    const Vector3 position{arguments.Number(0), arguments.Number(1), arguments.Number(2)};
    if (!Game::Player::hasInstance()) {
        throw std::runtime_error("this scene has no player");
    }
    const Game::Character& character = *Game::Player::instance()->character();
    // Any climb ends before the move, so the character is not carried off while still climbing.
    character.controller()->EndClimb();
    character.motor()->Place(position, character.transform()->rotation());
    game.RunFrame();
});

}  // namespace
}  // namespace Playtest
