/*
 * Builds the home screen's catalogue so that one bad tile file does not spoil the rest. FromData
 * turns a DataError into an entry without a config, and OnLoaded copies the entries that have one,
 * in order, into the list that configs() serves.
 */
#include "game/Scripts/Factory/FactoryMiniGame.h"

#include "platform/core/Log.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryMiniGame> kRegistration;

MiniGameEntry MiniGameEntry::FromData(const Data& data) {
    try {
        if (!Assets::Exists(data.AsText())) {
            data.Fail(fmt::format("there is no tile {}.yaml", data.text));
        }
        return {Assets::Load<MiniGameConfig>(data.text)};
    } catch (const DataError& mistake) {
        Log::Error("{}; the catalogue shows the other tiles without it", mistake.what());
        return {};
    }
}

Data MiniGameEntry::ToData() const {
    return config ? Data::Text(config->path()) : Data{};
}

void FactoryMiniGame::Describe(Fields<FactoryMiniGame>& fields) {
    fields.Add("_configs", &FactoryMiniGame::_configs);
}

void FactoryMiniGame::OnLoaded() {
    // Emptied first, so that running this again does not list the tiles twice.
    _loaded.clear();
    for (const MiniGameEntry& entry : _configs) {
        if (entry.config) {
            _loaded.push_back(entry.config);
        }
    }
}

}  // namespace Game
