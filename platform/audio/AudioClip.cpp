#include "platform/audio/AudioClip.h"

#include "platform/storage/Files.h"

namespace Platform {

const AssetImporter kImporter(".wav", [](const std::string& file) -> std::unique_ptr<Asset> {
    return std::make_unique<AudioClip>(Wave::Decode(Files::Read(file).value()));
});

}  // namespace Platform
