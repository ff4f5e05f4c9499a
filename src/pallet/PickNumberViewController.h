#pragma once

#include "ui/CollectionView.h"
#include "ui/ViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace ui {
class Button;
class Label;
class TextField;
} // namespace ui

// The plate-number picker: eight boxes of one character each, typed on a key pad of its own (the
// province keys for the first box, letters and digits for the others). A plate of the right form
// is posted as "PlateNumberSelected" (sender: this picker) and the picker closes.
class PickNumberViewController : public ui::ViewController,
                                 public ui::CollectionViewDataSource,
                                 public ui::CollectionViewDelegate {
    Q_OBJECT
public:
    inline static const QString notificationName = QStringLiteral("PlateNumberSelected");
    static constexpr int boxCount = 8;
    static constexpr int firstTag = 100;

    explicit PickNumberViewController(QWidget* parent = nullptr);

    QPointer<ui::TextField> textField1, textField2, textField3, textField4, textField5, textField6,
        textField7, textField8;
    QPointer<ui::Button> buttonHideAddButton;
    QPointer<ui::Button> buttonSubmitNumber;
    QPointer<ui::TextField> carNumTextField;
    QString initialPlateNumber;
    bool isProvince = true;
    int index = 0;
    ui::CollectionView* inputView = nullptr;
    QList<QStringList> provinceArray;
    QList<QStringList> numberLetterArray;
    QList<ui::TextField*> textFieldArray;

    static bool isValidPlate(const QString& plate);
    // The joined texts of the eight boxes.
    QString plateNumber() const;

    static void settextFieldBorder(ui::TextField* box, const QColor& color);
    int forinArr(int start, const QList<ui::TextField*>& array);
    void hideAddButton();
    void submitNumber();

    // Key pad.
    int numberOfSections(ui::CollectionView&) override;
    int numberOfItems(ui::CollectionView&, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
    void didSelectItem(ui::CollectionView&, const ui::IndexPath& indexPath) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView&, const ui::IndexPath& indexPath) override;
    std::optional<QMarginsF> insetForSection(ui::CollectionView&, int section) override;
    std::optional<double> lineSpacingForSection(ui::CollectionView&, int) override { return 3; }
    std::optional<double> interitemSpacingForSection(ui::CollectionView&, int) override { return 3; }

protected:
    void viewDidLoad() override;
    void viewWillDisappear() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QList<QStringList>& keys() const { return isProvince ? provinceArray : numberLetterArray; }
    void makeBoxes();
    void fillInitialPlate();
    void boxBeganEditing(int boxIndex);
    bool boxShouldChange(const QString& replacement);
    void layoutViews();
    int keyPadHeight() const;
    void sizeKeyPad();

    ui::Label* promptLabel_ = nullptr;
};
