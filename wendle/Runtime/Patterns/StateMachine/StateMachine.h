#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Event.h"
#include "platform/fields/EnumNames.h"
#include "wendle/Runtime/Patterns/StateMachine/IStateMachine.h"

namespace Wendle {

/// States keyed by an enumeration, each with a start, an update and a stop that it may leave out.
/// Its owner adds the states, makes the first change, and calls `Update`.
template <class TLabel>
class StateMachine final : public Platform::Object {
public:
    using Action = Platform::Callback<>;

    /// Replaces any state of that label.
    void AddState(TLabel label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
        stateDictionary[label] = std::make_shared<State>(label, onStart, onUpdate, onStop);
    }

    void AddState(TLabel label, IStateMachine& state) {
        state.Init();
        AddState(label, {&state, &IStateMachine::OnStart}, {&state, &IStateMachine::OnUpdate},
                 {&state, &IStateMachine::OnStop});
    }

    /// A state that puts another machine into its start state, and then updates it.
    template <class TSubLabel>
    void AddState(TLabel label, StateMachine<TSubLabel>& subMachine, TSubLabel subMachineStartState) {
        const auto start = [&subMachine, subMachineStartState] { subMachine.ChangeState(subMachineStartState); };
        AddState(label, {&subMachine, start}, {&subMachine, &StateMachine<TSubLabel>::Update});
    }

    /// Throws before the first change, as the two below do.
    TLabel CurrentState() const {
        if (!currentState) {
            throw std::logic_error("the state machine has no state yet");
        }
        return currentState->label;
    }

    /// The current state until one has been left.
    TLabel PreviousState() const { return previousState ? previousState->label : CurrentState(); }
    std::string ToString() const { return std::string(Platform::NameOf(CurrentState())); }

    void SetCurrentState(TLabel label) { ChangeState(label); }

    /// A change to the current state stops and starts it again. A label that has no state throws.
    void ChangeState(TLabel newState) {
        previousState = currentState;
        Run(&State::onStop);
        currentState = stateDictionary.at(newState);
        Run(&State::onStart);
        OnStateChanged.Raise();
    }

    void Update() { Run(&State::onUpdate); }

    Platform::Event<> OnStateChanged;

private:
    struct State {
        TLabel label;
        Action onStart;
        Action onUpdate;
        Action onStop;
    };

    void Run(Action State::*step) {
        // Held, because the step may replace its own state.
        if (const std::shared_ptr<const State> state = currentState) {
            ((*state).*step)();
        }
    }

    std::map<TLabel, std::shared_ptr<const State>> stateDictionary;
    std::shared_ptr<const State> currentState;
    std::shared_ptr<const State> previousState;
};

}  // namespace Wendle
