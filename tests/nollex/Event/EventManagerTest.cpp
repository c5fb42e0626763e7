/*
 * Pushes events by name and by type at two doors and counts what their handlers receive. A door
 * lists its handlers in DeclareMembers, and each handler adds to heard, so one number shows which
 * pushes arrived. The amounts 1, 10 and 100 keep the sources apart in the sum.
 */
#include "nollex/Event/EventComponent.h"
#include "tests/support/EngineTest.h"

namespace Nollex {
namespace {

using namespace Platform;

struct Knock : BaseEvent {
    static constexpr EventAttribute kAttribute{"knock"};
    explicit Knock(int times) : BaseEvent(kAttribute), times(times) {}

    int times;
};

const EventRegistration<Knock> kRegistration;

struct Door : EventComponent {
    void DeclareMembers(std::vector<MemberDeclaration>& members) const override {
        members.push_back({"Count", {EventAttribute{"ring"}, EventAttribute{"alarm"}}, &Door::Count});
        members.push_back({"Hear", {Knock::kAttribute}, &Door::Hear});
        members.push_back({"Leave", {EventAttribute{"leave"}}, &Door::Leave});
        // This name has no method behind it, so pushing its event must leave the sum alone.
        members.push_back({"heard", {EventAttribute{"not a method"}}});
    }

    void Count(int times) { heard += times; }
    void Hear(const Knock& knock) { heard += knock.times; }

    void Leave() {
        ++heard;
        // The door drops its handlers from inside one of them, while the push is still going
        // round.
        ClearEvents();
    }

    int heard = 0;
};

struct NamedEvents : Testing::EngineTest {
    Ref<Door> front = SceneObject::Create("Front")->AddComponent<Door>();
    Ref<Door> back = SceneObject::Create("Back")->AddComponent<Door>();
};

TEST_F(NamedEvents, ReachEveryLivingHandlerOfTheirName) {
    EventManager::PushEvent("ring", {1});
    EventManager::PushEvent("alarm", {10});
    EventManager::PushEvent("not a method");
    EXPECT_EQ(front->heard, 11);
    DestroyImmediate(front);
    EventManager::PushEvent(Knock(100));
    // The back door heard 1 + 10 before the knock added 100, although the front door was gone by
    // then.
    EXPECT_EQ(back->heard, 111);

    EventManager::Init();
    EXPECT_EQ(EventManager::eventMap().at("knock"), typeid(Knock));
}

TEST_F(NamedEvents, LeavingDuringAPushCountsFromTheNext) {
    EventManager::PushEvent("leave");
    EventManager::PushEvent("leave");
    EXPECT_EQ(front->heard, 1);
    EXPECT_EQ(back->heard, 1);
}

TEST_F(NamedEvents, MistakesReachTheCaller) {
    EXPECT_ANY_THROW(EventManager::PushEvent("ring"));
    EXPECT_ANY_THROW(EventManager::PushEvent("ring", {"text"}));
    EXPECT_ANY_THROW(EventManager::AddEvent("ring", front, &Door::Leave));
    // Exactly 2 shows that the failed pushes added nothing and that the refused Leave, which would
    // add 1, was not attached.
    EventManager::PushEvent("ring", {2});
    EXPECT_EQ(front->heard, 2);
}

}  // namespace
}  // namespace Nollex
