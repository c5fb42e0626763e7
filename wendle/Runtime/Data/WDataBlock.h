#pragma once

#include <memory>
#include <vector>

#include "platform/core/RunState.h"
#include "wendle/Runtime/Components/AppEventHub.h"
#include "wendle/Runtime/Data/WDataBlockHelper.h"
#include "wendle/Runtime/Data/WDataHelper.h"

namespace Wendle {

/// The base of a class `T` whose one instance is loaded on first use and saved when the application pauses or quits.
/// What is saved is what `T::Describe` adds, in a file named after the class.
///
/// A field that the file lacks keeps its constructed value. An override of `Init` calls this one, then fills in
/// whatever is still missing.
template <class T>
class WDataBlock : public Platform::Object {
public:
    static T* instance() {
        State& state = Platform::RunState<State>::Get();
        if (!state.current) {
            std::unique_ptr<T> loaded = WDataHelper::LoadFromDevice<T>(FileName());
            state.current = state.blocks.emplace_back(loaded ? std::move(loaded) : std::make_unique<T>()).get();
            static_cast<WDataBlock*>(state.current)->Init();
        }
        return state.current;
    }

    static void Save() { WDataHelper::SaveToDevice(*instance(), FileName()); }

    /// The next use, pause or quit starts again from the defaults.
    static void Delete() {
        WDataBlockHelper_EventDelete();
        WDataHelper::DeleteInDevice(FileName());
    }

    virtual void Init() {
        // There is no hub once the application is quitting.
        if (const auto hub = AppEventHub::instance()) {
            hub->eventApplicationPause.Add(&AppEventHub_ApplicationOnPause);
            hub->eventApplicationQuit.Add(&AppEventHub_ApplicationOnQuit);
        }
        WDataBlockHelper::eventDelete().Add(&WDataBlockHelper_EventDelete);
    }

private:
    struct State {
        T* current = nullptr;
        std::vector<std::unique_ptr<T>> blocks;  ///< Forgotten ones too: their values may still be held elsewhere.
    };

    static std::string FileName() { return Platform::TypeOf<T>().qualifiedName(); }

    static void AppEventHub_ApplicationOnPause(bool paused) {
        if (paused) {
            Save();
        }
    }

    static void AppEventHub_ApplicationOnQuit() { Save(); }
    static void WDataBlockHelper_EventDelete() { Platform::RunState<State>::Get().current = nullptr; }
};

}  // namespace Wendle
