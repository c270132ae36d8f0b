/*
 * Shows the profile list in an editable table, with buttons to write, delete and load each row, a
 * mark on rows with plan moves, and two help labels laid over the table. Cell edits go to the
 * model; the watcher on its list calls refresh(), and the table's rebuilt signal then sets the
 * marks and places the labels. Buttons and marks hold their row weakly and look it up when
 * pressed, since the list may have changed by then. Delete and close share one question at a time,
 * and running writes and loads block a repeat. The dialog at the end hosts the view and closes on
 * its closeRequested.
 */
#include "screens/profiles/ProfileTableView.h"

#include "gui/Retranslate.h"

#include <QCoreApplication>
#include "Services/fileManagment.h"
#include "Services/functions.h"
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "gui/Watcher.h"
#include "gui/WindowMetrics.h"
#include "widgets/Buttons.h"
#include "widgets/EditableTable/editable.h"
#include "widgets/QuestionDialog.h"
#include "widgets/Snackbar.h"
#include "widgets/shiftFixer.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace kestova {

namespace {

constexpr int actionIconSize = 22;
constexpr int closeIconSize = 24;
constexpr int viewMargin = 8;

QColor disabledAt(qreal opacity)
{
    QColor c = theme::color(theme::ColorRole::Disabled);
    c.setAlphaF(opacity);
    return c;
}

IconButton *actionButton(const QString &icon, const QString &name, const QString &tip, QWidget *parent)
{
    auto *b = new IconButton(icon, theme::color(theme::ColorRole::Accent), actionIconSize, theme::IconStyle::Outlined,
                             parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    return b;
}

// A name typed into the row that the rule does not accept.
bool nameRefused(const PFile &row) { return row.edited.value() && !row.valid.value() && !row.name.isEmpty(); }

} // namespace

// ProfileRowActions -------------------------------------------------------------------------

ProfileRowActions::ProfileRowActions(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    m_write = actionButton(QStringLiteral("save"), QStringLiteral("write"), QString(), this);
    //: Tooltip: writes the current configuration into this profile file.
    setTrToolTip(m_write, QT_TRANSLATE_NOOP("Screens", "Write"));
    m_delete = actionButton(QStringLiteral("delete"), QStringLiteral("delete"), QString(), this);
    setTrToolTip(m_delete, QT_TRANSLATE_NOOP("Screens", "Delete"));
    m_load = actionButton(QStringLiteral("download"), QStringLiteral("load"), QString(), this);
    //: Tooltip: loads this profile into the tool (not yet into the unit).
    setTrToolTip(m_load, QT_TRANSLATE_NOOP("Screens", "Load"));
    layout->addWidget(m_write);
    layout->addWidget(m_delete);
    layout->addWidget(m_load);
}

// ProfileTableView --------------------------------------------------------------------------

ProfileTableView::ProfileTableView(const CoreSession &core, QWidget *parent) : QWidget(parent), m_model(core)
{
    setAutoFillBackground(false);
    const qreal scale = theme::clampedTextScale(minTextScale, maxTextScale);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(viewMargin, viewMargin, viewMargin, viewMargin);
    layout->setSpacing(0);

    m_table = new Editable;
    m_table->setTextScale(scale);
    m_table->setStripeColors(disabledAt(0.01), disabledAt(0.10));
    m_table->setRuleColor(theme::color(theme::ColorRole::Disabled));
    m_table->setEditingBorder(EditingBorder{theme::color(theme::ColorRole::Accent), 1, 3}); // teal
    m_table->setColumns(cols());
    m_table->setOnCreate([this] {
        // Set before the row is added, so that a refresh() set off by addRow() already finds it.
        m_focusNewRow = true;
        m_model.addRow();
    });
    m_table->setOnCellChanged([this](const QString &key, int row, const QString &text) { onCellChanged(key, row, text); });
    m_table->setActionBuilder([this](int row) { return buildActions(row); });
    // Typing a profile name with the right Shift held must not get stuck in capitals.
    layout->addWidget(new ShiftRightFixer(m_table, this), 1);

    // The close button is in no layout: placeCloseButton() puts it in the corner at each resize,
    // and raising it keeps it above the table.
    m_close = new IconButton(QStringLiteral("close"), theme::color(theme::ColorRole::Accent), closeIconSize,
                             theme::IconStyle::Filled, this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    setTrToolTip(m_close, QT_TRANSLATE_NOOP("Screens", "Close"));
    connect(m_close, &QAbstractButton::clicked, this, &ProfileTableView::askToClose);
    m_close->raise();

    m_nameHint = new QLabel(this);
    //: A profile's name: what it may hold.
    setTrText(m_nameHint, QT_TRANSLATE_NOOP("Screens", "Letters, digits and _ only"));
    m_nameHint->setObjectName(QStringLiteral("nameHint"));
    theme::applyTextStyle(m_nameHint, theme::TextRole::LabelLarge, scale);
    m_nameHint->setStyleSheet(QStringLiteral("QLabel { color: %1; background: white; border-radius: 3px; padding: 1px 4px; }")
                                  .arg(Snackbar::errorColor.name()));
    // The label lies over the rows, so clicks pass through it to the cells below.
    m_nameHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_nameHint->hide();

    m_emptyHelp = new QLabel(this);
    setTrText(m_emptyHelp, QT_TRANSLATE_NOOP("Screens", "No profiles yet: press + to save this configuration"));
    m_emptyHelp->setObjectName(QStringLiteral("emptyHelp"));
    theme::applyTextStyle(m_emptyHelp, theme::TextRole::TitleMedium, scale);
    QPalette helpPalette = m_emptyHelp->palette();
    helpPalette.setColor(QPalette::WindowText, theme::color(theme::ColorRole::Disabled));
    m_emptyHelp->setPalette(helpPalette);
    m_emptyHelp->setAlignment(Qt::AlignCenter);
    m_emptyHelp->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyHelp->hide();

    // The hint follows its cell as the rows are rebuilt, scrolled or resized.
    const auto later = [this] { placeHelp(); };
    connect(m_table, &Editable::rebuilt, this, later);
    // The marks sit on the name fields, so they are set again once a rebuild has put the rows in
    // place.
    connect(m_table, &Editable::rebuilt, this, &ProfileTableView::markPlans);
    connect(m_table->verticalArea()->verticalScrollBar(), &QScrollBar::valueChanged, this, later);
    connect(m_table->horizontalArea()->horizontalScrollBar(), &QScrollBar::valueChanged, this, later);

    m_watcher = watch(this, [this] { refresh(); }, m_model.files());
    // Fills the table now, without waiting for the list's first change.
    refresh();
    // The size follows the window, which is known once the dialog has been placed in it.
    WindowMetrics::follow(this, [this](QSize) { updateGeometry(); });
}

ProfileTableView::~ProfileTableView()
{
    // A question still open when the view goes is turned down, as it would ask about a view that
    // no longer exists.
    if (questionOpen())
        m_question->reject();
}

// Delete and close both keep their question in m_question, so this one test stops a second
// question from opening over the first.
bool ProfileTableView::questionOpen() const { return m_question && m_question->isOpen(); }

// The keys tie each column to the model's JSON rows and to editCell(), which knows "name" and
// "description". The name must stay the first column, as the code below fetches it with field(row,
// 0). The factors add up to 0.71, or 0.65 on iOS, where each column gets 0.02 less; the buttons
// are no column here but come from the action builder.
QList<QVariantMap> ProfileTableView::cols()
{
#ifdef Q_OS_IOS
    constexpr qreal name = 0.18, date = 0.14, description = 0.33;
#else
    constexpr qreal name = 0.2, date = 0.16, description = 0.35;
#endif
    return {
        {{QStringLiteral("title"), QCoreApplication::translate("Screens", "Name")},
         {QStringLiteral("key"), QStringLiteral("name")},
         {QStringLiteral("widthFactor"), name}},
        {{QStringLiteral("title"), QCoreApplication::translate("Screens", "Date")},
         {QStringLiteral("key"), QStringLiteral("date")},
         {QStringLiteral("widthFactor"), date},
         {QStringLiteral("editable"), false}},
        {{QStringLiteral("title"), QCoreApplication::translate("Screens", "Description")},
         {QStringLiteral("key"), QStringLiteral("description")},
         {QStringLiteral("widthFactor"), description}},
    };
}

void ProfileTableView::refresh()
{
    m_table->setRows(m_model.rows());
    // A new row is there to be named: it gets the cursor and scrolls into view.
    const int last = m_table->rowCount() - 1;
    // The new row is taken to be the last one. While the table has no rows the flag stays set, so
    // a later refresh can still give the cursor.
    if (m_focusNewRow && last >= 0) {
        m_focusNewRow = false;
        if (CellField *name = m_table->field(last, 0)) {
            name->setFocus(Qt::OtherFocusReason);
            m_table->ensureRowVisible(last);
        }
    }
    // Buttons of rows that are gone went with their rows.
    for (auto it = m_actions.begin(); it != m_actions.end();) {
        // The pointer turns null when its buttons are deleted. Erasing gives the next entry, so
        // the loop steps on by itself only for entries it keeps.
        if (it.value().isNull())
            it = m_actions.erase(it);
        else
            ++it;
    }
}

QWidget *ProfileTableView::buildActions(int index)
{
    const std::shared_ptr<PFile> row = m_model.rowAt(index);
    if (!row)
        return nullptr;
    // The same buttons for the same row across rebuilds, so a click is never lost to one.
    QPointer<ProfileRowActions> &actions = m_actions[row->uniqueId];
    // Connected once, when the buttons are made; a reused set would otherwise act twice on a
    // click. The handlers carry the row, not its index: when row 1 is removed, the row at 3 moves
    // to 2 and its buttons still act on it.
    if (!actions) {
        actions = new ProfileRowActions;
        const std::weak_ptr<PFile> weak = row;
        connect(actions->writeButton(), &QAbstractButton::clicked, this, [this, weak] { write(weak); });
        connect(actions->deleteButton(), &QAbstractButton::clicked, this, [this, weak] { askToDelete(weak); });
        connect(actions->loadButton(), &QAbstractButton::clicked, this, [this, weak] { load(weak); });
    }
    // Set on each call, for reused buttons too, because `valid` and `saved` may have changed since
    // the last one.
    actions->writeButton()->setEnabled(row->valid.value());
    // A disabled button still shows its tooltip: it says why it cannot be pressed.
    actions->writeButton()->setToolTip(nameRefused(*row) ? QCoreApplication::translate("Screens", "Write: ") +
                                                               QCoreApplication::translate("Screens", "Letters, digits and _ only")
                                                         : QCoreApplication::translate("Screens", "Write"));
    // Delete and load work on a file by its name, so both need a row that is saved.
    actions->deleteButton()->setEnabled(row->saved.value());
    actions->loadButton()->setEnabled(row->saved.value());
    return actions;
}

ProfileRowActions *ProfileTableView::rowActions(int row) const
{
    // Null when the cell holds no such buttons.
    return qobject_cast<ProfileRowActions *>(m_table->actionCell(row));
}

// The mark is found by its object name among the field's own children, so no separate list of
// marks has to be kept in step with the rows. Null when the row has no name field or no mark.
QAction *ProfileTableView::planMark(int row) const
{
    const CellField *name = m_table->field(row, 0);
    return name ? name->findChild<QAction *>(QStringLiteral("planMark"), Qt::FindDirectChildrenOnly) : nullptr;
}

void ProfileTableView::markPlans()
{
    const QList<std::shared_ptr<PFile>> rows = m_model.files().value();
    // Row i of the list is taken to be row i of the table. The two counts can differ until
    // refresh() has set the rows, so the loop ends at the shorter: with 5 files and 4 table rows
    // it visits 0 to 3.
    for (int i = 0; i < rows.size() && i < m_table->rowCount(); ++i) {
        CellField *name = m_table->field(i, 0);
        if (!name)
            continue;
        const std::shared_ptr<PFile> &row = rows.at(i);
        QAction *mark = planMark(i);
        if (row->planMoves.isEmpty()) {
            // Deleting the action also takes it off the field; with no mark this deletes null,
            // which does nothing.
            delete mark;
            continue;
        }
        if (!mark) {
            // The field becomes the action's parent, which is what lets planMark() find it and
            // makes it go when the field goes.
            mark = new QAction(theme::icon(QStringLiteral("warning_amber"), theme::color(theme::ColorRole::Accent),
                                           theme::IconStyle::Outlined),
                               QString(), name);
            mark->setObjectName(QStringLiteral("planMark"));
            name->addAction(mark, QLineEdit::TrailingPosition);
        }
        // The field stays with its row across rebuilds; the press goes to the row it shows now.
        mark->disconnect(this);
        const std::weak_ptr<PFile> weak = row;
        connect(mark, &QAction::triggered, this, [this, weak] { writePlanCopy(weak); });
        //: Tooltip of the mark on a profile whose channels left its country's channel plan; the channels follow.
        mark->setToolTip(QCoreApplication::translate("Screens", "Channels no longer in the plan:") + QLatin1Char('\n')
                         + row->planMoves.join(QLatin1Char('\n')));
    }
}

void ProfileTableView::onCellChanged(const QString &key, int index, const QString &text)
{
    m_model.editCell(index, key, text);
}

bool ProfileTableView::anyRowEdited() const
{
    return m_model.anyRowEdited();
}

void ProfileTableView::write(const std::weak_ptr<PFile> &weak)
{
    const std::shared_ptr<PFile> row = weak.lock();
    const int index = row ? m_model.indexOf(row) : -1;
    // A row that is gone gives -1, so the index test must come first: it keeps the rest of the
    // condition from reading a null row.
    if (index < 0 || !row->valid.value() || m_writing->count(row->uniqueId))
        return;
    // Marked before the task starts, so a second press while the overwrite question is open
    // returns above. The set is shared with writePlanCopy(): a write and a plan copy of one row
    // exclude each other, while other rows can still be written.
    m_writing->insert(row->uniqueId);
    // The store asks "Overwrite" itself when the file exists.
    auto release = [writing = m_writing, id = row->uniqueId] { writing->erase(id); };
    runTask(this, m_model.write(index), {.finally = release});
}

void ProfileTableView::askToDelete(const std::weak_ptr<PFile> &weak)
{
    const std::shared_ptr<PFile> row = weak.lock();
    if (!row || !row->saved.value() || questionOpen())
        return;
    // Copied now, so the delete uses the name the row had when the question opened, even if the
    // row changes or goes meanwhile.
    const QString name = row->name;
    auto *question = QuestionDialog::create(Question::Delete, {}, this);
    QPointer<QuestionDialog> guard(question);
    // Shared, so that each copy of the handler sees the same flag.
    auto running = std::make_shared<bool>(false);
    // The handler takes its own copy of the model and does not capture the view, so it needs
    // nothing of the view when it runs.
    question->setOnConfirm([model = m_model, guard, name, running] {
        if (!guard || *running)
            return; // one delete per question
        *running = true;
        // The question stays open until the file is gone, then closes whatever the outcome.
        runTask<bool>(guard, model.remove(name), [guard](bool) {
            if (guard)
                guard->accept();
        });
    });
    // Kept so that questionOpen() sees it and the destructor can turn it down.
    m_question = question;
    question->open();
}

void ProfileTableView::load(const std::weak_ptr<PFile> &weak)
{
    const std::shared_ptr<PFile> row = weak.lock();
    // One flag for the whole view, unlike the set of rows being written: each load applies to the
    // same configuration, so a second one must wait whichever row it is for.
    if (!row || !row->saved.value() || *m_loading)
        return;
    *m_loading = true;
    // Captures the flag and not the view, so the release itself does not depend on the view.
    auto release = [loading = m_loading] { *loading = false; };
    runTask<bool>(this, m_model.load(row->name), {.finally = release}, [this](bool loaded) {
        // A failed load has shown its own notice; the manager stays open.
        if (!loaded)
            return;
        emit closeRequested();
        // Nothing of the view is used after the signal, since the dialog closes on it.
        Utils::showSnackbar(QStringLiteral("Success"), QStringLiteral("Profile loaded"));
    });
}

void ProfileTableView::writePlanCopy(const std::weak_ptr<PFile> &weak)
{
    const std::shared_ptr<PFile> row = weak.lock();
    if (!row || m_writing->count(row->uniqueId))
        return;
    const int index = m_model.indexOf(row);
    // Left before the row is marked: a return after the insert would skip the release and block
    // this row's writes.
    if (index < 0)
        return;
    m_writing->insert(row->uniqueId);
    auto release = [writing = m_writing, id = row->uniqueId] { writing->erase(id); };
    // The question and the outcome are the task's own; the manager stays open on the new list.
    runTask<bool>(this, m_model.writePlanCopy(index), {.finally = release}, [](bool) {});
}

// Both the close button and the dialog's back request come here, so edited rows are asked about on
// either way out. Without edits the view asks to be closed at once.
void ProfileTableView::askToClose()
{
    if (questionOpen())
        return; // a question is open already; it has the keys
    if (!anyRowEdited()) {
        emit closeRequested();
        return;
    }
    auto *question = QuestionDialog::create(Question::Close, {}, this);
    QPointer<QuestionDialog> guard(question);
    QPointer<ProfileTableView> self(this);
    // The question is closed first and the view checked after it, in case accepting took the view
    // away too.
    question->setOnConfirm([guard, self] {
        if (guard)
            guard->accept();
        if (self)
            emit self->closeRequested();
    });
    m_question = question;
    question->open();
}

QSize ProfileTableView::sizeHint() const
{
    const QWidget *w = window();
    // Until the dialog is placed in the application's window, window() gives the view itself or
    // the dialog. Taking a share of either would make the size depend on itself, so the initial
    // window size stands in.
    const bool inWindow = w && w != this && !qobject_cast<const ModalDialog *>(w);
    const QSize windowSize = inWindow ? w->size() : WindowMetrics::initialSize;
    return QSize(qRound(windowSize.width() * widthShare), qRound(windowSize.height() * heightShare));
}

QSize ProfileTableView::minimumSizeHint() const { return QSize(240, 160); }

void ProfileTableView::placeCloseButton()
{
    const QSize s = m_close->sizeHint();
    // Half the margin from the top right corner: in a view 600 wide, a button 40 wide goes to x =
    // 600 - 40 - 4 = 556, y = 4.
    m_close->setGeometry(width() - s.width() - viewMargin / 2, viewMargin / 2, s.width(), s.height());
    m_close->raise();
}

void ProfileTableView::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeCloseButton();
    placeHelp();
}

// While the folder is being listed an empty list does not yet mean that there are no profiles, so
// the help for an empty list is held back until this is set to false.
void ProfileTableView::setListing(bool listing)
{
    m_listing = listing;
    placeHelp();
}

void ProfileTableView::placeHelp()
{
    // The rows are laid out after a rebuild: placed on the next turn, once for many calls.
    if (m_helpPlacementPending)
        return;
    m_helpPlacementPending = true;
    // The view is the timer's context, so a call still waiting when the view is deleted is
    // dropped.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work, so that a change made while placing can ask for another turn.
        m_helpPlacementPending = false;
        const QList<std::shared_ptr<PFile>> rows = m_model.files().value();
        const QScrollArea *area = m_table->verticalArea();

        const bool empty = rows.isEmpty() && !m_listing;
        if (empty) {
            const QRect over(area->mapTo(this, QPoint(0, 0)), area->size());
            // Never narrower than the text: over a table 200 wide, a text of 300 keeps its 300.
            const int w = qMax(over.width(), m_emptyHelp->sizeHint().width());
            m_emptyHelp->setGeometry(over.left(), over.top() + 8, w, m_emptyHelp->sizeHint().height());
            m_emptyHelp->raise();
        }
        m_emptyHelp->setVisible(empty);

        // The row being typed in first, else the first refused name.
        int refused = -1;
        for (int i = 0; i < rows.size() && i < m_table->rowCount(); ++i) {
            const auto &r = rows.at(i);
            if (!nameRefused(*r))
                continue;
            const CellField *field = m_table->field(i, 0);
            // The first refused row is taken, and a later one replaces it only when its field has
            // the cursor. With rows 1 and 3 refused, the hint goes to 3 while the cursor is there,
            // and otherwise to 1.
            if (refused < 0 || (field && field->hasFocus()))
                refused = i;
        }
        const CellField *field = refused >= 0 ? m_table->field(refused, 0) : nullptr;
        // Also taken when no name is refused, as the field is then null.
        if (!field || !field->isVisible()) {
            m_nameHint->hide();
            return;
        }
        const QPoint cellTop = field->mapTo(this, QPoint(0, 0));
        // The hint is a child of the view and not of the scrolled area, so the area does not clip
        // it. The viewport is mapped into the view's coordinates to test by hand whether the cell
        // still shows.
        const QRect visible(area->viewport()->mapTo(this, QPoint(0, 0)), area->viewport()->size());
        const QSize hint = m_nameHint->sizeHint();
        // The hint overlaps the cell's bottom edge by 2 pixels. For a cell at y = 100 and 30 high
        // it starts at 128, and the test below looks at the cell's lowest pixel row, 129, at its
        // left edge.
        const QRect place(cellTop.x(), cellTop.y() + field->height() - 2, hint.width(), hint.height());
        // Scrolled out of view with its cell.
        if (!visible.contains(QPoint(place.left(), cellTop.y() + field->height() - 1))) {
            m_nameHint->hide();
            return;
        }
        m_nameHint->setGeometry(place);
        m_nameHint->show();
        m_nameHint->raise();
    });
}

