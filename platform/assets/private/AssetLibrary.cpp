/*
 * Loads assets by path and keeps them. `EntryFor` finds or makes the entry, and `Fill` picks the
 * way to load: a registered importer, a data asset, or a tree of objects. A data asset is started,
 * as a new object or a copy of its `use:` base, and then has its fields read, which may come back
 * through `Resolve` and load further assets. Because of that recursion, a null `asset` or an unset
 * `isFilled` is how a forbidden circle is noticed.
 */
#include "platform/assets/private/AssetLibrary.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets/Yaml.h"
#include "platform/assets/private/TreeBuilder.h"
#include "platform/core/Paths.h"
#include "platform/core/TypeName.h"

namespace Platform {
namespace {

constexpr std::string_view kYaml = ".yaml";

// A static inside a function, so that it exists as soon as the first `AssetImporter` registers,
// even during static initialization.
std::map<std::string, AssetImporter::Import>& Importers() {
    static std::map<std::string, AssetImporter::Import> importers;
    return importers;
}

AssetImporter::Import ImporterFor(const std::string& path) {
    const auto found = Importers().find(std::filesystem::path(path).extension());
    return found == Importers().end() ? nullptr : found->second;
}

std::string FileOf(const std::string& path) {
    return fmt::format("{}/{}{}", Paths::current().assets, path, ImporterFor(path) ? "" : kYaml);
}

// The length before the text keeps values apart that contain brackets or colons themselves: `size:
// 12` is spelt `size:2:12()`. Files and lines are left out, so equal maps in different places
// spell alike, but the order of entries counts.
void Spell(const Data& data, std::string& spelling) {
    spelling += fmt::format("{}:{}:{}(", data.key, data.text.size(), data.text);
    for (const Data& item : data.items) {
        Spell(item, spelling);
    }
    spelling += ')';
}

/// Runs a step of a class's own, and blames the file for what it throws.
template <class Step>
void Blaming(const Data& place, const Step& step) {
    try {
        step();
    } catch (const DataError& error) {
        // A message with `.yaml:` in it already names a file, perhaps a nested one, so it goes on
        // unchanged.
        if (std::string_view(error.what()).find(fmt::format("{}:", kYaml)) != std::string_view::npos) {
            throw;
        }
        place.Fail(error.what());
    } catch (const std::exception& error) {
        place.Fail(error.what());
    }
}

[[noreturn]] void FailCircle(const Data& path) {
    path.Fail(fmt::format("{} closes a circle: an asset cannot `use:` one that refers back to it", path.text));
}

}  // namespace

AssetImporter::AssetImporter(const char* extension, Import import) {
    Importers()[extension] = import;
}

AssetLibrary& AssetLibrary::current() {
    return RunState<AssetLibrary>::Get();
}

std::vector<std::string> AssetLibrary::ListAll() {
    std::vector<std::string> paths;
    const std::filesystem::path folder = Paths::current().assets;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        std::filesystem::path path = file.path().lexically_relative(folder);
        if (file.is_regular_file()) {
            paths.push_back(path.extension() == kYaml ? path.replace_extension() : path);
        }
    }
    std::ranges::sort(paths);
    return paths;
}

std::unique_ptr<Asset> AssetLibrary::Copy(const Asset& original) {
    const Type& type = Type::Of(original);
    void* self = type.Create();
    // `Create` gives an untyped pointer to the `Object`, so the cast must go through `Object`.
    // Owning it at once frees it if copying a field throws.
    std::unique_ptr<Asset> copy(static_cast<Asset*>(static_cast<Object*>(self)));
    CopyFields(type, self, static_cast<const Object*>(&original));
    copy->OnLoaded();
    return copy;
}

void AssetLibrary::FailKind(const Data& asker, const Asset& asset, const std::type_info& wanted) {
    asker.Fail(fmt::format("{} is a {}, not a {}", asset.Path(), ShortName(typeid(asset)), ShortName(wanted)));
}

bool AssetLibrary::Exists(const std::string& path) const {
    std::error_code unreadable;
    return _entries.contains(path) || _documents.contains(path) || _texts.contains(path) ||
           std::filesystem::is_regular_file(FileOf(path), unreadable);
}

void AssetLibrary::Require(const Data& path) const {
    if (!Exists(path.AsText())) {
        path.Fail(fmt::format("there is no asset {}{}", path.text, ImporterFor(path.text) ? "" : kYaml));
    }
}

void AssetLibrary::AddText(const std::string& path, std::string yaml) {
    _texts[path] = std::move(yaml);
    // Both caches drop the path, so the next request starts afresh. An asset loaded earlier goes
    // with its entry unless a `Hold` still shares it.
    _documents.erase(path);
    _entries.erase(path);
}

const Data& AssetLibrary::Document(const Data& path) {
    if (const auto parsed = _documents.find(path.AsText()); parsed != _documents.end()) {
        return parsed->second;
    }
    Require(path);
    std::ostringstream text;
    if (const auto added = _texts.find(path.text); added != _texts.end()) {
        text << added->second;
    } else {
        text << std::ifstream(FileOf(path.text)).rdbuf();
    }
    Data document = ParseYaml(text.str(), fmt::format("{}{}", path.text, kYaml));
    // Fails unless the file is a map. This comes before the caching, so a bad file is not kept.
    document.AsMap();
    return _documents[path.text] = std::move(document);
}

