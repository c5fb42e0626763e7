/*
 * Puts the consent form on screen from its template and hands the player's choice to the handler
 * given to `Open`, after which the form is gone.
 */
#include "platform/services/offline/ConsentForm.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"

namespace Platform {

const Registration<ConsentForm> kRegistration;

void ConsentForm::Describe(Fields<ConsentForm>& fields) {
    fields.Method("Answer", &ConsentForm::Answer);
}

void ConsentForm::Open(std::function<void(bool)> onAnswer) {
    const Ref<ConsentForm> form = Instantiate<ConsentForm>(Assets::Load<Template>("Services/ConsentForm"));
    form->sceneObject()->KeepAcrossScenes();
    form->_onAnswer = std::move(onAnswer);
}

void ConsentForm::Answer(bool isAllowed) {
    // The handler is a member, so it is called before the form that holds it is destroyed.
    _onAnswer(isAllowed);
    DestroyImmediate(sceneObject());  // At once, so that a second finger cannot answer too.
}

}  // namespace Platform
