#pragma once

#include "formkit/SectionMaker.h"
#include "ui/Lifeline.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace formkit {

// The controller of one table-built form. It answers every question of its table from the form's
// sections and rows, passes selections to the rows, moves editing between text rows, keeps the edited
// row above the keyboard and changes the section and row lists, with or without an animated update.
//
//   auto form = new FormMaker(tableView, this);
//   auto name = std::make_shared<LabelRow>();
//   name->title = "姓名";
//   auto submit = std::make_shared<ButtonFooter>();
//   submit->buttonClick = [this] { submitForm(); };
//   auto section = SectionMaker::make({name});
//   section->setFooterViewMaker(submit);
//   form->appendSections({section});
//   tableView->reloadData();
class FormMaker : public QObject, public ui::TableViewDataSource, public ui::TableViewDelegate {
    Q_OBJECT
public:
    using IndexPath = ui::IndexPath;
    using Animation = ui::TableView::RowAnimation;
    using PathClosure = std::function<void(const IndexPath&)>;
    using SectionClosure = std::function<void(int)>;
    using ScrollClosure = std::function<void(ui::TableView*)>;
    using DeselectClosure = std::function<std::optional<IndexPath>(const IndexPath&)>;

    // Becomes the table's data source and delegate and listens to the keyboard.
    explicit FormMaker(ui::TableView* tableView, QObject* parent = nullptr);
    ~FormMaker() override;

    QList<SectionMakerPtr> sectionMakers;
    std::optional<IndexPath> selectedIndexPath;
    std::optional<double> oldBottomContentInset;

    ui::TableView* tableView() const { return table_; }

    // Event builders: each stores its closure (replacing the previous one) and returns the form.
    FormMaker& onCellSelected(PathClosure closure);
    FormMaker& onScroll(ScrollClosure closure);
    FormMaker& onBeginDragging(ScrollClosure closure);
    FormMaker& willDeselectCell(DeselectClosure closure);
    FormMaker& willDisplayCell(PathClosure closure);
    FormMaker& willDisplayHeader(SectionClosure closure);
    FormMaker& willDisplayFooter(SectionClosure closure);
    FormMaker& didDeselectCell(PathClosure closure);
    FormMaker& didEndDisplayingCell(PathClosure closure);
    FormMaker& didEndDisplayingHeader(SectionClosure closure);
    FormMaker& didEndDisplayingFooter(SectionClosure closure);
    FormMaker& didHighlightCell(PathClosure closure);
    FormMaker& didUnHighlightCell(PathClosure closure);

    // Operations the rows call.
    FormMaker& deselectSelectedRow(bool animated);
    FormMaker& endRowEditing();
    bool canEditNextRow() const;
    FormMaker& editNextRow();
    bool canEditPreviousRow() const;
    FormMaker& editPreviousRow();
    FormMaker& selectRow(const IndexPath& indexPath, bool animated = false,
                         ui::TableView::ScrollPosition position = ui::TableView::ScrollPosition::None);
    FormMaker& selectRow(const RowMakerPtr& row, bool animated = false,
                         ui::TableView::ScrollPosition position = ui::TableView::ScrollPosition::None);

    // Queries. Positions outside the lists answer none.
    SectionMakerPtr section(int index) const;
    QList<SectionMakerPtr> sections(int from, int to) const; // half-open
    RowMakerPtr rowMaker(const IndexPath& indexPath) const;
    QList<RowMakerPtr> allRowMakers() const;
    int sectionCount() const { return int(sectionMakers.size()); }
    int rowCount() const;
    SectionMakerPtr firstSection() const;
    SectionMakerPtr lastSection() const;
    RowMakerPtr firstRow() const;
    RowMakerPtr lastRow() const;
    std::optional<IndexPath> indexPathOf(const RowMaker* row) const;
    int indexOf(const SectionMaker* section) const;

    // List changes without touching the table.
    FormMaker& appendSections(const QList<SectionMakerPtr>& sections);
    FormMaker& insertSections(const QList<SectionMakerPtr>& sections, int index);
    FormMaker& insertSections(const QList<SectionMakerPtr>& sections, const SectionMakerPtr& above);
    FormMaker& insertSectionsBelow(const QList<SectionMakerPtr>& sections, const SectionMakerPtr& below);
    FormMaker& insertRows(const QList<RowMakerPtr>& rows, const IndexPath& at);
    FormMaker& insertRows(const QList<RowMakerPtr>& rows, const RowMakerPtr& above);
    FormMaker& insertRowsBelow(const QList<RowMakerPtr>& rows, const RowMakerPtr& below);
    FormMaker& removeAllSections();
    FormMaker& removeSection(int index);
    // Yield the positions from before the removal.
    QList<int> removeSections(const QList<SectionMakerPtr>& sections);
    QList<IndexPath> removeRows(const QList<RowMakerPtr>& rows);

