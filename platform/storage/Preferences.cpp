/*
 * Loads preferences.json into one map in memory, answers reads from that map, and writes the whole
 * file again after a change. The typed methods of `Preferences` only pick a conversion or wrap a
 * value; `Get` and `Set` do the work on a shared `Store`. Its constructor reads, parses and, if
 * need be, sets aside a damaged file, so all of that comes before the first value is given.
 * Runtime errors from reading or writing the file end in warnings and do not reach the caller.
 */
#include "platform/storage/Preferences.h"

#include <fmt/core.h>

#include <set>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace Platform {
namespace {

struct Store {
    // The fields below are initialised before this body runs, so `path` is ready here and `values`
    // is already an empty map when a return comes early.
    Store() {
        std::optional<std::string> text;
        try {
            text = Files::Read(path, Json::kLargestFile);
        } catch (const std::runtime_error& failure) {  // It names the file.
            isHeld = true;
            Log::Warning("{}; using the defaults, and no preference will be saved this time", failure.what());
            return;
        }
        try {
            if (text) {
                Data read = Json::Parse(*text);
                if (!read.isMap()) {
                    read.FailExpecting("one object");
                }
                values = std::move(read);
            }
        } catch (const DataError& damage) {
            // Such as a consent answer before a stray comma.
            std::optional<Data> leading = Json::LeadingMembers(*text);
            // The count is taken here because the move below empties `leading`.
            const std::string outcome =
                leading ? fmt::format("reading the {} values before the damage", leading->items.size())
                        : std::string("using the defaults");
            values = leading ? std::move(*leading) : Data::Map();
            KeepDamaged(*text, damage.what(), outcome);
        }
    }

    /// Before the file is written over. An empty one holds nothing to keep.
    void KeepDamaged(const std::string& text, const char* damage, const std::string& outcome) {
        if (text.empty()) {
            Log::Warning("{}: is empty; using the defaults", path);
            return;
        }
        try {
            // `Files::KeepDamaged` runs first, as an argument. If it throws, this warning is never
            // logged and the one below takes its place.
            Log::Warning("{}: {}; kept it as {}, and {}", path, damage, Files::KeepDamaged(path, text), outcome);
        } catch (const std::runtime_error& failure) {
            isHeld = true;
            Log::Warning("{}: {}; {}, and no preference will be saved this time, as it could not be kept aside ({})",
                         path, damage, outcome, failure.what());
        }
    }

    std::string path = Paths::current().persistentData + "/preferences.json";
    Data values = Data::Map();
    bool isHeld = false;            ///< The file could not be read or kept aside, so this run leaves it as it is.
    std::set<std::string> misread;  ///< The keys whose value has been found to be of the wrong kind.
};

template <class Value, class Convert>
Value Get(const std::string& key, const Value& fallback, Convert convert) {
    Store& store = RunState<Store>::Get();
    const Data* value = store.values.Find(key);
    try {
        return value ? (value->*convert)() : fallback;
    } catch (const DataError& failure) {
        // `insert` reports true only for a key that is not in the set yet, so repeated reads warn
        // once. `Set` erases the key, so a new value can be warned about again.
        if (store.misread.insert(key).second) {
            Log::Warning("{}: {}; using the default", store.path, failure.what());
        }
        return fallback;
    }
}

void Set(const std::string& key, const Data& value) {
    Store& store = RunState<Store>::Get();
    // Kind and text must both match for the value to count as unchanged; then the file is not
    // written.
    if (const Data* old = store.values.Find(key); old && old->kind == value.kind && old->text == value.text) {
        return;
    }
    // Memory changes before `isHeld` is looked at, so a run that may not write still reads back
    // what it has set.
    store.values.Set(key, value);
    store.misread.erase(key);
    if (store.isHeld) {
        return;
    }
    try {
        // The whole map goes out each time, so a value whose save failed is written along with the
        // next change that succeeds.
        Files::Write(store.path, Json::Write(store.values, Json::Layout::Indented) + '\n');
    } catch (const std::runtime_error& failure) {
        Log::Warning("The preferences were not saved: {}", failure.what());
    }
}

}  // namespace

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback, &Data::AsText);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback, &Data::AsInt);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback, &Data::AsFloat);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, Data::Text(value));
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, Data::Integer(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, Data::Number(value));
}

}  // namespace Platform
