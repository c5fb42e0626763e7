/*
 * Forwards the static calls of game code to the run's `AssetLibrary`, which does the loading and
 * owns the results.
 */
#include "platform/assets/Assets.h"

#include "platform/assets/private/AssetLibrary.h"

namespace Platform {

Asset& Assets::LoadAny(const std::string& path) {
    return AssetLibrary::current().Load(Data::Text(path));
}

bool Assets::Exists(const std::string& path) {
    return AssetLibrary::current().Exists(path);
}

void Assets::ReleaseUnused() {
    AssetLibrary::current().ReleaseUnused();
}

std::vector<std::string> Assets::ListAll() {
    return AssetLibrary::ListAll();
}

void Assets::AddText(const std::string& path, std::string yaml) {
    AssetLibrary::current().AddText(path, std::move(yaml));
}

std::unique_ptr<Asset> Assets::CopyAny(const Asset& original) {
    return AssetLibrary::Copy(original);
}

void Assets::FailKind(const Asset& asset, const std::type_info& wanted) {
    // The call comes from code and not from a data file, so an empty `Data` stands as the asker.
    AssetLibrary::FailKind(Data{}, asset, wanted);
}

}  // namespace Platform
