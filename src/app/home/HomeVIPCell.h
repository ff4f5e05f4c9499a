#pragma once

#include "info/NoticeModel.h"
#include "ui/TableViewCell.h"

#include <optional>

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One line of a home list: a bullet and the entry's title.
class HomeVIPCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit HomeVIPCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    ui::ImageView* subimage() const { return subimage_; }
    ui::Label* subLabel() const { return subLabel_; }

    // Each shows its record's title (`subject`, or `project`); none shows empty text.
    void setCategoryContentsModel(const std::optional<Gongao>& model);
    void setGsgonggaoContentsModel(const std::optional<GsGongao>& model);
    void setQuestionContentsModel(const std::optional<Question>& model);
    // The bullet's image name; none shows no bullet.
    void setImgStr(const std::optional<QString>& name);

protected:
    virtual void setup();
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::ImageView* subimage_;
    ui::Label* subLabel_;
    std::optional<Gongao> categoryContentsModel_;
    std::optional<GsGongao> gsgonggaoContentsModel_;
    std::optional<Question> questionContentsModel_;
    std::optional<QString> imgStr_;
};
