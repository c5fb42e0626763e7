/*
 * Drives tweens, waits and sequences without an engine: Run begins clock frames of 0.05 seconds
 * and steps the runner, and the tests then read the dial's value and the notes left by callbacks.
 * Linear easing makes the expected values simple proportions of time. The clock and the runner are
 * shared state, so the fixture resets the run state before and after a test.
 */
#include <gmock/gmock.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

namespace Platform {
namespace {

using testing::ElementsAre;

struct Dial : Object {
    float value() const { return stored; }
    void SetValue(float value) { stored = value; }

    float stored = 0.f;
};

class TweenTest : public testing::Test {
protected:
    TweenTest() { ResetRunStates(); }
    ~TweenTest() override { ResetRunStates(); }

    PropertyTween<float> To(float end, float seconds) {
        // The tween refers to the dial without owning it, so freeing the dial ends the tween.
        auto tween = Tweens::Property(Ref{dial.get()}, &Dial::value, &Dial::SetValue, end, seconds);
        tween.Eased(Ease::Linear);
        return tween;
    }

    Callback<> Note(std::string text) {
        return {&listener, [this, text] { notes.push_back(text); }};
    }

    // Steps frame tweens but not manual ones. Rounding keeps a product such as 0.15 * 20 from
    // losing or gaining a frame.
    static void Run(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 20.f); ++frame) {
            Clock::BeginFrame(0.05);
            TweenRunner::Step(UpdateMode::Frame);
        }
    }

    std::unique_ptr<Dial> dial = std::make_unique<Dial>();
    Object listener;
    std::vector<std::string> notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int step = 0; step < 1000; ++step) {
            const float t = static_cast<float>(step) / 1000.f;
            ASSERT_NEAR(Evaluate(ease, t + 0.001f), Evaluate(ease, t), 0.05f) << "ease " << index << " at " << t;
        }
    }
    // 1 - 0.5 * 0.5 is 0.75, and 4 * 0.25 * 0.25 * 0.25 is 0.0625. OutBack overshoots its end by a
    // tenth near 0.58.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
}

TEST_F(TweenTest, WaitsItsDelayThenStartsFromWhatItFindsAndDiesOnTime) {
    const Tween tween = To(10.f, 1.f).Delayed(0.5f).OnComplete(Note("done"));
    Run(0.25f);
    // Still inside the delay, so the tween will start from 6. Half a second after the delay it
    // stands at 6 + 4 * 0.5 = 8.
    dial->stored = 6.f;
    Run(0.75f);
    EXPECT_NEAR(dial->stored, 8.f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(dial->stored, 10.f);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.isAlive());
    tween.Restart();
    EXPECT_EQ(dial->stored, 10.f);
    EXPECT_EQ(TweenRunner::liveCount(), 0);
}

TEST_F(TweenTest, LoopsAloneAndAsASequence) {
    // 1.25 seconds is a quarter into the second pass: 1 when it starts afresh, 4 - 1 when it runs
    // back, 4 + 1 when it builds on the first. The fourth pass ends at 4, at 0 and at 4 * 4.
    const struct {
        LoopType type;
        float inSecondPass;
        float atEnd;
    } cases[] = {{LoopType::Restart, 1.f, 4.f}, {LoopType::Yoyo, 3.f, 0.f}, {LoopType::Incremental, 5.f, 16.f}};
    for (const auto& row : cases) {
        for (const bool isWrapped : {false, true}) {
            dial->stored = 0.f;
            notes.clear();
            const Tween tween = isWrapped ? Tween{Tweens::NewSequence(&listener).Append(To(4.f, 1.f))} : To(4.f, 1.f);
            tween.Looped(4, row.type).OnPassEnd(Note("pass")).Advance(1.25f);
            EXPECT_NEAR(dial->stored, row.inSecondPass, 1e-4f);
            tween.Advance(100.f);
            EXPECT_NEAR(dial->stored, row.atEnd, 1e-4f);
            EXPECT_EQ(notes.size(), 4u);
        }
    }
}

TEST_F(TweenTest, FollowsItsOwnClock) {
    Clock::SetTimeScale(0.f);
    Tweens::After(0.1f, Note("scaled"));
    Tweens::After(0.1f, Note("by hand")).Unscaled().UpdatedIn(UpdateMode::Manual);
    // Ten frames of 0.05 seconds at double speed make up the whole second.
    Tweens::After(1.f, Note("unscaled, at double speed")).Unscaled().SetTimeScale(2.f);
    Run(0.5f);
    EXPECT_THAT(notes, ElementsAre("unscaled, at double speed"));
}

