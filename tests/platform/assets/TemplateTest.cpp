/*
 * Loads templates and assets from text and checks the objects built from them: parameters,
 * overrides, cloning, error messages and lifetime. Paint, Spin and Toy between them cover the
 * kinds of field a file can fill, and each lists its fields in Describe under the names the files
 * use. The Cart template ties them together, so most tests only vary or break it. Errors surface
 * as a DataError while loading, before anything is spawned.
 */
#include "platform/assets/Template.h"

#include <gmock/gmock.h>

#include "platform/assets/AssetRef.h"
#include "platform/assets/Assets.h"
#include "platform/fields/Fields.h"
#include "platform/fields/WiredEvent.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

// The values are separate bits, so a file can give a list: Loud and Wild together make 2 + 4 = 6.
enum class Mood { Calm, Loud = 2, Wild = 4 };

struct Paint : Asset {
    static void Describe(Fields<Paint>& fields) {
        fields.Add("color", &Paint::color);
        fields.Add("coats", &Paint::coats);
        fields.Add("primer", &Paint::primer);
    }

    // Runs once the fields are filled. What it throws reaches the caller as a DataError that names
    // the file and line.
    void OnLoaded() override {
        if (coats < 0) {
            throw std::invalid_argument("coats cannot be negative");
        }
    }

    Color color;
    int coats = 1;
    Ref<Paint> primer;
};

// The base for the entries of Toy::tricks. A file must name a registered kind derived from it,
// which Spin is and Paint is not.
struct Trick : Object {};

struct Spin : Trick {
    static void Describe(Fields<Spin>& fields) { fields.Add("around", &Spin::around); }
    Ref<Transform> around;
};

struct Toy : Component {
    static void Describe(Fields<Toy>& fields) {
        fields.Add("speed", &Toy::speed);
        fields.Add("mood", &Toy::mood);
        fields.Add("paint", &Toy::paint);
        fields.Add("partner", &Toy::partner);
        fields.Add("tricks", &Toy::tricks);
        fields.Add("spare", &Toy::spare);
        fields.Add("onWound", &Toy::onWound);
        // Makes the method callable from a file as Toy.SetSpeed.
        fields.Method("SetSpeed", &Toy::SetSpeed);
    }

    void SetSpeed(float value) { speed = value; }

    float speed = 1.f;
    Mood mood = Mood::Calm;
    Ref<Paint> paint;
    // A file names an object here, and the reference goes to the Toy on it. An object without one
    // is an error.
    Ref<Toy> partner;
    // The toy owns its tricks, so a clone needs tricks of its own.
    std::vector<std::unique_ptr<Trick>> tricks;
    // The name is checked when the file loads, even though this is not a Ref to the asset itself.
    AssetRef spare;
    WiredEvent<float> onWound;
};

const Registration<Paint, Spin, Toy> kRegistration;

class TemplateTest : public Testing::EngineTest {
protected:
    TemplateTest() {
        Assets::AddText("Red", "{type: Paint, color: '#FF0000', coats: 3}");
        // With the default size the speed is 2 * 2 = 4 and the wheel sits at -2 / 2 = -1. Another
        // size changes both.
        Assets::AddText("Cart", R"(
params: {size: [1, 2, 1], speed: = $size.y * 2}
Toy: {speed: $speed, paint: Red, partner: Wheel, tricks: [{type: Spin, around: Wheel}]}
children:
  - {name: Wheel, at: [0, = -$size.y / 2, 0], Toy: {mood: [Loud, Wild]}}
)");
    }
};

TEST_F(TemplateTest, NestedTemplatesTakeParametersAndOverrides) {
    // The repeat counts from 0 and makes Cart 0 and Cart 1. The third cart keeps the default size,
    // varies its paint in place and reaches through `with` to a part inside the template.
    const auto yard = Spawn(R"(
children:
  - {use: Cart, name: "Cart ${i}", repeat: 2, size: [1, = 4 + $i, 1]}
  - use: Cart
    Toy: {paint: {use: Red, coats: 5}}
    with: {Wheel: {Toy: {partner: Cart 1}}}
)");
    const auto second = yard->FindChild("Cart 1")->GetComponent<Toy>();
    // For $i = 1 the height is 4 + 1 = 5, so the speed is 10 and the wheel hangs at -2.5.
    EXPECT_EQ(second->speed, 10.f);
    EXPECT_EQ(second->partner->sceneObject(), yard->FindChild("Cart 1/Wheel"));
    EXPECT_EQ(second->partner->transform()->position().y, -2.5f);
    EXPECT_EQ(static_cast<int>(second->partner->mood), 6);

    const auto last = yard->FindChild("Cart")->GetComponent<Toy>();
    EXPECT_EQ(last->speed, 4.f);
    // The override points the wheel at a Toy outside its own cart.
    EXPECT_EQ(last->partner->partner, second);
    EXPECT_EQ(last->paint->color, (Color{1, 0, 0, 1}));
    // The varied paint keeps the red of the asset it starts from, and the check after it shows
    // that the shared asset still has 3 coats.
    EXPECT_EQ(last->paint->coats, 5);
    EXPECT_EQ(second->paint->coats, 3);
}

