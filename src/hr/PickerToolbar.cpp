/*
 * Builds the toolbar above a picker: a cancel button at the left edge and a bold Done at the
 * right, each running the callback it was given.
 */
#include "hr/PickerToolbar.h"

#include "ui/Button.h"
#include "ui/Keyboard.h"
#include "ui/Style.h"

#include <QHBoxLayout>

PickerToolbar::PickerToolbar(std::function<void()> cancel, std::function<void()> done, QWidget* parent)
    : QWidget(parent) {
    // Without this attribute a plain QWidget subclass does not paint its style-sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("PickerToolbar { background: rgb(247, 247, 247); }"));
    setFixedHeight(barHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    const auto makeButton = [this](const QString& title, bool bold, std::function<void()> action) {
        auto* button = new ui::Button(this);
        button->setTitle(title);
        button->setTitleColor(ui::Style::systemBlue());
        button->setFont(bold ? ui::Style::boldSystemFont(17) : ui::Style::systemFont(17));
        button->setRepeatTapGuardExempt(true);
        button->addAction(this, title, std::move(action));
        return button;
    };
    cancel_ = makeButton(QStringLiteral("取消"), false, std::move(cancel));
    done_ = makeButton(QStringLiteral("完成"), true, std::move(done));
    // Done carries the object name that ui::Keyboard defines for an accessory's Done button.
    done_->setObjectName(ui::Keyboard::accessoryDoneName);
    layout->addWidget(cancel_);
    // The stretch pushes the two buttons to opposite ends.
    layout->addStretch();
    layout->addWidget(done_);
}
