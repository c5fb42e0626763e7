// Commands that look at the world.

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/fields/FieldData.h"
#include "platform/flow/FlowState.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/storage/Json.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiRect.h"
#include "tools/playtest/Command.h"
#include "wendle/Runtime/Scenes/SceneLoader.h"

namespace Playtest {
namespace {

using namespace Platform;

// Throws instead of returning null, so callers can use the result without a check.
const Type& TypeNamed(const std::string& name) {
    const Type* type = Type::Find(name);
    if (!type) {
        throw std::invalid_argument(fmt::format("no class is registered as {}", name));
    }
    return *type;
}

std::vector<Ref<Component>> ComponentsOf(const Type& type, Search search) {
    std::vector<Ref<Component>> found = World::FindAll<Component>(search);
    // Compares the exact class of each component, so naming a base class does not find components
    // of the classes derived from it.
    std::erase_if(found, [&type](const Ref<Component>& component) { return typeid(*component) != type.info(); });
    return found;
}

Data FieldsOf(const Component& component) {
    return WriteFields(Type::Of(component), static_cast<const Object*>(&component), WriteWhat::Everything);
}

Data PositionOf(const Component& component) {
    const Ref<UiRect> rect = component.GetComponent<UiRect>();
    // A UI control answers with its centre in pixels and a zero depth, anything else with its
    // place in the world, so the two kinds of position cannot be compared.
    const Vector3 position = rect ? Vector3{rect->pixelCenter(), 0.f} : component.transform()->position();
    return Data::List({Data::Number(position.x), Data::Number(position.y), Data::Number(position.z)});
}

const Command kUntilScene("until scene", [](Playthrough& game, const Arguments& arguments, Data&) {
    const auto isThere = [&] {
        using Wendle::SceneLoader;
        // The scene can already have the right name while the loader is still in its transition,
        // so both are checked. A game that has not made its loader yet counts as not loading.
        const bool isLoading = SceneLoader::hasInstance() && SceneLoader::instance()->isTransiting();
        return World::activeScene().name == arguments.Text(0) && !isLoading;
    };
    Await(game, "the scene", arguments.Patience(1), isThere);
});

const Command kUntilComponent("until component", [](Playthrough& game, const Arguments& arguments, Data&) {
    // Looked up before the wait, so that a misspelt class fails at once and not after the whole
    // patience has run out.
    const Type& type = TypeNamed(arguments.Text(0));
    Await(game, "the component", arguments.Patience(1), [&] { return !ComponentsOf(type, Search::Active).empty(); });
});

const Command kUntilNoComponent("until no-component", [](Playthrough& game, const Arguments& arguments, Data&) {
    const Type& type = TypeNamed(arguments.Text(0));
    Await(game, "the component to go", arguments.Patience(1),
          [&] { return ComponentsOf(type, Search::Active).empty(); });
});

/// For the arguments TYPE FIELD VALUE. The reply gets the last value seen.
bool AnyFieldHasValue(const Arguments& arguments, Data& reply) {
    // With no active component of the class the loop does not run and the answer is false. "until
    // field" then goes on waiting, while "until no-field" is satisfied at once.
    for (const Ref<Component>& component : ComponentsOf(TypeNamed(arguments.Text(0)), Search::Active)) {
        const Data fields = FieldsOf(*component);
        const Data* field = fields.Find(arguments.Text(1));
        // A wrong field name can only be noticed once a component of the class is active, so the
        // error may come partway through a wait.
        if (!field) {
            throw std::invalid_argument("there is no such field");
        }
        // Written before the comparison, so that a wait that times out still leaves the value that
        // was there instead.
        reply.Set("value", *field);
        // The comparison is between texts, not numbers: a field written as 1 does not match an
        // argument of 1.0. Lists and maps are compared through their JSON, which the argument must
        // match to the letter.
        if ((field->isScalar() ? field->text : Json::Write(*field)) == arguments.Text(2)) {
            return true;
        }
    }
    return false;
}

// Patience is the fourth argument here, after the class, the field and the value.
const Command kUntilField("until field", [](Playthrough& game, const Arguments& arguments, Data& reply) {
    Await(game, "the value", arguments.Patience(3), [&] { return AnyFieldHasValue(arguments, reply); });
});

const Command kUntilNoField("until no-field", [](Playthrough& game, const Arguments& arguments, Data& reply) {
    Await(game, "the value to go", arguments.Patience(3), [&] { return !AnyFieldHasValue(arguments, reply); });
});

const Command kFind("find", [](Playthrough&, const Arguments& arguments, Data& reply) {
    Data found = Data::List();
    // Inactive objects are searched too, unlike in the waits above, which is why each entry says
    // whether it is active.
    for (const Ref<Component>& component : ComponentsOf(TypeNamed(arguments.Text(0)), Search::All)) {
        found.items.push_back(Data::Map()
                                  .Set("path", Data::Text(component->sceneObject()->Path()))
                                  .Set("active", Data::Bool(component->sceneObject()->activeInHierarchy()))
                                  .Set("position", PositionOf(*component))
                                  .Set("fields", FieldsOf(*component)));
    }
    reply.Set("found", std::move(found));
});

/// For the arguments FIELD LIMIT..., after the reply's fields are in.
void CheckLimits(const Arguments& arguments, const Data& reply) {
    // Arguments go in pairs: "drawCalls 200 triangles 50000" checks names at 0 and 2 against
    // limits at 1 and 3.
    for (size_t index = 0; index < arguments.count(); index += 2) {
        const std::string& name = arguments.Text(index);
        const Data* field = reply.Find(name);
        // A misspelt name is an error, so a limit cannot pass just because nothing was compared
        // with it.
        if (!field || !field->isScalar()) {
            throw std::invalid_argument(fmt::format("stats has no number called {}", name));
        }
        // A value equal to its limit passes. The first field over its limit ends the check, so
        // later ones are not reported.
        if (field->AsDouble() > arguments.Number(index + 1)) {
            throw std::runtime_error(fmt::format("{} is {}, over {}", name, field->text, arguments.Text(index + 1)));
        }
    }
}

/// With arguments, a FIELD and a LIMIT each time, it fails when one of those fields is over its limit.
const Command kStats("stats", [](Playthrough& game, const Arguments& arguments, Data& reply) {
    // The draw figures come from the offscreen display and keep their defaults until one has been
    // opened. The sight figures throw once the game has quit, so the whole command fails then.
    reply.Set("scene", Data::Text(World::activeScene().name))
        .Set("frame", Data::Integer(Clock::frame()))
        .Set("timeScale", Data::Number(Clock::timeScale()))
        .Set("errors", Data::Integer(Log::errorCount()))
        .Set("objects", Data::Integer(World::objectCount()))
        .Set("tweens", Data::Integer(TweenRunner::liveCount()))
        .Set("flows", Data::Integer(Flows::count()))
        .Set("sounds", Data::Integer(Audio::playingCount()))
        .Set("drawCalls", Data::Integer(game.lastDrawn().drawCalls))
        .Set("triangles", Data::Integer(game.lastDrawn().triangles))
        .Set("sightBlocked", Data::Number(game.sight().longestBlocked()))
        .Set("cameraInside", Data::Number(game.sight().longestInside()));
    // Comes last, because limits are looked up by name in the reply itself.
    CheckLimits(arguments, reply);
});

const Command kShot("shot", [](Playthrough& game, const Arguments& arguments, Data&) {
    const std::string& file = arguments.Text(0);
    // The first use opens the display. The picture is drawn afresh here, since running frames does
    // not draw to it, and must be drawn before it is read.
    game.display().Draw();
    game.display().Read().SavePng(file);
});

}  // namespace
}  // namespace Playtest
