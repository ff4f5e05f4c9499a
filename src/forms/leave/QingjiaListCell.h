#pragma once

#include "forms/common/WorkflowListCell.h"
#include "forms/leave/QingjiaModel.h"

// The leave list card: agent, state, reason, the first leave line's span and the form number (and
// the next signer in the in-signing list). A record without an agent shows an empty card.
class QingjiaListCell : public WorkflowListCell {
    Q_OBJECT
public:
    QingjiaListCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent = nullptr);

    std::optional<QingjiaData> qingjiaModel() const { return qingjiaModel_; }
    // None changes nothing; a record rewrites every label.
    void setQingjiaModel(const std::optional<QingjiaData>& record);

private:
    std::optional<QingjiaData> qingjiaModel_;
};
