#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include "platform/core/Ref.h"

namespace Platform {
namespace {

struct Listener : Object {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }

    std::string& heard;
    char name;
};

class EventTest : public testing::Test {
protected:
    std::string Raise() {
        event.Raise(7);
        return std::exchange(heard, "");
    }

    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Event<int> event;
};

TEST_F(EventTest, RemovingTakesOutTheLastOccurrence) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "aba");
    event.Remove(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(EventTest, ARaiseWalksTheListAsItStood) {
    event.Add(&a, [this] {
        event.Clear();
        event.Add(&a, &Listener::Hear);
    });
    event.Add(&b, &Listener::Hear);
    EXPECT_EQ(Raise(), "b");
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventTest, AHandlerWhoseOwnerIsGoneIsSkippedEvenWithinTheRaise) {
    auto doomed = std::make_unique<Listener>(heard, 'x');
    event.Add(&a, [&] { doomed.reset(); });
    event.Add(doomed.get(), &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventTest, AFailureEndsTheRaiseAndReachesTheRaiser) {
    event.Add(&a, [] { throw std::runtime_error("no"); });
    event.Add(&b, &Listener::Hear);
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_EQ(heard, "");
}

TEST(Ref, NeverReachesTheObjectThatTookItsTargetsPlace) {
    auto first = std::make_unique<Object>();
    const Ref<Object> ref = first.get();
    first.reset();
    const auto second = std::make_unique<Object>();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->Path(), std::logic_error);
}

}  // namespace
}  // namespace Platform
