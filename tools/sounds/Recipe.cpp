/*
 * Lists the fields of a voice and of a recipe by name, so that `ReadFields` can fill both from the
 * entries of a recipe file.
 */
#include "tools/sounds/Recipe.h"

#include "platform/fields/Fields.h"

namespace Sounds {

// A member of `Voice` needs a line here before data can set it; a field that an entry leaves out
// keeps its default.
void Voice::Describe(Platform::Fields<Voice>& fields) {
    fields.Add("timbre", &Voice::timbre);
    fields.Add("notes", &Voice::notes);
    fields.Add("step", &Voice::step);
    fields.Add("at", &Voice::at);
    fields.Add("times", &Voice::times);
    fields.Add("gain", &Voice::gain);
    fields.Add("attack", &Voice::attack);
    fields.Add("decay", &Voice::decay);
    fields.Add("release", &Voice::release);
    fields.Add("glide", &Voice::glide);
    fields.Add("vibrato", &Voice::vibrato);
    fields.Add("lowPass", &Voice::lowPass);
    fields.Add("highPass", &Voice::highPass);
    fields.Add("sweep", &Voice::sweep);
}

void Recipe::Describe(Platform::Fields<Recipe>& fields) {
    fields.Add("name", &Recipe::name);
    fields.Add("voices", &Recipe::voices);
    fields.Add("peak", &Recipe::peak);
    fields.Add("room", &Recipe::room);
    fields.Add("loop", &Recipe::loop);
}

}  // namespace Sounds
