/*
 * Checks who hears a post on the static bus and on separate buses, and when a watched value
 * reports a change. The listener appends what it hears to a string, so one comparison covers count
 * and order.
 */
#include "wendle/Runtime/Patterns/EventBus/EventBus.h"

#include <cmath>

#include "tests/support/EngineTest.h"
#include "wendle/Runtime/Core/WValue.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Wendle {
namespace {

struct Ping : IEvent {
    explicit Ping(int number) : number(number) {}
    int number;
};

struct Ear : Platform::Object {
    // A post without a message arrives as null and is written as a dash.
    void Hear(const Ping* ping) { heard += ping ? std::to_string(ping->number) : "-"; }
    std::string heard;
};

using EventBusTest = Testing::EngineTest;

TEST_F(EventBusTest, TheStaticBusCarriesPostsWithAndWithoutAMessageForOneRun) {
    Ear ear;
    // This listener is destroyed at the end of the statement, so posting must pass over it.
    StaticBus<Ping>::Subscribe(std::make_unique<Ear>().get(), &Ear::Hear);
    StaticBus<Ping>::Subscribe(&ear, &Ear::Hear);
    // Subscribing twice is heard twice, and one Unsubscribe takes away just one of them.
    StaticBus<Ping>::Subscribe(&ear, &Ear::Hear);
    StaticBus<Ping>::Post(Ping(1));
    StaticBus<Ping>::Unsubscribe(&ear, &Ear::Hear);
    StaticBus<Ping>::Post();
    // Ends the run and with it the remaining subscription, so the 3 is not heard.
    Relaunch();
    StaticBus<Ping>::Post(Ping(3));
    EXPECT_EQ(ear.heard, "11-");
}

TEST_F(EventBusTest, TwoBusesKeepTheirListenersApart) {
    Ear ear;
    EventBus near;
    EventBus far;
    near.Subscribe<Ping>(&ear, &Ear::Hear);
    far.Post(Ping(1));
    near.Post(Ping(2));
    far.Unsubscribe<Ping>(&ear, &Ear::Hear);
    near.Post<Ping>();
    near.Unsubscribe<Ping>(&ear, &Ear::Hear);
    near.Post(Ping(4));
    EXPECT_EQ(ear.heard, "2-");
}

TEST(WValue, TellsOnlyOfRealChanges) {
    Platform::Object owner;
    WValue<float> value(0.f);
    int changes = 0;
    value.eventValueChanged.Add(&owner, [&] { ++changes; });
    // Changes are 0 to 1, 1 to NaN and NaN to 1. Negative zero equals zero, and a repeated NaN
    // counts as the same although it never equals itself.
    for (const float next : {-0.f, 1.f, 1.f, NAN, NAN, 1.f}) {
        value.SetValue(next);
    }
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace Wendle
