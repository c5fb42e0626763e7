/*
 * Registers the material type and binds each field name to a member inherited from Surface; a name
 * changed here no longer matches the material files that use it.
 */
#include "platform/render/Material.h"

#include "platform/fields/Fields.h"

namespace Platform {

const Registration<Material> kRegistration;

void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::color);
    fields.Add("pattern", &Material::pattern);
    fields.Add("patternColor", &Material::patternColor);
    fields.Add("patternSize", &Material::patternSize);
    fields.Add("scroll", &Material::scroll);
    fields.Add("glow", &Material::glow);
    fields.Add("patternGlow", &Material::patternGlow);
    fields.Add("gloss", &Material::gloss);
}

}  // namespace Platform
