/*
 * Checks the text helpers and small widgets of the interface. The helpers are called directly,
 * while the widgets are spawned or pushed, given simulated seconds to run, and judged by the texts
 * on screen, the sounds playing and whether their object is still active. Expected times are sums
 * of the steps run so far, so changing one step moves the checks after it.
 */
#include <gmock/gmock.h>

#include "game/Scripts/Logic/Announcement/Announcement.h"
#include "game/Scripts/Logic/Announcement/Announcement_Coundown.h"
#include "game/Scripts/Logic/UI/UINotificationText.h"
#include "game/Scripts/Logic/UI/UIProgressBar.h"
#include "game/Scripts/Logic/UI/UtilsNumber.h"
#include "game/Scripts/Logic/UI/UtilsString.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/ui/UiGroup.h"
#include "tests/support/UiTest.h"

namespace Game {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;
using Widgets = Testing::UiTest;

TEST(ShortNumbers, AreCutOffAndNeverRoundedUpToTheNextUnit) {
    // From 10000 up a unit is used and further decimals are cut: 12345 gives 12.34K, and 999999
    // gives 999.99K instead of 1000K. Below that the number is whole and a half goes to the even
    // neighbour, so 2.5 gives 2 but 9999.5 gives 10000. Large negative values get no unit.
    const std::pair<float, const char*> cases[] = {{-0.2f, "0"},        {2.5f, "2"},           {-12000.f, "-12000"},
                                                   {9999.5f, "10000"},  {10000.f, "10K"},      {10030.f, "10.03K"},
                                                   {12345.f, "12.34K"}, {999999.f, "999.99K"}, {1e6f, "1M"},
                                                   {2.5e6f, "2.5M"},    {1.505e15f, "1.5aa"},  {2.001e18f, "2ab"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(UtilsNumber::Format(value), text);
    }
}

TEST(Sentences, GetOneSpaceBeforeEachInnerCapital) {
    // The space already standing before "Is" must not be doubled.
    EXPECT_EQ(UtilsString::AddSpacesToSentence("TheFloor IsLava"), "The Floor Is Lava");
    EXPECT_EQ(UtilsString::AddSpacesToSentence(" \t"), "");
}

TEST_F(Widgets, AProgressBarWritesNoTrailingZeros) {
    const Ref<UIProgressBar> bar = Spawn("use: UI/ProgressBar")->GetComponent<UIProgressBar>();
    // 0.5 drops its two zero decimals, and 0.125 makes 12.5, which is written as 12 when no
    // decimals are asked for.
    const std::tuple<float, int, std::string> cases[] = {{0.5f, 2, "50"}, {1.f / 3.f, 2, "33.33"}, {0.125f, 0, "12"}};
    for (const auto& [progress, decimals, text] : cases) {
        bar->UpdateProgress(progress, decimals);
        EXPECT_THAT(Texts(), ElementsAre("Progress: " + text + "%"));
    }
}

TEST_F(Widgets, AnAnnouncementStaysItsFullTimeWheneverItIsPushed) {
    const std::pair<void (Announcement::*)(std::string_view), double> pushes[] = {
        {&Announcement::PushMesseage, 1.},
        {&Announcement::PushMessageScale, 1.3},
        {&Announcement::PushMessageFadeIn, 1.3}};
    for (const auto& [push, secondsUp] : pushes) {
        Announcement& banner = *Spawn("use: UI/Announcement")->GetComponent<Announcement>();
        // The second push comes 0.15 s after the first message's full time, while the banner is
        // fading. It must bring the alpha back to 1 and get a full time of its own.
        for (const char* message : {"before the first frame", "during the fade-out"}) {
            (banner.*push)(message);
            RunSeconds(secondsUp - 0.05);
            EXPECT_THAT(Texts(), ElementsAre(message));
            EXPECT_EQ(banner.GetComponent<UiGroup>()->alpha(), 1.f);
            RunSeconds(0.2);
        }
        // The banner must be inactive 0.45 s after its full time: 0.2 - 0.05 + 0.3.
        RunSeconds(0.3);
        EXPECT_FALSE(banner.sceneObject()->activeSelf());
    }
}

TEST_F(Widgets, TheCountdownTakesThreeAndAHalfSecondsEvenIfItIsDestroyed) {
    const Ref<SceneObject> widget = Spawn("use: UI/Countdown");
    FlowHandle count = widget->GetComponent<Announcement_Coundown>()->Countdown().Forget();
    for (const char* text : {"3", "2", "1", "GO!"}) {
        // Looks 0.1 s into each second, when the new text is up and its one sound is still
        // playing.
        RunSeconds(0.1);
        EXPECT_THAT(Texts(), ElementsAre(text));
        EXPECT_EQ(Audio::playingCount(), 1);
        RunSeconds(0.9);
    }
    EXPECT_FALSE(widget->activeSelf());

    count = widget->GetComponent<Announcement_Coundown>()->Countdown().Forget();
    // The count must outlive its widget, so that whoever waits for it still gets an end: it runs
    // at 3.45 s and is over at 3.55 s.
    Destroy(widget);
    RunSeconds(3.45);
    EXPECT_TRUE(count.isRunning());
    RunSeconds(0.1);
    EXPECT_FALSE(count.isRunning());
}

TEST_F(Widgets, ANewToastReplacesTheOldAndStartsAgainWhileTimeStandsStill) {
    // Game time stands still, so the toast has to run on unscaled time.
    Clock::SetTimeScale(0.f);
    UINotificationText::Push("first");
    RunSeconds(1.);
    UINotificationText::Push("second");
    // The second toast is now 1.5 s old and the first would be 2.5 s old. Had the second kept the
    // first one's timer, the text would be gone, since a toast is over within 2 s.
    RunSeconds(1.5);
    EXPECT_THAT(Texts(), ElementsAre("second"));
    RunSeconds(0.5);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Widgets, AButtonSoundsWhenItIsTouched) {
    Spawn("{name: Go, use: UI/GoButton}");
    // The pointer goes down and is not released, so the sound belongs to the touch and not to a
    // finished click.
    Down(1, Centre("Go"));
    EXPECT_EQ(Audio::playingCount(), 1);
}

}  // namespace
}  // namespace Game