Asset& AssetLibrary::Load(const Data& path) {
    Entry& entry = EntryFor(path);
    entry.staysForTheRun = true;
    return *entry.asset;
}

// Unlike `Load` it leaves `staysForTheRun` alone; the returned pointer is what keeps the template.
std::shared_ptr<Template> AssetLibrary::Hold(const std::string& path) {
    const std::shared_ptr<Asset>& asset = EntryFor(Data::Text(path)).asset;
    if (auto held = std::dynamic_pointer_cast<Template>(asset)) {
        return held;
    }
    FailKind(Data{}, *asset, typeid(Template));
}

void AssetLibrary::ReleaseUnused() {
    // A count of 1 is the library's own share. A template kept from one `Hold` counts 2 and stays.
    std::erase_if(_entries, [](const auto& entry) {
        return !entry.second.staysForTheRun && entry.second.asset.use_count() == 1;
    });
    // Ends the references that `Document` returned, so this must not run in the middle of a load.
    _documents.clear();
}

AssetLibrary::Entry& AssetLibrary::EntryFor(const Data& path) {
    if (const auto loaded = _entries.find(path.AsText()); loaded != _entries.end()) {
        // No asset yet means that its `use:` base is still being loaded and has led back here.
        if (!loaded->second.asset) {
            FailCircle(path);
        }
        return loaded->second;
    }
    Require(path);
    try {
        Entry& entry = _entries[path.text];
        Fill(entry, path);
        entry.isFilled = true;
        return entry;
    } catch (...) {
        // A half-made entry left behind would pass for a loaded asset, or for a circle, at the
        // next request.
        _entries.erase(path.text);
        throw;
    }
}

// The asset is entered before its fields are read, so that two assets may refer to each other.
void AssetLibrary::Fill(Entry& entry, const Data& path) {
    if (const AssetImporter::Import import = ImporterFor(path.text)) {
        Blaming(path, [&] { entry.asset = import(FileOf(path.text)); });
        entry.asset->_path = path.text;
        entry.asset->_isImported = true;
    } else if (const Data& document = Document(path); document.Find("type")) {
        entry.asset = StartDataAsset(document, nullptr);
        entry.asset->_path = path.text;
        FinishDataAsset(*entry.asset, document);
    } else {
        const auto stored = std::make_shared<Template>();
        entry.asset = stored;
        stored->_path = path.text;
        // `_root` is null until this returns, so what is built may refer to this template but not
        // read its root.
        stored->_root = BuildTree(path);
    }
}

std::unique_ptr<Asset> AssetLibrary::StartDataAsset(const Data& map, const std::type_info* declared) {
    if (const Data* base = map.Find("use")) {
        const Asset& original = Load(*base);
        if (!Type::Find(typeid(original))) {
            base->FailExpecting("the path of a data asset");
        }
        // If A has a field naming B, and B has `use: A`, B would copy A with only some of its
        // fields read.
        if (!EntryFor(*base).isFilled) {
            FailCircle(*base);
        }
        // The class comes from the base here, and `type:` is not looked at. `Copy` has run
        // `OnLoaded` once, and `FinishDataAsset` runs it again after the map's own fields.
        return Copy(original);
    }
    const Data* named = map.Find("type");
    const Type* type = named ? Type::Find(named->AsText()) : Type::Find(*declared);
    std::unique_ptr<Object> made(type ? static_cast<Object*>(type->Create()) : nullptr);
    if (!dynamic_cast<Asset*>(made.get())) {
        (named ? *named : map).FailExpecting(named ? "the name of a kind of data asset" : "the path of an asset");
    }
    return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

void AssetLibrary::FinishDataAsset(Asset& asset, const Data& map) {
    for (const Data& entry : map.items) {
        if (entry.key != "type" && entry.key != "use") {
            ReadField(entry, Type::Of(asset), static_cast<Object*>(&asset), {.resolver = this});
        }
    }
    Blaming(map, [&] { asset.OnLoaded(); });
}

Asset& AssetLibrary::LoadInPlace(const Data& map, const std::type_info& declared) {
    // The declared class is part of the key because a map without `type:` is made as that class.
    // The name of the field that the map fills is left out, so `a: {size: 12}` and `b: {size: 12}`
    // of one class share an asset.
    std::string spelling = declared.name();
    for (const Data& entry : map.items) {
        Spell(entry, spelling);
    }
    if (const auto loaded = _inPlace.find(spelling); loaded != _inPlace.end()) {
        return *loaded->second;
    }
    std::unique_ptr<Asset> asset = StartDataAsset(map, &declared);
    FinishDataAsset(*asset, map);
    return *(_inPlace[spelling] = std::move(asset));
}

void AssetLibrary::Resolve(const Data& name, const ValueType& type, void* reference) {
    if (!type.refersToAsset) {
        name.Fail("an asset can refer to other assets only, not to an object in a scene");
    }
    Asset& asset = name.isMap() ? LoadInPlace(name, *type.info) : Load(name);
    if (!type.set(reference, static_cast<Object*>(&asset))) {
        FailKind(name, asset, *type.info);
    }
}

Object& AssetLibrary::ResolveCallTarget(const Data& name, const Type&) {
    name.Fail("an asset's event cannot be wired to an object in a scene");
}

}  // namespace Platform
