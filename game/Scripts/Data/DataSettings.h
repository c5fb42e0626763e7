/*
 * Declares the settings as value objects in one shared instance. The accessors return references,
 * so code that reads a setting and code that changes it work on the same object.
 */
#pragma once

#include "wendle/Runtime/Core/WValue.h"
#include "wendle/Runtime/Data/WDataBlock.h"

namespace Game {

/// The player's settings.
class DataSettings final : public Wendle::WDataBlock<DataSettings> {
public:
    static void Describe(Platform::Fields<DataSettings>& fields);

    static Wendle::WValue<float>& soundVolume() { return *instance()->_soundVolume; }
    static Wendle::WValue<float>& musicVolume() { return *instance()->_musicVolume; }
    static Wendle::WValue<bool>& vibration() { return *instance()->_vibration; }

    void Init() override;

private:
    // Null until loaded or created by Init, which must come before any accessor is used.
    std::unique_ptr<Wendle::WValue<float>> _soundVolume;
    std::unique_ptr<Wendle::WValue<float>> _musicVolume;
    std::unique_ptr<Wendle::WValue<bool>> _vibration;
};

}  // namespace Game
