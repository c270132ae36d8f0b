/*
 * Gives a table its view of the session's profile list, by row index and as JSON rows. It holds no
 * rows of its own: reads and edits go to the store's `files`, whose refresh() ends an edit that
 * changed something. File work is passed on as tasks, loading to the session's profiles and the
 * rest to the store.
 */
#include "screens/profiles/ProfileManagerModel.h"

#include "Languages.h"

#include <QDate>
#include <QLocale>
#include "Controllers/ProfileFiles.h"
#include "Services/fileManagment.h"

namespace kestova {

ObservableList<PFile> &ProfileManagerModel::files() const { return m_core.profileStore->files; }

std::shared_ptr<PFile> ProfileManagerModel::rowAt(int index) const
{
    const auto &list = files();
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

// Finds the row object itself, not an equal name, so two rows with the same name are told apart.
int ProfileManagerModel::indexOf(const std::shared_ptr<PFile> &row) const { return int(files().value().indexOf(row)); }

QList<Json> ProfileManagerModel::rows() const
{
    QList<Json> rows = m_core.profileStore->getRows();
    // Files keep the date as the store writes it; in another language it reads as that locale
    // writes dates. English keeps the store's own form.
    if (i18n::current() == QLatin1String("en"))
        return rows;
    // The locale is Qt's default one; the language code tested above is not passed to it. With a
    // German default, 2024/03/05 reads 05.03.24.
    const QLocale locale;
    for (Json &row : rows) {
        const auto it = row.find("date");
        // A missing date, or one that is not a string, stays as it is, and so does text that does
        // not parse as yyyy/MM/dd.
        if (it == row.end() || !it->is_string())
            continue;
        const QDate date = QDate::fromString(QString::fromStdString(it->get<std::string>()), QStringLiteral("yyyy/MM/dd"));
        if (date.isValid())
            *it = locale.toString(date, QLocale::ShortFormat).toStdString();
    }
    return rows;
}

bool ProfileManagerModel::anyRowEdited() const
{
    for (const auto &row : files())
        if (row->edited.value())
            return true;
    return false;
}

void ProfileManagerModel::addRow() { m_core.profileStore->insertNewRow(); }

void ProfileManagerModel::editCell(int index, const QString &key, const QString &text)
{
    const std::shared_ptr<PFile> row = rowAt(index);
    if (!row)
        return;
    row->edited = true;
    if (key == QLatin1String("name")) {
        if (row->name == text)
            return;
        row->name = text;
    } else if (key == QLatin1String("description")) {
        if (row->description == text)
            return;
        row->description = text;
    }
    // Reached after a description edit too. Text equal to the old returns above, leaving `valid`
    // and the list untouched.
    row->valid = FileManager::isValidName(row->name);
    files().refresh();
}

QCoro::Task<bool> ProfileManagerModel::list() const { return m_core.profileStore->findAllFiles(); }
QCoro::Task<bool> ProfileManagerModel::write(int index) const { return m_core.profileStore->writeProfileToFile(index); }
QCoro::Task<bool> ProfileManagerModel::writePlanCopy(int index) const { return m_core.profileStore->writePlanCopy(index); }
QCoro::Task<bool> ProfileManagerModel::remove(QString name) const { return m_core.profileStore->deleteFile(std::move(name)); }
QCoro::Task<bool> ProfileManagerModel::load(QString name) const
{
    return m_core.profiles->applyFile(std::move(name));
}

} // namespace kestova
