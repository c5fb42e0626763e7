#pragma once

#include <memory>
#include <string>

#include "nollex/AntiCheatPref.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/fields/FieldData.h"
#include "platform/fields/Fields.h"
#include "platform/storage/Json.h"

namespace Nollex {

/// Says under which key a `DataBase` is stored: `static constexpr DataAttribute kAttribute{"wallet"};`.
struct DataAttribute {
    const char* pref;
};

/// The base of a described class `T` whose one instance is kept in the enciphered preferences, as JSON.
template <class T>
class DataBase {
public:
    virtual ~DataBase() = default;

    /// Null before `Init`, which also replaces it.
    static T* INSTANCE() { return instance().get(); }

    /// Loads what is stored. With nothing stored, or something unreadable, the instance has its defaults.
    static void Init() {
        instance() = Read(AntiCheatPref::GetString(Pref()));
        if (DataBase* loaded = INSTANCE()) {
            loaded->InitData();
        }
    }

    static void Save() {
        using namespace Platform;
        if (INSTANCE()) {
            AntiCheatPref::SetString(Pref(), Json::Write(WriteFields(TypeOf<T>(), SelfOf(INSTANCE()))));
        }
    }

    static std::string Pref() {
        if constexpr (requires { T::kAttribute.pref; }) {
            return T::kAttribute.pref;
        } else {
            Platform::Log::Info("Cannot find atrtribute: {}", Platform::TypeOf<T>().qualifiedName());
            return "";
        }
    }

protected:
    /// Runs after each `Init`.
    virtual void InitData() {}

private:
    static std::unique_ptr<T>& instance() { return Platform::RunState<std::unique_ptr<T>, DataBase>::Get(); }

    static std::unique_ptr<T> Read(const std::string& json) {
        using namespace Platform;
        try {
            const Data data = Json::Parse(json);
            if (data.isNull()) {
                return nullptr;
            }
            auto stored = std::make_unique<T>();
            ReadFields(data, TypeOf<T>(), SelfOf(stored.get()), {.skipsUnknown = true});
            return stored;
        } catch (const DataError&) {
            return std::make_unique<T>();
        }
    }
};

}  // namespace Nollex
