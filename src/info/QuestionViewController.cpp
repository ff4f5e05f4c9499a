/*
 * Lists the questionnaires on the shared notice-list screen and adds a scan button that opens the
 * general QR scanner with its own animation image. sendRequest fetches the list, and the reply is
 * stored in questions_ only when it answers the latest request in the sequence. entryAt and
 * addressAt then read rows from questions_. entryAt gives the project and apply date for display,
 * and addressAt gives url1 with the user's values added.
 */
#include "info/QuestionViewController.h"

#include "core/AppConstants.h"
#include "core/UrlHelpers.h"
#include "ui/BarButtonItem.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/QrScannerViewController.h"
#include "ui/Storyboard.h"

QuestionViewController::QuestionViewController(QWidget* parent) : NoticeListViewController(parent) {}

void QuestionViewController::viewDidLoad() {
    navigationItem()->setRightItem(
        ui::BarButtonItem::image(QIcon(ui::ImageView::imageNamed(QStringLiteral("scan/device_scan"))),
                                 [this] { generalScanStyle(); }));
    NoticeListViewController::viewDidLoad();
}

QString QuestionViewController::questionnaireAddress(const Question& question) {
    return addressWithUserValues(question.url1);
}

void QuestionViewController::generalScanStyle() {
    ui::NavigationController* stack = navigationController();
    // Without a navigation stack there is nowhere to push the scanner, so the button does nothing.
    if (!stack)
        return;
    // The scanner belongs to the scanning module, which registers it under this identifier.
    ui::ViewController* screen = mainStoryboard().instantiate(QStringLiteral("GeneralScanViewController"));
    // The style is set only when the registered screen is a QR scanner, and any other screen is
    // pushed unstyled. A null screen is not pushed at all.
    if (auto* scanner = qobject_cast<ui::QrScannerViewController*>(screen)) {
        ui::ScanStyle style;
        style.animationImage = QStringLiteral("scan/qrcode_scan_light_green");
        scanner->setStyle(style);
    }
    if (screen)
        stack->push(screen, true);
}

bool QuestionViewController::sendRequest(ui::HttpSequence& sequence) {
    // Each request takes a new token. A reply whose token is no longer the latest is dropped,
    // success or failure, so an older list can never overwrite a newer one.
    const quint64 token = sequence.next();
    fetchQuestionList(
        notices::questionnaireDatabase, notices::questionnaireView, notices::questionnaireServer(),
        [this, token, &sequence](const QList<Question>& list) {
            if (!sequence.isLatest(token))
                return;
            questions_ = list;
            listArrived();
        },
        [this, token, &sequence](qint64 code, const QString& message) {
            if (sequence.isLatest(token))
                listFailed(code, message);
        },
        this);
    return true;
}

NoticeListViewController::Entry QuestionViewController::entryAt(int row) const {
    // QList::value gives a default Question for an out-of-range row, so the entry and address come
    // out empty instead of reading past the list.
    const Question question = questions_.value(row);
    return {question.project, question.applydate};
}

QString QuestionViewController::addressAt(int row) const {
    return questionnaireAddress(questions_.value(row));
}
