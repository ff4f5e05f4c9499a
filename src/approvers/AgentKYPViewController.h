#pragma once

#include "approvers/AddressListViewController.h"
#include "approvers/PickerDelegates.h"

#include <memory>

namespace ui {
class RecordCache;
}

// "通讯录" as the agent picker of the Notes delegate settings: the staff list of
// "/main/allHREmployee", kept in the record cache "AgentKYPCache" under "addressBook" (per server)
// and shown from there without asking the server until the user confirms an update. "选择" hands
// the picked names, joined with ",", back with `typeflag`; nothing is stored.
class AgentKYPViewController : public AddressListViewController {
    Q_OBJECT
public:
    explicit AgentKYPViewController(QWidget* parent = nullptr);
    ~AgentKYPViewController() override;

    static inline const QString cacheName = QStringLiteral("AgentKYPCache");
    static inline const QString cacheKey = QStringLiteral("addressBook");

    // Which delegate setting the names are for ("1", "2", "3"); handed back unchanged.
    std::optional<QString> typeflag;
    myAgentKYPDelegate* delegate = nullptr;

    // The kept copy; none when it could not be made.
    ui::RecordCache* cache() const { return cache_.get(); }

protected:
    bool showsPickButton() const override { return true; }
    void rightBarButtonClick() override;
    void loadAddressBook() override;

private:
    std::optional<QList<AddressBook>> cachedRecords();
    void keep(const QList<AddressBook>& records);

    std::unique_ptr<ui::RecordCache> cache_;
};
