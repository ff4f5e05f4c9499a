#pragma once

#include "ui/TableViewCell.h"

#include <QPointer>

#include <optional>

namespace ui {
class Button;
class Label;
} // namespace ui

// The card every workflow state list shows per form: a first line with a caption and the state on
// the right, a second line with the form number on the right, a third line, and optionally a
// next-signer line and the "作废" button of the returned lists. Cards with an extra line carry
// it third (`address`), with the form number moved onto it. The member names are the same in
// every workflow, whatever each label shows there; each workflow's cell fills them from its record.
class WorkflowListCell : public ui::TableViewCell {
    Q_OBJECT
public:
    struct Lines {
        bool nextSigner = false; // the fourth line (the in-signing lists)
        bool voidButton = false; // "作废" at the bottom right (the returned lists)
        bool extraLine = false;  // `address` as the third line, the form number at its right
    };
    // The initial texts, shown until the first record: name, reasons, qingjiatime, formno.
    struct Captions {
        QString name;
        QString reasons;
        QString qingjiatime;
        QString formno;
    };

    WorkflowListCell(const Lines& lines, const Captions& captions, const QString& reuseIdentifier,
                     QWidget* parent = nullptr);

    QPointer<ui::Label> name;
    QPointer<ui::Label> states;
    QPointer<ui::Label> reasons;
    QPointer<ui::Label> qingjiatime;
    QPointer<ui::Label> formno;
    QPointer<ui::Label> address;      // null without the extra line
    QPointer<ui::Label> nextsigner;   // null without the next-signer line
    QPointer<ui::Button> bohuibutton; // null without the void button
    QPointer<QWidget> view1;

    // Every label the cell shows, in declaration order.
    QList<ui::Label*> shownLabels() const;
    // A record without its key person blanks every label.
    void blankAll();
    // The next-signer line: "下一签办: " and the signer, or nothing at all without one.
    void showNextSigner(const std::optional<QString>& signer);
    // Places the views again; the state and form number follow their texts.
    void layoutViews();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
