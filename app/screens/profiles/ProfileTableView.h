#pragma once

#include "screens/profiles/ProfileManagerModel.h"
#include "widgets/ModalDialog.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <memory>
#include <set>

class QLabel;

namespace kestova {

class Editable;
class IconButton;
class PFile;
class QuestionDialog;
class Watcher;

// The three buttons in the last cell of a profile row: Write, Delete, Load.
class ProfileRowActions : public QWidget {
    Q_OBJECT
public:
    explicit ProfileRowActions(QWidget *parent = nullptr);

    IconButton *writeButton() const { return m_write; }
    IconButton *deleteButton() const { return m_delete; }
    IconButton *loadButton() const { return m_load; }

private:
    IconButton *m_write;
    IconButton *m_delete;
    IconButton *m_load;
};

// The profile manager: the profiles of the profiles folder in an editable table, with the
// row actions write, delete and load, and the create button for a new row. It holds no data:
// rows and their flags live in FileManager::files, which it watches and edits.
class ProfileTableView : public QWidget {
    Q_OBJECT
public:
    // The dialog that hosts the view is at most this share of the window.
    static constexpr qreal widthShare = 0.85;
    static constexpr qreal heightShare = 0.80;
    static constexpr qreal minTextScale = 1.15;
    static constexpr qreal maxTextScale = 1.35;

    // Why a typed name cannot be written, under its cell and on the row's Write button.
    static QString nameRuleText() { return QStringLiteral("Letters, digits and _ only"); }
    // What an empty profiles folder shows in place of the rows.
    static QString emptyFolderText() { return QStringLiteral("No profiles yet: press + to save this configuration"); }

    explicit ProfileTableView(const CoreSession &core, QWidget *parent = nullptr);
    ~ProfileTableView() override;

    // The table's column descriptions: Name, Date (not editable), Description.
    static QList<QVariantMap> cols();

    // What a change of a cell's text does to its row (the table's cell handler).
    void onCellChanged(const QString &key, int row, const QString &text);
    // Whether any row has been edited and not written since.
    bool anyRowEdited() const;

    Editable *table() const { return m_table; }
    IconButton *closeButton() const { return m_close; }
    ProfileRowActions *rowActions(int row) const;
    // The mark at the end of a name cell whose profile has channels its plan no longer has;
    // pressing it offers a corrected copy. Null for other rows.
    QAction *planMark(int row) const;
    // The question this view has open (Delete or Close), if any.
    QuestionDialog *openQuestion() const { return questionOpen() ? m_question.data() : nullptr; }
    // The name rule's hint, shown under the name cell of a row whose typed name is refused.
    QLabel *nameHint() const { return m_nameHint; }
    // The line shown instead of the rows while the folder has no profile.
    QLabel *emptyHelp() const { return m_emptyHelp; }
    // While the folder is being listed, an empty list is no empty folder yet.
    void setListing(bool listing);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // The close path of the profile manager (its close button, Escape, the window's back
    // action): asks first when rows are being edited, then emits closeRequested.
    void askToClose();

signals:
    // The host dialog closes on this.
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QWidget *buildActions(int row);
    void refresh();
    void write(const std::weak_ptr<PFile> &row);
    void askToDelete(const std::weak_ptr<PFile> &row);
    void load(const std::weak_ptr<PFile> &row);
    void writePlanCopy(const std::weak_ptr<PFile> &row);
    void markPlans();
    bool questionOpen() const;
    void placeCloseButton();
    void placeHelp();

    ProfileManagerModel m_model;
    Editable *m_table = nullptr;
    IconButton *m_close = nullptr;
    QLabel *m_nameHint = nullptr;
    QLabel *m_emptyHelp = nullptr;
    bool m_listing = false;
    bool m_helpPlacementPending = false;
    Watcher *m_watcher = nullptr;
    QHash<QString, QPointer<ProfileRowActions>> m_actions; // by the row's uniqueId
    QPointer<QuestionDialog> m_question;
    // Operations running now, so a second click does not start them again; shared with the
    // operations, which end after the view when the manager closes meanwhile.
    std::shared_ptr<std::set<QString>> m_writing = std::make_shared<std::set<QString>>(); // by uniqueId
    std::shared_ptr<bool> m_loading = std::make_shared<bool>(false);
    bool m_focusNewRow = false; // the create button was pressed: the new row takes the cursor
};

// The modal dialog that shows the profile manager: a click on the barrier does not close it,
// Escape and the back action ask the view to close, and it closes on closeRequested().
//   auto *dialog = new ProfileManagerDialog(core, window); dialog->open();
class ProfileManagerDialog : public ModalDialog {
    Q_OBJECT
public:
    ProfileManagerDialog(const CoreSession &core, QWidget *host);
    // What the home page does: starts listing the profiles folder without waiting for it,
    // then opens the manager, which fills as the files are found.
    static ProfileManagerDialog *openWithListing(const CoreSession &core, QWidget *host);
    ProfileTableView *view() const { return m_view; }

protected:
    void backRequested() override;
    QSize maximumDialogSize(const QSize &windowSize) const override;

private:
    ProfileTableView *m_view;
};

} // namespace kestova
