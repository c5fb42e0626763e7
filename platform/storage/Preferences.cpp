#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace Platform {
namespace {

struct Store {
    Store() {
        Json::ReadOptional(path, [this](const Data& map) { values = map; });
    }

    std::string path = Paths::current().persistentData + "/preferences.json";
    Data values = Data::Map();
};

template <class Value, class Convert>
Value Get(const std::string& key, const Value& fallback, Convert convert) {
    try {
        const Data* value = RunState<Store>::Get().values.Find(key);
        return value ? (value->*convert)() : fallback;
    } catch (const DataError&) {
        return fallback;
    }
}

void Set(const std::string& key, const Data& value) {
    Store& store = RunState<Store>::Get();
    if (const Data* old = store.values.Find(key); old && old->kind == value.kind && old->text == value.text) {
        return;
    }
    store.values.Set(key, value);
    try {
        Files::Write(store.path, Json::Write(store.values, Json::Layout::Indented) + '\n');
    } catch (const std::system_error& failure) {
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
