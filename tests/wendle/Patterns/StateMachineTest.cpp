/*
 * Drives the state machine through changes, updates and refused requests, and reads the order of
 * its calls from a diary. The states and the change listener write to the same string, so one
 * comparison covers order and number.
 */
#include "wendle/Runtime/Patterns/StateMachine/StateMachine.h"

#include <gtest/gtest.h>

namespace Wendle {
namespace {

enum class Gait { Walk, Run, Fly };

struct Walking : IStateMachine {
    void Init() override { diary += "init "; }
    void OnStart() override { diary += "start "; }
    void OnUpdate() override { diary += "update "; }
    void OnStop() override { diary += "stop "; }
    std::string diary;
};

TEST(StateMachine, EveryChangeStopsStartsAndAnnouncesEvenToTheSameState) {
    Walking walking;
    StateMachine<Gait> machine;
    machine.AddState(Gait::Walk, walking);
    machine.AddState(Gait::Run);
    machine.OnStateChanged.Add(&walking, [&] { walking.diary += machine.ToString() + " "; });
    machine.Update();
    EXPECT_THROW(machine.CurrentState(), std::logic_error);

    machine.ChangeState(Gait::Walk);
    machine.Update();
    machine.ChangeState(Gait::Walk);
    machine.SetCurrentState(Gait::Run);
    // Init runs once although Walk starts twice; Run has no state object and so adds just its
    // name.
    EXPECT_EQ(walking.diary, "init start Walk update stop start Walk stop Run ");
    EXPECT_EQ(machine.PreviousState(), Gait::Walk);

    // A state that was not added is refused, and Run stays current.
    EXPECT_THROW(machine.ChangeState(Gait::Fly), std::out_of_range);
    EXPECT_EQ(machine.CurrentState(), Gait::Run);
}

TEST(StateMachine, AStateCanBeAnotherMachine) {
    Walking walking;
    StateMachine<Gait> inner;
    StateMachine<Gait> outer;
    inner.AddState(Gait::Walk, walking);
    // Entering Fly also puts the inner machine into Walk.
    outer.AddState(Gait::Fly, inner, Gait::Walk);
    outer.ChangeState(Gait::Fly);
    outer.Update();
    EXPECT_EQ(walking.diary, "init start update ");
}

}  // namespace
}  // namespace Wendle
