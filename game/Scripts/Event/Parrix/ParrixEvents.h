#pragma once

// The arena's messages. One that carries nothing is posted without a message object.

#include <vector>

#include "platform/core/Ref.h"
#include "wendle/Runtime/Patterns/EventBus/IEvent.h"

namespace Platform {
class Template;
class Transform;
}  // namespace Platform

namespace Game {

class Character;
enum class AIType;

/// The level's template is in place, and wants these opponents.
struct Event_Parrix_LevelConstructed : Wendle::IEvent {
    explicit Event_Parrix_LevelConstructed(std::vector<AIType> ais) : ais(std::move(ais)) {}

    std::vector<AIType> ais;
};

/// A round starts: the first, and each one after a death that leaves opponents.
struct Event_Parrix_LevelStart : Wendle::IEvent {};

struct Event_Parrix_AiDie : Wendle::IEvent {
    explicit Event_Parrix_AiDie(Platform::Ref<Character> character) : character(character) {}

    Platform::Ref<Character> character;
};

struct Event_Parrix_Result : Wendle::IEvent {
    explicit Event_Parrix_Result(bool isWin) : isWin(isWin) {}

    bool isWin;
};

/// The player has earned another life.
struct Event_Parrix_Revive : Wendle::IEvent {};

struct Event_Parrix_SelectWeapon : Wendle::IEvent {
    explicit Event_Parrix_SelectWeapon(int id) : id(id) {}

    int id;
};

/// The player dashes.
struct Event_Parrix_Skill : Wendle::IEvent {
    explicit Event_Parrix_Skill(float cooldown) : cooldown(cooldown) {}

    float cooldown;  ///< Seconds.
};

// The passes. Each carries the explosion of the sword that made it.

/// The dash has reached the ball.
struct Event_Parrix_SkillTarget : Wendle::IEvent {
    explicit Event_Parrix_SkillTarget(Platform::Ref<Platform::Template> vfx) : vfx(vfx) {}

    Platform::Ref<Platform::Template> vfx;
};

/// The player returns the ball to whoever aimed it.
struct Event_Parrix_Target : Wendle::IEvent {
    Event_Parrix_Target(Platform::Ref<Platform::Transform> transform, Platform::Ref<Platform::Template> vfx)
        : transform(transform), vfx(vfx) {}

    Platform::Ref<Platform::Transform> transform;  ///< Where the ball goes.
    Platform::Ref<Platform::Template> vfx;
};

/// An opponent aims at the player. The test target posts it without a message object.
struct Event_Parrix_TargetPlayer : Wendle::IEvent {
    Event_Parrix_TargetPlayer(Platform::Ref<Platform::Transform> transform, Platform::Ref<Platform::Template> vfx)
        : transform(transform), vfx(vfx) {}

    Platform::Ref<Platform::Transform> transform;  ///< The sender.
    Platform::Ref<Platform::Template> vfx;
};

/// A fighter blocks, and leaves the choice to the ball.
struct Event_Parrix_TargetRandom : Wendle::IEvent {
    Event_Parrix_TargetRandom(Platform::Ref<Platform::Transform> transform, Platform::Ref<Platform::Template> explosion)
        : transform(transform), explosion(explosion) {}

    Platform::Ref<Platform::Transform> transform;  ///< The blocker.
    Platform::Ref<Platform::Template> explosion;
};

struct Event_Parrix_TargetExceptPlayer : Wendle::IEvent {};

}  // namespace Game
