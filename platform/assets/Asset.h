#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace Platform {

/// Something under `assets/` that many objects share: settings, a material, a picture, a sound, a template.
///
/// A data asset is a YAML file that names its class under `type:`, beside its fields. A field that refers to one is a
/// `Ref`, and a file fills it in any of three ways:
///
///     material: Materials/Grass                             # A path under assets/, without ".yaml".
///     material: {color: "#FFE27A"}                          # In place.
///     material: {use: Materials/Grass, color: "#FFE27A"}    # In place, starting from another.
class Asset : public Object {
public:
    /// The file's name without its folder or extension; empty for one written in place or made at run time.
    std::string name() const;

    /// As fields spell it, such as "Materials/Grass" or "UI/Icons/Gear.svg".
    const std::string& path() const { return _path; }
    std::string Path() const override { return _path.empty() ? Object::Path() : _path; }

protected:
    /// Runs once all the fields are set. What it throws is reported as a mistake in the file.
    virtual void OnLoaded() {}

private:
    friend class AssetLibrary;

    std::string _path;
    bool _isImported = false;  ///< Its path then has an extension.
};

/// Teaches the library a kind of file that is not YAML. Declare one at namespace scope:
///
///     const AssetImporter kImporter(".wav", [](const std::string& file) { return ReadClip(file); });
struct AssetImporter {
    /// Given the file's full path; throws when it cannot be read.
    using Import = std::unique_ptr<Asset> (*)(const std::string& file);

    AssetImporter(const char* extension, Import import);
};

}  // namespace Platform
