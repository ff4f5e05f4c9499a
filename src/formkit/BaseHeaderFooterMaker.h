#pragma once

#include "formkit/Formable.h"
#include "formkit/ViewMaker.h"

namespace formkit {

// The base of the typed header and footer makers.
class BaseHeaderFooterMaker : public ViewMaker, public ConfigurableForm {
public:
    using ViewMaker::ViewMaker;
};

// Binds a header/footer maker to its view class (for example `ButtonFooter`, a button maker with
// a `ButtonFooterView`) and gives the view typed.
template <class Maker, class View> class FormHeaderFooter : public Maker {
    static_assert(std::is_base_of_v<typename Maker::ViewProtocol, View>,
                  "the view does not offer the accessors its maker needs");

public:
    FormHeaderFooter() : Maker([] { return new View; }) { this->didInitialize(); }

    View* view() { return static_cast<View*>(this->viewInstance()); }
    // Runs the closure at once with the view, made when needed.
    FormHeaderFooter& configure(const std::function<void(View*)>& closure) {
        closure(view());
        return *this;
    }
};

} // namespace formkit
