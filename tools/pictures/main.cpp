// Draws the pictures of skins, modes and levels from the game's own models and scenes.
//
//     build/release/pictures tools/pictures/lists/Skins.yaml ...
//
// A list has `pictures:`, each with the fields of `PictureOrder`, and may have `common:`, the fields they all start
// from.

#include <fmt/core.h>

#include <filesystem>

#include "platform/assets/Yaml.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/fields/FieldData.h"
#include "platform/fields/Fields.h"
#include "platform/host/OffscreenDisplay.h"
#include "platform/storage/TemporaryFolder.h"
#include "tools/pictures/PictureOrder.h"

using namespace Platform;
using Pictures::PictureOrder;

namespace {

// Reads the whole list before anything is drawn, so a mistake in its last picture stops the first
// one too.
std::vector<PictureOrder> ReadList(const std::string& file) {
    const Data list = ReadYamlFile(file);
    const Data* pictures = list.Find("pictures");
    if (!pictures) {
        list.Fail("a list needs pictures:");
    }
    // Starts with the defaults of the struct, so a field has three layers: default, common, then
    // the picture's own.
    PictureOrder common;
    if (const Data* fields = list.Find("common")) {
        ReadFields(*fields, TypeOf<PictureOrder>(), &common);
    }
    std::vector<PictureOrder> orders;
    for (const Data& fields : pictures->AsList()) {
        // Each order begins as a copy of `common`, and only the fields that its entry names are
        // overwritten. With a common size and an entry that gives just a file, the size stays.
        ReadFields(fields, TypeOf<PictureOrder>(), &orders.emplace_back(common));
    }
    return orders;
}

// Every order gets its own engine, save folder, seed and clock start, so a picture does not depend
// on those drawn before it.
void Fulfil(const PictureOrder& order, OffscreenDisplay& display) {
    const std::filesystem::path assets = SOURCE_DIR "/assets";
    const TemporaryFolder saves;
    Engine engine({.assets = assets, .persistentData = saves.path(), .seed = 1, .virtualClock = 0});
    // Joining with an absolute path yields that path alone, which is how a full path gets out of
    // assets/.
    const std::filesystem::path file = assets / order.file;
    std::filesystem::create_directories(file.parent_path());
    order.Draw(engine, display).SavePng(file);
    fmt::print("{}\n", order.file);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2) {
            throw std::runtime_error("name one or more lists, such as tools/pictures/lists/Skins.yaml");
        }
        // One display serves all orders, while engines come and go.
        OffscreenDisplay display;
        for (int index = 1; index < argc; ++index) {
            // Lists are read one at a time: if the second is broken, the pictures of the first are
            // already saved.
            for (const PictureOrder& order : ReadList(argv[index])) {
                Fulfil(order, display);
            }
        }
        // An error that was only logged still fails the run, although the pictures have been
        // written.
        return Log::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pictures: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
