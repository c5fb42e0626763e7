// Turns recipes into WAV files, and prints what it measures of each.

#include <fmt/core.h>

#include <cmath>
#include <span>

#include "platform/assets/Yaml.h"
#include "platform/audio/Wave.h"
#include "platform/fields/FieldData.h"
#include "platform/fields/Fields.h"
#include "platform/storage/Files.h"
#include "tools/sounds/Synthesiser.h"

namespace Sounds {
namespace {

using namespace Platform;

// Synthesis comes before the write, so a recipe that `Synthesise` rejects leaves no new file
// behind.
void MakeClip(const Recipe& recipe, const std::string& folder) {
    Wave wave{.sampleRate = kSampleRate};
    double energy = 0.;
    for (const float sample : Synthesise(recipe)) {
        // A peak above 1 would not fit into 16 bits without the clamp. A sample of 0.7 becomes
        // 22937.
        wave.samples.push_back(static_cast<int16_t>(std::lround(Clamp(sample, -1.f, 1.f) * INT16_MAX)));
        energy += sample * sample;
    }
    Files::Write(fmt::format("{}/{}.wav", folder, recipe.name), wave.Encode());
    // The mean power against full scale, from the samples before clamping: a steady 0.5 has a mean
    // square of 0.25, about -6 dB.
    const double decibels = 10. * std::log10(energy / static_cast<double>(wave.samples.size()));
    fmt::print("{:16} {:6.2f} s {:6.1f} dB\n", recipe.name, wave.seconds(), decibels);
}

void MakeClips(const std::string& recipeFile, const std::string& folder) {
    const Data recipes = ReadYamlFile(recipeFile);
    for (const Data& entry : recipes.AsList()) {
        // Made anew for each entry, so that fields which one leaves out have their defaults and
        // not the values of the entry before.
        Recipe recipe;
        ReadFields(entry, TypeOf<Recipe>(), &recipe);
        try {
            MakeClip(recipe, folder);
        } catch (const std::invalid_argument& failure) {
            entry.Fail(failure.what());
        }
    }
}

}  // namespace
}  // namespace Sounds

int main(int count, char** arguments) {
    // The program's own name counts as one, so 3 means a folder and at least one recipe file.
    if (count < 3) {
        fmt::print(stderr, "Usage: sounds OUTPUT_FOLDER RECIPE_FILE...\n");
        return 2;
    }
    try {
        for (const char* recipeFile : std::span(arguments + 2, arguments + count)) {
            Sounds::MakeClips(recipeFile, arguments[1]);
        }
    } catch (const std::exception& failure) {
        // The first failure ends the run: later recipe files are not read, and clips already
        // written stay.
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
