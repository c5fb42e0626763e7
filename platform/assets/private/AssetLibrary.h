#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/fields/FieldData.h"

namespace Platform {

/// Owns every loaded asset. A path is passed as `Data`, so that an error names the file and line that asked for it.
class AssetLibrary final : public ReferenceResolver {
public:
    static AssetLibrary& current();
    static std::vector<std::string> ListAll();
    static std::unique_ptr<Asset> Copy(const Asset& original);
    [[noreturn]] static void FailKind(const Data& asker, const Asset& asset, const std::type_info& wanted);

    bool Exists(const std::string& path) const;
    void Require(const Data& path) const;
    void AddText(const std::string& path, std::string yaml);

    /// The parsed file, which holds until `ReleaseUnused`.
    const Data& Document(const Data& path);

    /// Loads for the rest of the run.
    Asset& Load(const Data& path);

    /// Loads for as long as the result is kept.
    std::shared_ptr<Template> Hold(const std::string& path);
    void ReleaseUnused();

    void Resolve(const Data& name, const ValueType& type, void* reference) override;
    Object& ResolveCallTarget(const Data& name, const Type& type) override;

private:
    struct Entry {
        std::shared_ptr<Asset> asset;  ///< Null while the asset that it starts from is loading.
        bool isFilled = false;
        bool staysForTheRun = false;
    };

    Entry& EntryFor(const Data& path);
    void Fill(Entry& entry, const Data& path);
    Asset& LoadInPlace(const Data& map, const std::type_info& declared);
    std::unique_ptr<Asset> StartDataAsset(const Data& map, const std::type_info* declared);
    void FinishDataAsset(Asset& asset, const Data& map);

    std::map<std::string, std::string> _texts;
    std::map<std::string, Data> _documents;
    std::map<std::string, Entry> _entries;

    /// By content, so that equal ones are one asset and loading a scene again adds none.
    std::map<std::string, std::unique_ptr<Asset>> _inPlace;
};

}  // namespace Platform