TEST_F(TemplateTest, ACloneOfALiveObjectPointsAtItsOwnPartsAndKeepsOuterReferences) {
    const auto yard = Spawn(R"(
Toy:
children:
  - use: Cart
    Toy: {onWound: [{on: Wheel, call: Toy.SetSpeed}, {on: .., call: Toy.SetSpeed, with: 9}]}
)");
    const auto original = yard->FindChild("Cart")->GetComponent<Toy>();
    // Changed after spawning, so a copy made from the template instead of the live object would
    // show 4.
    original->speed = 42.f;
    const auto copy = Instantiate(*original->sceneObject(), {Vector3{0, 5, 0}, Quaternion{}})->GetComponent<Toy>();

    EXPECT_EQ(copy->speed, 42.f);
    // The copy stands at 5 and its wheel 1 below. A trick still tied to the original's wheel would
    // give -1.
    EXPECT_EQ(dynamic_cast<Spin&>(*copy->tricks.at(0)).around->position().y, 4.f);
    // The first call passes the raised 3 on to the copy's own wheel. The second has a fixed 9 and
    // goes to the parent, which lies outside the clone and is therefore shared.
    copy->onWound.Raise(3.f);
    EXPECT_EQ(copy->partner->speed, 3.f);
    EXPECT_EQ(original->partner->speed, 1.f);
    EXPECT_EQ(yard->GetComponent<Toy>()->speed, 9.f);
}

TEST_F(TemplateTest, AWrongFileSaysWhereAndWhat) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tyo: {}", "Wrong.yaml:2: Tyo is not a known component"},
        {"Toy:\n  sped: 1", "Wrong.yaml:3: Toy has no field sped; it has speed, mood"},
        {"Toy: {speed: fast}", "Wrong.yaml:2: expected a number for speed, found \"fast\""},
        {"Toy: {mood: Sad}", "Wrong.yaml:2: expected one of Calm, Loud, Wild for mood"},
        {"Toy: {paint: Blue}", "Wrong.yaml:2: there is no asset Blue.yaml"},
        {"Toy: {spare: Blue}", "Wrong.yaml:2: there is no asset Blue.yaml"},
        {"Toy: {paint: Cart}", "Wrong.yaml:2: Cart is a Template, not a Paint"},
        {"Toy: {paint: {coats: -1}}", "Wrong.yaml:2: coats cannot be negative"},
        {"Toy: {partner: Nobody}", "Wrong.yaml:2: there is no object Nobody"},
        {"Toy: {partner: X}\nchildren: [{name: X}]", "Wrong.yaml:2: A/X has no Toy"},
        {"Toy: {partner: X}\nchildren: [{name: X}, {name: X}]", "Wrong.yaml:2: two objects named X"},
        {"Toy: {tricks: [{type: Paint}]}", "Wrong.yaml:2: expected `type:` naming a kind of Trick"},
        {"Toy: {tricks: [~]}", "Wrong.yaml:2: expected a kind of Trick"},
        {"children: [{repeat: -1}]", "Wrong.yaml:2: expected a count from 0 to"},
        {"children: [{repeat: 2000000000}]", "Wrong.yaml:2: expected a count from 0 to"},
        {"Toy: {onWound: [{on: ., call: Toy.Wind}]}", "Wrong.yaml:2: Toy.Wind is not a method"},
        {"children:\n  - use: Wrong", "Wrong.yaml:3: Wrong contains itself"},
        {"children:\n  - {use: Cart, speed: quick}", "Wrong.yaml:3: expected a number"},
        {"children:\n  - {use: Cart, colour: 1}", "Wrong.yaml:3: colour is not a parameter"},
        {"at: [1, 2, 3, 4]", "Wrong.yaml:2: expected a list of 3 numbers for at, found a list of 4"},
        {"at: [= 1 +, 2, 3]", "Wrong.yaml:2: expected arithmetic"},
        {"at: $where", "Wrong.yaml:2: $where is not among"},
        {"children: [{repeat: 1, name: 'Cart ${i'}]", "Wrong.yaml:2: expected a } after each ${"},
        {"layer: Sky", "Wrong.yaml:2: expected one of Default"},
        {"name: B", "Wrong.yaml:2: name is given twice"},
        {"at: [1, 2}", "Wrong.yaml:2: "},
    };
    for (const auto& [yaml, message] : cases) {
        Assets::AddText("Wrong", std::string("name: A\n") + yaml);
        // Only the start of the message is compared, so the long lists of choices need not be
        // written out.
        EXPECT_THAT([] { Assets::LoadAny("Wrong"); }, testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
    }
}

TEST_F(TemplateTest, AnAssetCannotStartFromOneThatIsWaitingForIt) {
    Assets::AddText("Gloss", "{type: Paint, primer: Matt, coats: 3}");
    Assets::AddText("Matt", "{type: Paint, use: Gloss}");
    Assets::AddText("Loop", "{type: Paint, use: Loop}");
    // Matt starts from Gloss, whose primer is Matt, so the circle must be found from either end.
    // Loop starts from itself.
    for (const char* first : {"Matt", "Gloss", "Loop"}) {
        EXPECT_THAT([&] { Assets::LoadAny(first); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("circle")));
    }
}

// The coroutine writes through the pointer when the load ends, so the handle has to outlive it.
Flow<> LoadInto(AssetHandle* handle) {
    *handle = co_await LoadAsync(AssetRef("Cart"));
}

TEST_F(TemplateTest, AnAsynchronousLoadEndsNextFrameAndIsFreedOnlyOnceReleased) {
    AssetHandle handle;
    LoadInto(&handle).Forget();
    // The call has returned, but the load needs another frame to finish.
    EXPECT_FALSE(handle.asset());
    RunFrames();
    const Ref<Template> loaded = handle.asset();
    const auto toy = Instantiate<Toy>(loaded);
    // Only the handle keeps the template loaded. The Ref does not, as it turns empty after the
    // release below.
    Assets::ReleaseUnused();
    EXPECT_TRUE(loaded);
    handle.Release();
    Assets::ReleaseUnused();
    EXPECT_FALSE(loaded);
    // The toy outlives its template, and the paint it uses must survive the same clean-up.
    EXPECT_EQ(toy->paint->coats, 3);
}

}  // namespace
}  // namespace Platform
