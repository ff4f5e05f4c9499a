/*
 * Builds a section header or footer view lazily through the factory and reuses it afterwards. On
 * that first build it runs viewCreated and then the setup closure. update builds the view if
 * needed and lets a FormableHeaderFooter view refresh from the maker.
 */
#include "formkit/ViewMaker.h"

#include "formkit/Formable.h"

namespace formkit {

ViewMaker::ViewMaker(ViewFactory viewType) : viewType_(std::move(viewType)) {}

ViewMaker::~ViewMaker() {
    // The guarded pointer turns null if the view was destroyed elsewhere, so this delete then does
    // nothing.
    delete view_.data();
}

QWidget* ViewMaker::viewInstance() {
    if (view_)
        return view_;
    view_ = viewType_();
    viewCreated(view_);
    if (setup_)
        setup_(view_);
    return view_;
}

ViewMaker& ViewMaker::viewSetup(SetupClosure closure) {
    setup_ = std::move(closure);
    return *this;
}

ViewMaker& ViewMaker::dynamicViewHeight(HeightClosure closure) {
    dynamicHeight_ = std::move(closure);
    return *this;
}

double ViewMaker::heightFor(ui::TableView* table, int section) {
    if (dynamicHeight_)
        viewHeight = dynamicHeight_(table, section);
    return viewHeight;
}

void ViewMaker::update() {
    if (auto* formable = dynamic_cast<FormableHeaderFooter*>(viewInstance()))
        formable->refresh(*this);
}

} // namespace formkit
