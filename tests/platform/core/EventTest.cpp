/*
 * Pins down what a raise does while handlers add, remove, clear, throw or destroy, and how
 * callbacks and references behave when copied, moved or left without their object. Listeners
 * append their letter to one shared string, so the order and number of calls can be read off as
 * text. The fixture's raise hands that text over and empties it, which lets two raises in a row be
 * compared separately. The last two tests need no event and count owners or reuse memory instead.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <tuple>

#include "platform/core/Ref.h"

namespace Platform {
namespace {

// Deriving from Object is what ties a handler to the life of its owner. The string is held by
// reference and must outlive the listener.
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
        // The exchange empties the string for the next raise. Hear takes no argument, so the 7 is
        // dropped on the way to it.
        return std::exchange(heard, "");
    }

    // Stands before the listeners so that it is built before them and destroyed after them, as
    // both refer to it.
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
    // Of a, b, a the second a goes. Taking out the first would leave "ba".
    event.Remove(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(EventTest, ARaiseWalksTheListAsItStood) {
    // The handler empties the list it is being called from, yet b is still heard in that raise.
    // The a added here waits for the second raise, where b is gone.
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
    // The owner of the second handler dies before its turn comes, so calling it would reach freed
    // memory.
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

TEST_F(EventTest, ChangesMadeDuringARaiseCountFromTheNextOne) {
    using Change = void (*)(Event<int>&, Listener & b);
    // The columns are the change, what is heard in the raise that makes it, and what is heard in
    // the next. With "adds b" the second raise finds a, b, b and adds a further b that has to
    // wait, hence "abb".
    const std::tuple<const char*, Change, const char*, const char*> cases[] = {
        {"removes b", [](Event<int>& event, Listener& b) { event.Remove(&b, &Listener::Hear); }, "ab", "a"},
        {"adds b", [](Event<int>& event, Listener& b) { event.Add(&b, &Listener::Hear); }, "ab", "abb"},
        {"clears", [](Event<int>& event, Listener&) { event.Clear(); }, "ab", ""},
    };
    for (const auto& [name, change, first, second] : cases) {
        SCOPED_TRACE(name);
        event = {};
        event.Add(&a, [this, change] {
            a.Hear();
            change(event, b);
        });
        event.Add(&b, &Listener::Hear);
        EXPECT_EQ(Raise(), first);
        EXPECT_EQ(Raise(), second);
    }
}

TEST_F(EventTest, AnEventDestroyedByAHandlerFinishesTheRaise) {
    auto owned = std::make_unique<Event<int>>();
    // The first handler frees the very event that is calling it, so the rest of the raise must not
    // depend on the event's own members.
    owned->Add(&a, [&] { owned.reset(); });
    owned->Add(&b, &Listener::Hear);
    owned->Raise(7);
    EXPECT_EQ(heard, "b");
}

TEST_F(EventTest, ACopyKeepsItsOwnList) {
    event.Add(&a, &Listener::Hear);
    Event<int> copy = event;
    copy.Add(&b, &Listener::Hear);
    event.Remove(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "");
    copy.Raise(7);
    EXPECT_EQ(heard, "ab");
}

// A callback keeps a small function in itself and a big one on the heap; either way a copy calls the same function,
// a move takes it along, and each is freed once.
TEST(Callback, CopiesAndMovesCallTheSameFunctionAndFreeItOnce) {
    using Make = Callback<> (*)(Object&, const std::shared_ptr<int>&);
    // Both kinds add one per call, since the padding is zeroed and contributes nothing. Its 64
    // bytes are there to make the function big.
    const std::pair<const char*, Make> kinds[] = {
        {"small",
         [](Object& owner, const std::shared_ptr<int>& count) {
             return Callback<>{&owner, [count] { ++*count; }};
         }},
        {"big",
         [](Object& owner, const std::shared_ptr<int>& count) {
             return Callback<>{&owner, [count, padding = std::array<char, 64>{}] { *count += 1 + padding[0]; }};
         }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        Object owner;
        const auto count = std::make_shared<int>(0);
        {
            const Callback<> original = make(owner, count);
            Callback<> copied = original;
            Callback<> assigned;
            assigned = copied;
            const Callback<> moved = std::move(copied);
            Callback<> moveAssigned = make(owner, count);
            // The function that the target held before must be freed here, or the count of owners
            // below would be one too high.
            moveAssigned = std::move(assigned);
            for (const Callback<>* each : std::initializer_list<const Callback<>*>{&original, &moved, &moveAssigned}) {
                (*each)();
            }
            EXPECT_EQ(*count, 3);
            // The four owners are the local pointer, the original, the moved one and the
            // move-assigned one. Those that were moved from hold nothing.
            EXPECT_EQ(count.use_count(), 4);
        }
        EXPECT_EQ(count.use_count(), 1);
    }
}

TEST(Ref, NeverReachesTheObjectThatTookItsTargetsPlace) {
    auto first = std::make_unique<Object>();
    const Ref<Object> ref = first.get();
    first.reset();
    // An allocator may well give the second object the address of the first, so comparing
    // addresses alone could not tell them apart.
    const auto second = std::make_unique<Object>();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->Path(), std::logic_error);
}

}  // namespace
}  // namespace Platform
