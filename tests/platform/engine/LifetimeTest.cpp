/*
 * Ends an object, or the whole scene, from inside code which that object is running, and checks
 * that nothing of it runs on. Three ways of starting are crossed with two ways of ending. Each
 * start leads to the same act, which calls a function that the test supplies.
 */
#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoad.h"
#include "platform/core/Event.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

/// Runs `doom` from inside a handler, a flow or a tween of its own, each of which has more to do afterwards.
struct Doomed : Component {
    void FromAHandler() {
        event.Add(this, &Doomed::Act);
        // The second entry would act again if the raise went on after the first had ended the
        // owner.
        event.Add(this, &Doomed::Act);
        event.Raise();
    }

    void FromAFlow() { ActForEver().Forget(); }

    void FromATween() {
        const Callback<> act{this, &Doomed::Act};
        // Two calls in a row and an endless loop give the tween both a next step and a next round
        // to be stopped from.
        Tweens::NewSequence(this).AppendWait(0.1f).AppendCall(act).AppendCall(act).Looped(Tween::kEndless);
    }

    Flow<> ActForEver() {
        while (true) {
            co_await NextFrame();
            Act();
        }
    }

    void Act() { doom(*this); }

    Event<> event;
    std::function<void(Doomed&)> doom;
};

const Registration<Doomed> kRegistration;

using Lifetimes = Testing::EngineTest;

TEST_F(Lifetimes, WhatEndsItsOwnOwnerOrSceneGoesNoFurtherAndLeavesNothing) {
    Assets::AddText("Scenes/Next", "children: []");
    for (const auto start : {&Doomed::FromAHandler, &Doomed::FromAFlow, &Doomed::FromATween}) {
        for (const bool changesScene : {false, true}) {
            int acts = 0;
            const Ref<Doomed> doomed = Spawn("Doomed: {}")->GetComponent<Doomed>();
            doomed->doom = [&](Doomed& self) {
                if (changesScene) {
                    SceneLoad::LoadNow("Next");
                } else {
                    DestroyImmediate(self.sceneObject());
                }
                ++acts;
            };
            (doomed.get()->*start)();
            // Long enough for a flow that acts every frame, or a tween that acts every 0.1
            // seconds, to show up as more than one act.
            RunSeconds(0.5);
            EXPECT_FALSE(doomed);
            EXPECT_EQ(acts, 1);
            EXPECT_EQ(Flows::count(), 0);
            EXPECT_EQ(TweenRunner::liveCount(), 0);
        }
    }
}

}  // namespace
}  // namespace Platform
