#pragma once

namespace formkit {

class RowMaker;
class ViewMaker;

// Marker interfaces of the kit's makers; they carry no operations.
struct SelectableForm {};
struct UpdatableForm {};
struct ConfigurableForm {};
struct Formable : SelectableForm, UpdatableForm, ConfigurableForm {};

// A cell that refreshes itself from its row maker at every update of the row.
class FormableRow {
public:
    virtual ~FormableRow() = default;
    virtual void refresh(RowMaker& rowMaker) = 0;
};

// A header or footer view that refreshes itself from its view maker.
class FormableHeaderFooter {
public:
    virtual ~FormableHeaderFooter() = default;
    virtual void refresh(ViewMaker& viewMaker) = 0;
};

} // namespace formkit
