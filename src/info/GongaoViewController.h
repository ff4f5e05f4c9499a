#pragma once

#include "info/NoticeListViewController.h"
#include "info/NoticeModel.h"

// The announcements: `flag` 1 the headquarters ones, 2 those of the user's company; `titles` is the
// screen's title. The opener sets both before the view loads.
class GongaoViewController : public NoticeListViewController {
    Q_OBJECT
public:
    explicit GongaoViewController(QWidget* parent = nullptr);

    QString titles = QStringLiteral("公告");
    int flag = 0;

    const QList<Gongao>& gongao() const { return gongao_; }
    const QList<GsGongao>& gsgongao() const { return gsgongao_; }

    int numberOfRows(ui::TableView&, int) override;

protected:
    QString screenTitle() const override { return titles; }
    bool sendRequest(ui::HttpSequence& sequence) override;
    Entry entryAt(int row) const override;
    QString addressAt(int row) const override;

private:
    void loadCompanyNotices(quint64 token, ui::HttpSequence& sequence);

    QList<Gongao> gongao_;
    QList<GsGongao> gsgongao_;
};
