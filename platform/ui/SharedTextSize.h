#pragma once

#include <string>
#include <vector>

#include "platform/render/TextLayout.h"
#include "platform/scene/Component.h"

namespace Platform {

class Label;

/// Gives the labels of one name below it one size: the largest at which each of them fits its box. A row of tiles
/// that narrows then keeps matching titles, where each would otherwise shrink only as far as its own text needs.
///
///     name: Catalogue
///     GridLayout: {_columns: 4}
///     SharedTextSize: {_labelName: Title}
///
/// It sets the size after each frame, so a label made during one is matched before it is first drawn.
class SharedTextSize final : public Component {
public:
    static void Describe(Fields<SharedTextSize>& fields);

private:
    void OnLateFrame() override;
    void FindMembers();

    std::string _labelName;
    std::vector<Ref<Label>> _members;
    std::vector<TextLayout> _measures;  ///< One for each member, which keeps its text laid out until that changes.
    uint64_t _hierarchyVersion = 0;
};

}  // namespace Platform
