/*
 * Opens the person detail scene from the main storyboard, hands it the values through Qt's
 * meta-object call to its showPerson method, and pushes it with animation onto the caller's
 * navigation stack.
 */
#include "approvers/PersonDetail.h"

#include "core/AppConstants.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"

void showPersonDetail(ui::ViewController* from, const QString& username, const QString& company,
                      const QString& dept, const QString& number) {
    ui::NavigationController* navigation = from ? from->navigationController() : nullptr;
    ui::ViewController* detail = mainStoryboard().instantiate(QStringLiteral("MyInfoViewController"));
    if (!detail)
        return;
    // Each condition must hold in turn: a navigation stack, the expected class, and a successful
    // invoke of showPerson with four QString arguments.
    const bool shown =
        navigation && detail->inherits("MyInfoViewController") &&
        QMetaObject::invokeMethod(detail, "showPerson", Q_ARG(QString, username), Q_ARG(QString, company),
                                  Q_ARG(QString, dept), Q_ARG(QString, number));
    if (!shown) {
        // The scene was never pushed onto a stack, so it is deleted here.
        delete detail;
        return;
    }
    navigation->push(detail, true);
}