// ProfileManagerDialog ----------------------------------------------------------------------

ProfileManagerDialog::ProfileManagerDialog(const CoreSession &core, QWidget *host) : ModalDialog(host)
{
    // A press beside the dialog must not close it, as that would pass by the question about edited
    // rows.
    setBarrierDismissible(false);
    setCornerRadius(10);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new ProfileTableView(core, this);
    layout->addWidget(m_view);
    connect(m_view, &ProfileTableView::closeRequested, this, [this] { accept(); });
}

ProfileManagerDialog *ProfileManagerDialog::openWithListing(const CoreSession &core, QWidget *host)
{
    auto *dialog = new ProfileManagerDialog(core, host);
    QPointer<ProfileTableView> view = dialog->view();
    // Set before the task starts and the dialog opens, so the help for an empty list does not show
    // while the files are still being read.
    view->setListing(true);
    // The task belongs to the dialog, and the view is checked for the case that it went first. The
    // flag is cleared whatever the result, so a failed listing with no rows shows the help too.
    runTask<bool>(dialog, ProfileManagerModel(core).list(), [view](bool) {
        if (view)
            view->setListing(false);
    });
    dialog->open();
    return dialog;
}

void ProfileManagerDialog::backRequested() { m_view->askToClose(); }

QSize ProfileManagerDialog::maximumDialogSize(const QSize &windowSize) const
{
    // The same shares as in the view's sizeHint(): if only one of them changed, the dialog's limit
    // and the size the view asks for would no longer agree.
    return QSize(qRound(windowSize.width() * ProfileTableView::widthShare),
                 qRound(windowSize.height() * ProfileTableView::heightShare));
}

} // namespace kestova
