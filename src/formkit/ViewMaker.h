#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <limits>

namespace ui {
class TableView;
}

namespace formkit {

// The least positive normal double: a header or footer of this height takes no visible room.
inline constexpr double collapsedHeight = std::numeric_limits<double>::min();

// The maker of one section header or footer: it makes its view once, on first use, keeps it, and
// answers the height the table asks for.
class ViewMaker : public QObject {
    Q_OBJECT
public:
    using ViewFactory = std::function<QWidget*()>;
    using SetupClosure = std::function<void(QWidget*)>;
    using HeightClosure = std::function<double(ui::TableView*, int section)>;

    explicit ViewMaker(ViewFactory viewType);
    ~ViewMaker() override;

    double viewHeight = collapsedHeight;

    QWidget* viewInstance();
    bool hasView() const { return view_ != nullptr; }

    ViewMaker& viewSetup(SetupClosure closure);
    ViewMaker& dynamicViewHeight(HeightClosure closure);
    const HeightClosure& dynamicViewHeightClosure() const { return dynamicHeight_; }

    // The height for the table: the dynamic closure's answer (kept in `viewHeight`) when there is one.
    double heightFor(ui::TableView* table, int section);

    virtual void didInitialize() {}
    virtual void viewCreated(QWidget*) {}
    // Makes the view when needed and lets a kit view refresh itself from this maker.
    virtual void update();

private:
    ViewFactory viewType_;
    QPointer<QWidget> view_;
    SetupClosure setup_;
    HeightClosure dynamicHeight_;
};

} // namespace formkit