    // List changes with an animated table update.
    FormMaker& insertSectionsAnimated(const QList<SectionMakerPtr>& sections, int index, Animation animation);
    FormMaker& insertSectionsAnimated(const QList<SectionMakerPtr>& sections, const SectionMakerPtr& above,
                                      Animation animation);
    FormMaker& insertSectionsAnimatedBelow(const QList<SectionMakerPtr>& sections,
                                           const SectionMakerPtr& below, Animation animation);
    FormMaker& insertRowsAnimated(const QList<RowMakerPtr>& rows, const IndexPath& at, Animation animation);
    FormMaker& insertRowsAnimated(const QList<RowMakerPtr>& rows, const RowMakerPtr& above,
                                  Animation animation);
    FormMaker& insertRowsAnimatedBelow(const QList<RowMakerPtr>& rows, const RowMakerPtr& below,
                                       Animation animation);
    FormMaker& removeAllSectionsAnimated(Animation animation);
    FormMaker& removeSectionsAnimated(const QList<SectionMakerPtr>& sections, Animation animation);
    FormMaker& removeRowsAnimated(const QList<RowMakerPtr>& rows, Animation animation);

    // Reloads, which change no list.
    FormMaker& reloadAll();
    FormMaker& reloadSections(const QList<int>& sections, Animation animation);
    FormMaker& reloadSection(const SectionMakerPtr& section, Animation animation);
    FormMaker& reloadRows(const QList<IndexPath>& rows, Animation animation);
    FormMaker& reloadRow(const RowMakerPtr& row, Animation animation);

    // Table data source.
    int numberOfSections(ui::TableView&) override;
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const IndexPath& indexPath) override;
    bool canEditRow(ui::TableView&, const IndexPath&) override { return false; }

    // Table delegate.
    std::optional<double> heightForRow(ui::TableView& table, const IndexPath& indexPath) override;
    std::optional<double> estimatedHeightForRow(ui::TableView& table, const IndexPath& indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForFooter(ui::TableView& table, int section) override;
    QWidget* viewForHeader(ui::TableView&, int section) override;
    QWidget* viewForFooter(ui::TableView&, int section) override;
    std::optional<IndexPath> willSelectRow(ui::TableView&, const IndexPath& indexPath) override;
    void didSelectRow(ui::TableView&, const IndexPath& indexPath) override;
    std::optional<IndexPath> willDeselectRow(ui::TableView&, const IndexPath& indexPath) override;
    void didDeselectRow(ui::TableView&, const IndexPath& indexPath) override;
    void didHighlightRow(ui::TableView&, const IndexPath& indexPath) override;
    void didUnhighlightRow(ui::TableView&, const IndexPath& indexPath) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell&, const IndexPath& indexPath) override;
    void didEndDisplayingCell(ui::TableView&, ui::TableViewCell&, const IndexPath& indexPath) override;
    void willDisplayHeaderView(ui::TableView&, QWidget&, int section) override;
    void willDisplayFooterView(ui::TableView&, QWidget&, int section) override;
    void didEndDisplayingHeaderView(ui::TableView&, QWidget&, int section) override;
    void didEndDisplayingFooterView(ui::TableView&, QWidget&, int section) override;
    void didScroll(ui::TableView&) override;
    void willBeginDragging(ui::TableView&) override;

    // Keyboard: keeps the focused row above the keyboard, and gives the table its inset back.
    // The keyboard frame is in window coordinates.
    void keyboardWillAppear(const QRectF& endFrame, double duration);
    void keyboardWillDisappear(double duration);

private:
    void runSelectionRule(const IndexPath& indexPath);
    std::optional<IndexPath> nextCandidate() const;
    std::optional<IndexPath> previousCandidate() const;
    bool canStartEditing(const std::optional<IndexPath>& candidate) const;
    void editCandidate(const std::optional<IndexPath>& candidate);
    bool isValid(const IndexPath& indexPath) const;
    ViewMakerPtr headerMaker(int section) const;
    ViewMakerPtr footerMaker(int section) const;
    // Keeps the remembered selection on the same row after rows or sections moved.
    void rememberSelectionAfterChange();
    std::optional<double> viewHeight(const ViewMakerPtr& maker, ui::TableView& table, int section) const;

    QPointer<ui::TableView> table_;
    // Ends with this form and as the screen that holds the table begins to go.
    ui::Lifeline keyboardLine_;
    RowMakerPtr selectedRow_;
    PathClosure onCellSelected_;
    ScrollClosure onScroll_;
    ScrollClosure onBeginDragging_;
    DeselectClosure willDeselectCell_;
    PathClosure willDisplayCell_;
    SectionClosure willDisplayHeader_;
    SectionClosure willDisplayFooter_;
    PathClosure didDeselectCell_;
    PathClosure didEndDisplayingCell_;
    SectionClosure didEndDisplayingHeader_;
    SectionClosure didEndDisplayingFooter_;
    PathClosure didHighlightCell_;
    PathClosure didUnHighlightCell_;
};

} // namespace formkit