TEST_F(TweenTest, AKeptSequencePlaysBothWaysAndJumpsSilently) {
    const Sequence sequence = Tweens::NewSequence(&listener);
    sequence.AppendCall(Note("first")).Append(To(1.f, 1.f).StartingAt(0.f)).AppendWait(1.f).AppendCall(Note("middle"));
    // This tween runs from 2 to 3 seconds, with joined at 2.5.
    sequence.Append(To(5.f, 1.f).StartingAt(3.f)).Join(Tweens::After(0.5f, Note("joined")));
    sequence.InsertCall(0.5f, Note("inserted")).Kept().OnPassEnd(Note("pass")).OnComplete(Note("done"));
    EXPECT_EQ(sequence.duration(), 3.f);

    // The jump sets the final value and reports completion, but not the calls or the pass it
    // skips.
    sequence.Complete();
    EXPECT_EQ(dial->stored, 5.f);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("done"));

    sequence.Restart();
    EXPECT_EQ(dial->stored, 0.f);
    Run(3.f);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("first", "inserted", "middle", "joined", "pass", "done"));

    // Going back 2.5 of the 3 seconds leaves the first tween at 0.5. The sequence's own calls
    // sound in reverse order, while joined and done stay silent on the way back.
    sequence.PlayBackward();
    Run(2.5f);
    EXPECT_NEAR(dial->stored, 0.5f, 1e-4f);
    Run(0.5f);
    EXPECT_THAT(notes, ElementsAre("middle", "inserted", "first", "pass"));
    EXPECT_TRUE(sequence.isAlive());
    EXPECT_FALSE(sequence.isPlaying());
}

TEST_F(TweenTest, ACallbackMayKillOrRestartItsSequence) {
    const Sequence killed = Tweens::NewSequence(&listener);
    // The kill comes while the sequence is being stepped. The next call is due at the same moment
    // and must still stay silent.
    killed.AppendCall({&listener, [&] { killed.Kill(); }}).AppendCall(Note("too late")).OnComplete(Note("too late"));
    const Tween again = Tweens::After(0.5f, Note("again"));
    again.OnComplete({&listener, [&] { again.Restart(); }});
    Run(1.f);
    EXPECT_THAT(notes, ElementsAre("again", "again"));
    EXPECT_TRUE(again.isPlaying());
}

TEST_F(TweenTest, AnEndlessLoopOfNextToNoLengthDoesNotHoldUpTheFrame) {
    // One frame would hold 500000 passes of this length, so the runner has to limit how many it
    // plays.
    To(1.f, 1e-7f).Looped(Tween::kEndless).OnPassEnd(Note("pass"));
    Run(0.05f);
    EXPECT_LT(notes.size(), 10u);
}

TEST_F(TweenTest, DiesQuietlyWithItsTarget) {
    const Tween tween = To(1.f, 1.f).Looped(Tween::kEndless).OnUpdate({&listener, [&] { dial.reset(); }});
    // The child shares the dial and dies with it, but the sequence belongs to the listener and
    // carries on.
    Tweens::NewSequence(&listener).Append(To(1.f, 1.f).OnComplete(Note("too late"))).AppendCall(Note("the rest"));
    Run(1.f);
    EXPECT_FALSE(tween.isAlive());
    // The dial is gone, so this tween is made for null and is dead from the start.
    EXPECT_FALSE(To(1.f, 1.f).isAlive());
    EXPECT_THAT(notes, ElementsAre("the rest"));
    EXPECT_EQ(TweenRunner::liveCount(), 0);
}

TEST_F(TweenTest, AWaitMadeFromADeadOneHeedsOnlyItsNewHandle) {
    const Tween first = Tweens::After(0.1f, Note("first")).Looped(3).OnComplete(Note("first again"));
    Run(0.5f);
    const Tween second = Tweens::After(0.2f, Note("second"));
    // A handle must not reach a newer tween, even if the runner gives that one the place of the
    // dead one.
    first.OnComplete(Note("stale"));
    first.Kill();
    EXPECT_FALSE(first.isAlive());
    EXPECT_TRUE(second.isAlive());
    Run(0.15f);
    EXPECT_THAT(notes, ElementsAre("first", "first again"));
    Run(0.1f);
    EXPECT_THAT(notes, ElementsAre("first", "first again", "second"));
    EXPECT_EQ(TweenRunner::liveCount(), 0);
}

TEST_F(TweenTest, OneThatThrowsIsLoggedOnceAndTheOthersGoOn) {
    Log::Clear();
    To(1.f, 1.f).OnUpdate({&listener, [] { throw std::runtime_error("broken"); }});
    Tweens::After(0.05f, Note("next"));
    Run(0.5f);
    EXPECT_EQ(Log::errorCount(), 1);
    EXPECT_THAT(notes, ElementsAre("next"));
    Log::Clear();
}

}  // namespace
}  // namespace Platform
