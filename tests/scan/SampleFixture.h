/*
 * Shared fixture for the sample-screen tests: it pushes screens onto a stack above a plain root
 * screen, answers the name look-up and drives and reads back saves. Each test starts and ends with
 * an empty current sample list, and teardown also resets the camera. `push` shows the root screen
 * on first use, so tests can later pop back to `stack->viewControllers().first()`. `confirmSave`
 * works through the footer's tap and the save question. `savedParameters` then reads what the last
 * save sent, so tests compare only the form's own fields.
 */
#pragma once

#include "support/ModuleScreenFixture.h"

#include "formkit/ButtonFooter.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/RadioButtonRow.h"
#include "formkit/TextFieldRow.h"
#include "formkit/TextViewRow.h"
#include "formkit/TextViewScanRow.h"
#include "scan/SampleModel.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/ImagePicker.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

// The sample screens on a stack above a plain screen, with the company look-up answered.
class SampleFixture : public test::ModuleScreenFixture {
protected:
    // Base set-up runs first; the look-up answer registered after it stands for every screen
    // pushed in the test, so forms can fill their company name.
    void SetUp() override {
        test::ModuleScreenFixture::SetUp();
        currentSampledata().reset();
        reply(QStringLiteral("/common/getfromName"),
              {{"code", 1}, {"msg", ""}, {"companyname", QStringLiteral("华东制造")}, {"frmname", "样品"}});
    }
    void TearDown() override {
        test::ModuleScreenFixture::TearDown();
        // The camera is reset after the base teardown, so an image set for one test cannot reach
        // the next.
        ui::Camera::resetForTesting();
        currentSampledata().reset();
    }

    template <class T> T* push(T* screen) {
        // Only the first push shows the plain screen; every later push goes onto the same stack.
        // The push is not animated, and the half-second advance lets it settle.
        if (!stack)
            show(new ui::ViewController);
        stack->push(screen, false);
        test::Driver::advance(0.5);
        return screen;
    }

    // Lets replies that have arrived be handled.
    static void settleReplies() {
        // The predicate never holds, so this runs the event loop for the full limit of 100 and
        // then moves the clock one second for any timers the replies started.
        test::spinUntil([] { return false; }, 100);
        test::Driver::advance(1);
    }
    // "确认", then "确定" of "确定保存吗？".
    ::testing::AssertionResult confirmSave(formkit::ButtonFooter& footer) {
        // A failed tap is returned as it is. A tap that passes but raises no save question means
        // validation stopped the save, so the last toast is reported.
        if (auto tapped = tapLater(footer.view()->button); !tapped)
            return tapped;
        if (!ui::Alert::current() || ui::Alert::current()->title() != QStringLiteral("确定保存吗？"))
            return ::testing::AssertionFailure()
                   << "no save question; toast: " << test::Driver::lastToast().toStdString();
        return driver.tapAlertAction(QStringLiteral("确定"));
    }
    bool waitForAlert(const QString& title) {
        return waitUntil([&] { return ui::Alert::current() && ui::Alert::current()->title() == title; });
    }
    // The last save's parameters without those the request layer adds.
    QJsonObject savedParameters() {
        // An empty object when no save was sent, so a comparison with expected parameters fails
        // and does not crash.
        const auto request = server.lastRequest(api(kSampleOperatePath));
        QJsonObject sent;
        if (!request)
            return sent;
        for (const auto& [key, value] : request->form)
            sent.insert(key, value);
        // These keys are removed from every save, so expected objects list only the form's fields.
        for (const char* added : {"mobile", "token", "PhoneAppType", "PhoneDeviceBrand", "PhoneSystemModel",
                                  "PhoneSystemDevice", "PhoneSystemVersion", "verson"})
            sent.remove(QString::fromLatin1(added));
        return sent;
    }
    // Fills every field the forms show and leaves counts and photo empty; tests reset frmnob or
    // plasticbinderid when they need them absent.
    static SampleData sample(const QString& frmnob) {
        SampleData record;
        record.frmnob = frmnob;
        record.itemname = QStringLiteral("铜精矿");
        record.samplinglocation = QStringLiteral("3号料场");
        record.samplingdate = QStringLiteral("2026/12/01 09:30");
        record.samplingoperator = QStringLiteral("王强");
        record.accompanyflow = QStringLiteral("李娜");
        record.plasticbinderid = QStringLiteral("FQ1");
        return record;
    }
    // frmname becomes the title of the success alert, which is why tests wait for an alert with
    // this title.
    static QJsonObject saveReply() {
        return {
            {"code", 1}, {"msg", QStringLiteral("保存成功")}, {"frmname", QStringLiteral("样品取样记录单")}};
    }
};
