/*
 * Binds one item to the parts of a row's template, then reads its callbacks again in every frame.
 * Which callbacks are set decides which parts are touched, so a template needs just the parts for
 * its kind.
 */
#include "platform/debug/DebugRow.h"

#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Platform {

const Registration<DebugRow> kRegistration;

void DebugRow::Describe(Fields<DebugRow>& fields) {
    fields.Add("_title", &DebugRow::_title);
    fields.Add("_value", &DebugRow::_value);
    fields.Add("_on", &DebugRow::_on);
    fields.Add("_off", &DebugRow::_off);
}

void DebugRow::Show(DebugItem item) {
    _item = std::move(item);
    if (_title) {
        _title->SetText(_item.title);
    }
    if (_item.onClick) {
        GetComponent<Button>()->onClick().Add(this, _item.onClick);
    }
    // Fills the row now, so that it does not wait for its next frame step.
    Refresh();
}

void DebugRow::Refresh() {
    if (_item.read) {
        _value->SetText(_item.read());
    }
    if (_item.isOn) {
        _on->SetActive(_item.isOn());
        _off->SetActive(!_item.isOn());
    }
}

}  // namespace Platform
