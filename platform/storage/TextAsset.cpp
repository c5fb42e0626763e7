/*
 * Registers the importer that turns a `.bytes` file into a `TextAsset`.
 */
#include "platform/storage/TextAsset.h"

#include "platform/storage/Files.h"

namespace Platform {

const AssetImporter kImporter(".bytes", [](const std::string& file) -> std::unique_ptr<Asset> {
    // `value()` throws if the read gives nothing.
    return std::make_unique<TextAsset>(Files::Read(file).value());
});

}  // namespace Platform
