#pragma once

#include "approvers/ChangyongBook.h"
#include "ui/Files.h"

#include <QList>
#include <QString>

// A frequently used list kept in a file of the documents folder: the whole list is read by `load`
// and written back by `save` after every change. Screens own their own holder and see another
// screen's change only at their next `load`.
class ChangyongList {
public:
    virtual ~ChangyongList() = default;

    QList<ChangyongBook> changyongList;

    // Writes the whole list atomically; on failure the file keeps its previous contents and the
    // result says why (the caller shows it). Refused while the file exists but could not be read at
    // the last `load`, so a save never replaces people it never saw.
    virtual ui::Files::WriteResult save();
    // Fills the list from the file. No file, or a file that cannot be read, keeps the list as it is;
    // a file that is not our archive of person records under this list's key (foreign, truncated)
    // gives an empty list. The file itself is left alone.
    virtual void load();

    QString filePath() const;
    QString archiveKey() const { return archiveKey_; }

    // The record type the archive holds.
    static QString recordType() { return QStringLiteral("ChangyongBook"); }

protected:
    ChangyongList(QString fileName, QString archiveKey)
        : fileName_(std::move(fileName)), archiveKey_(std::move(archiveKey)) {}

private:
    QString fileName_;
    QString archiveKey_;
    bool unreadable_ = false;
};

// The text a screen shows when a list could not be saved.
QString changyongSaveFailedMessage(const ui::Files::WriteResult& result);
