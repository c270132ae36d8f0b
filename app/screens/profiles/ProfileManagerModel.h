#pragma once

#include "Controllers/CoreSession.h"
#include "core/JsonFwd.h"
#include "core/ObservableList.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>

namespace kestova {

class PFile;

// What the profile manager shows and does: the rows of the profiles folder, a new row, an
// edit of a row's cells, and writing, deleting and loading a profile, on the session's
// profile store.
class ProfileManagerModel {
public:
    explicit ProfileManagerModel(const CoreSession &core) : m_core(core) {}

    ObservableList<PFile> &files() const;
    // The row at `index`; null outside the list.
    std::shared_ptr<PFile> rowAt(int index) const;
    // Where a row stands now (the list may have changed since it was shown); -1 when gone.
    int indexOf(const std::shared_ptr<PFile> &row) const;
    // The rows as the table shows them.
    QList<Json> rows() const;
    bool anyRowEdited() const;

    // Appends an empty row dated today.
    void addRow();
    // A cell of row `index` now says `text` (key "name" or "description"): the row counts as
    // edited and its name is checked again.
    void editCell(int index, const QString &key, const QString &text);

    // Fills the rows from the folder.
    QCoro::Task<bool> list() const;
    // Writes the current configuration into the file of row `index` (asks before overwriting).
    QCoro::Task<bool> write(int index) const;
    QCoro::Task<bool> remove(QString name) const;
    // Asks, then writes a copy of row `index`'s profile with its channels moved into its plan.
    QCoro::Task<bool> writePlanCopy(int index) const;
    // Applies the profile of that file to the configuration.
    QCoro::Task<bool> load(QString name) const;

private:
    CoreSession m_core;
};

} // namespace kestova
