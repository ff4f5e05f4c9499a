#pragma once

#include "approvers/ChangyongBook.h"
#include "approvers/Person.h"
#include "ui/TableViewCell.h"

#include <optional>

namespace ui {
class ImageView;
class Label;
} // namespace ui

// The person row of every picker and frequently used list: the name over the job number on the
// left, the company over the department towards the right, and the pick mark beside the
// disclosure indicator. Screens set the row height (70) and the mark image.
class AddressTableViewCell : public ui::TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("AddressTableViewCell");
    static inline const QString selectedImage = QStringLiteral("danxuan-xuanzhong-2.png");
    static inline const QString unselectedImage = QStringLiteral("danxuan-weixuan-4.png");

    explicit AddressTableViewCell(QWidget* parent = nullptr);

    ui::Label* username = nullptr;
    ui::Label* company = nullptr;
    ui::Label* jobnumber = nullptr;
    ui::Label* dept = nullptr;
    ui::ImageView* imageView1 = nullptr;

    // Showing a person: no value keeps what the labels show; a person without a name clears all
    // four labels; otherwise each label shows its field (a missing one as empty text).
    void setAddressContentsModel(const std::optional<Person>& person);
    void setChangyongContentsModel(const std::optional<ChangyongBook>& person);
    const std::optional<Person>& addressContentsModel() const { return addressContentsModel_; }
    const std::optional<ChangyongBook>& changyongContentsModel() const { return changyongContentsModel_; }

    // The mark image name the screen chose; sets `imageView1` too. An empty name shows no mark.
    void setMark(const QString& imageName);
    QString addressimageModel;
    QString changyongimageModel;

protected:
    virtual void setupUI();
    void resizeEvent(QResizeEvent* event) override;

private:
    void show(const std::optional<QString>& name, const std::optional<QString>& number,
              const std::optional<QString>& companyName, const std::optional<QString>& deptName);

    std::optional<Person> addressContentsModel_;
    std::optional<ChangyongBook> changyongContentsModel_;
};
