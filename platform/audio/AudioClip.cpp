/*
 * Registers `.wav` files as assets and decodes them from storage on demand.
 */
#include "platform/audio/AudioClip.h"

#include <stdexcept>

#include "platform/storage/Files.h"

namespace Platform {

const AssetImporter kImporter(".wav", [](const std::string& file) -> std::unique_ptr<Asset> {
    return std::make_unique<AudioClip>(file);
});

// `_file` is declared before `_length`, so it is already set when `Read` needs it.
AudioClip::AudioClip(std::string file) : _file(std::move(file)), _length(Read().seconds()) {}

Wave AudioClip::Read() const {
    const std::optional<std::string> bytes = Files::Read(_file);
    if (!bytes) {
        throw std::runtime_error(_file + " can no longer be read");
    }
    return Wave::Decode(*bytes);
}

}  // namespace Platform
