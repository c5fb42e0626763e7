/*
 * Lays out the text of each member that shows some, takes the smallest size found and gives it to
 * all members as their upper limit. The members are searched for again only when the world's
 * hierarchy version has moved on.
 */
#include "platform/ui/SharedTextSize.h"

#include <algorithm>
#include <limits>

#include "platform/fields/Fields.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

const Registration<SharedTextSize> kRegistration;

}  // namespace

void SharedTextSize::Describe(Fields<SharedTextSize>& fields) {
    fields.Add("_labelName", &SharedTextSize::_labelName);
}

void SharedTextSize::OnLateFrame() {
    if (_hierarchyVersion != World::hierarchyVersion()) {
        FindMembers();
    }
    // Stays this large when no member has text to show, which leaves them in effect without a
    // limit.
    float shared = std::numeric_limits<float>::max();
    for (size_t index = 0; index < _members.size(); ++index) {
        const Ref<Label>& label = _members[index];
        if (label && label->isActiveAndEnabled() && !label->text().empty()) {
            _measures[index].Set(label->text(), label->format(), label->uiRect()->size());
            shared = std::min(shared, _measures[index].size());
        }
    }
    for (const Ref<Label>& label : _members) {
        if (label) {
            label->SetLargestSize(shared);
        }
    }
}

void SharedTextSize::FindMembers() {
    _hierarchyVersion = World::hierarchyVersion();
    _members.clear();
    for (const Ref<Label>& label : GetComponentsInChildren<Label>(Search::All)) {
        if (label->sceneObject()->name() == _labelName) {
            _members.push_back(label);
        }
    }
    // A member and its measure share an index, so both lists must have the same length.
    _measures.resize(_members.size());
}

}  // namespace Platform
