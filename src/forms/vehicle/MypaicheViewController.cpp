/*
 * Configures the vehicle dispatch list with key "4" with MypaicheViewCell cards, which have
 * neither a next-signer line nor a void button.
 */
#include "forms/vehicle/MypaicheViewController.h"

#include "forms/vehicle/MypaicheViewCell.h"

namespace {

StateListViewController::Config mypaicheViewControllerConfig() {
    auto config = paichelists::config(
        QStringLiteral("4"), QStringLiteral("MypaicheViewCell"), [] { return new MypaicheViewCell; }, 92);
    return config;
}

} // namespace

MypaicheViewController::MypaicheViewController(QWidget* parent)
    : PaicheStateList(mypaicheViewControllerConfig(), &paichelists::showRecord, &paichelists::openRecord,
                      parent) {}
