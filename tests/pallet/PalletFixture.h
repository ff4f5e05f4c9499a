/*
 * Puts the pallet screens on top of the module screen fixture. SetUp registers the plate picker
 * under its storyboard name, gives the camera a fixed picture, and queues the form-name reply each
 * new form asks for; TearDown removes the registration and resets the camera after the base
 * teardown. openForm pushes a form over a plain screen and returns only once the header look-up
 * has been sent and handled, so tests start from a loaded form. takePhoto and tapKey go through
 * the driver as a person would.
 */
#pragma once

#include "support/ModuleScreenFixture.h"

#include "formkit/ButtonFooter.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldRow.h"
#include "pallet/PickNumberViewController.h"
#include "pallet/PlateKeyPad.h"
#include "pallet/ZhanbanShenqingViewController.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/CollectionView.h"
#include "ui/ImagePicker.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

#include <QImage>

// The pallet screens on a stack above a plain screen, with the plate picker registered and a
// stand-in camera picture.
class PalletFixture : public test::ModuleScreenFixture {
protected:
    void SetUp() override {
        test::ModuleScreenFixture::SetUp();
        ui::Storyboard::main().add<PickNumberViewController>(QStringLiteral("PickNumberViewController"));
        // A fixed 80 by 60 picture of one colour stands for whatever the camera would shoot.
        QImage photo(80, 60, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        ui::Camera::setStandInForTesting(photo);
        // Queued for every test, so any form gets a header; a test queues its own reply to change
        // it.
        formName(QStringLiteral("华东制造"), QStringLiteral("栈板管理单"));
    }
    void TearDown() override {
        test::ModuleScreenFixture::TearDown();
        ui::Storyboard::main().remove(QStringLiteral("PickNumberViewController"));
        ui::Camera::resetForTesting();
    }

    // The header look-up's reply: company name and form name, with code 1.
    void formName(const QString& company, const QString& form) {
        reply(QStringLiteral("/common/getfromName"),
              {{"code", 1}, {"msg", ""}, {"companyname", company}, {"frmname", form}});
    }

    // A form pushed above a plain screen, loaded and with its header look-up answered.
    ZhanbanShenqingViewController* openForm(std::optional<ZhanbanData> record = std::nullopt) {
        // A plain screen beneath, so the form has somewhere to go back to when it closes.
        show(new ui::ViewController);
        auto* form = new ZhanbanShenqingViewController;
        // A record turns the form into a detail form showing that record.
        if (record) {
            form->formType = ZhanbanShenqingViewController::FormType::detail;
            form->zhanbandetailmodel = record;
        }
        stack->push(form, false);
        // The half steps around the server wait let the request go out and then let the reply be
        // applied to the rows.
        waitUntil([&] { return server.requestCount(api("/common/getfromName")) > 0; });
        test::Driver::advance(0.5);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(server.waitUntilHandled());
        test::Driver::advance(0.5);
        return form;
    }

    void takePhoto(ZhanbanShenqingViewController* form) {
        ASSERT_TRUE(tapLater(form->imageRow->cell()->rightButton));
        ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("拍照")));
        test::Driver::advance(1);
        // The image picker is presented by the form, not pushed on the stack.
        auto* picker = qobject_cast<ui::ImagePicker*>(form->presentedViewController());
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(driver.tap(picker->shutterButton()));
        test::Driver::advance(1);
    }

    // The key of the picker's key pad with this text, tapped by a finger.
    void tapKey(PickNumberViewController* picker, const QString& key) {
        // An ASSERT inside a helper returns only from the helper, so a failure here lets the
        // calling test go on.
        ASSERT_TRUE(tapPlateKey(driver, picker, key));
    }
};
