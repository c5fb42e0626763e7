/*
 * Registers the settings asset and describes its one field, which is stored under its own name.
 */
#include "wendle/Runtime/Core/WFactory.h"

#include "platform/fields/Fields.h"

namespace Wendle {

using namespace Platform;

const Registration<WFactory> kRegistration;

void WFactory::Describe(Fields<WFactory>& fields) {
    fields.Add("_sceneLoaderTemplate", &WFactory::_sceneLoaderTemplate);
}

}  // namespace Wendle
