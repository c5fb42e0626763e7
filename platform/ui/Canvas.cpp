/*
 * Registers the canvas's fields and marks the current UI tree as unsorted each time a canvas is
 * enabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/fields/Fields.h"
#include "platform/ui/private/UiTree.h"

namespace Platform {
namespace {

const Registration<Canvas> kRegistration;

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("_layer", &Canvas::_layer);
}

void Canvas::OnEnable() {
    UiTree::current().MarkUnsorted();
}

}  // namespace Platform
