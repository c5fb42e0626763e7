// Commands that do to the game what a device does: time, fingers, keys, the life cycle.

#include "platform/core/Paths.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/storage/Files.h"
#include "tools/playtest/Command.h"

namespace Playtest {
namespace {

using namespace Platform;

const Command kWait("wait",
                    [](Playthrough& game, const Arguments& arguments, Data&) { game.RunSeconds(arguments.Number(0)); });

const Command kTouch("touch", [](Playthrough&, const Arguments& arguments, Data&) {
    Input::PushTouch(static_cast<int>(arguments.Number(0)),
                     static_cast<Touch::Phase>(arguments.Choice(1, {"down", "move", "up"})),
                     {arguments.Number(2), arguments.Number(3)});
});

const Command kKey("key", [](Playthrough&, const Arguments& arguments, Data&) {
    Input::PushKey(arguments.Text(0), arguments.Choice(1, {"down", "up"}) == 0);
});

const Command kPause("pause", [](Playthrough& game, const Arguments&, Data&) {
    game.engine().SetFocused(false);
    game.engine().SetPaused(true);
});

const Command kResume("resume", [](Playthrough& game, const Arguments&, Data&) {
    game.engine().SetPaused(false);
    game.engine().SetFocused(true);
});

const Command kQuit("quit", [](Playthrough& game, const Arguments&, Data&) { game.Quit(); });

const Command kResize("resize", [](Playthrough&, const Arguments& arguments, Data&) {
    Screen::SetSize({arguments.Number(0), arguments.Number(1)});
});

/// Writes a file in the data folder, to set up the next launch.
const Command kWrite("write", [](Playthrough&, const Arguments& arguments, Data&) {
    Files::Write(Paths::current().persistentData + "/" + arguments.Text(0), arguments.Text(1));
});

}  // namespace
}  // namespace Playtest
