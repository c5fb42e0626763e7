/*
 * Hands its configured music to BGMHelper at start, which leaves the music alone if that clip is
 * already playing.
 */
#include "game/Scripts/Logic/BGM/BGMStarter.h"

#include "game/Scripts/Logic/BGM/BGMHelper.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<BGMStarter> kRegistration;

void BGMStarter::Describe(Fields<BGMStarter>& fields) {
    fields.Add("_bgm", &BGMStarter::_bgm);
}

void BGMStarter::OnStart() {
    BGMHelper::Play(_bgm);
}

}  // namespace Game
