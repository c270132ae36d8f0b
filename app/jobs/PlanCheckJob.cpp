/*
 * Goes through the JSON files of one folder in name order and holds each profile's channels
 * against a country's channel plan. A file passes through size-limited reading, a validity test,
 * parsing, the choice of country and the check itself, and on request a copy with the moves made
 * is written. Failures raised as OperationError stay with the profile they concern, so one bad
 * file does not end the run.
 */
#include "jobs/PlanCheckJob.h"

#include "Services/ChannelPlan.h"
#include "Services/fileManagment.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/OperationError.h"
#include "models/Channel.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <algorithm>

namespace kestova {

bool PlanCheckResult::anyFailed() const
{
    // Moves found do not count as a failure; a profile without a country does, since it was never
    // checked.
    return !ok() || std::any_of(profiles.begin(), profiles.end(),
                                [](const ProfilePlanCheck &p) { return p.noCountry || !p.error.isEmpty(); });
}

PlanCheckJob::PlanCheckJob(PlanCheckOptions options) : m_options(std::move(options)) {}

PlanCheckResult PlanCheckJob::run()
{
    PlanCheckResult result;
    const QDir dir(m_options.folder);
    if (!dir.exists()) {
        result.outcome = jobs::Outcome::Failed;
        //: %1 is a folder.
        result.error = QCoreApplication::translate("PlanCheckJob", "%1: No such folder").arg(m_options.folder);
        return result;
    }
    // Each country's plan read once, however many of its profiles the folder holds.
    QMap<QString, QList<std::shared_ptr<Channel>>> plans;
    const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    jobs::Progress step;
    step.total = int(names.size());
    for (const QString &name : names) {
        if (cancelRequested()) {
            // Profiles gone through before the cancel stay in the result.
            result.outcome = jobs::Outcome::Cancelled;
            break;
        }
        // Declared outside the try so that a failure keeps what was already found: when writing
        // the copy throws, the row still lists its country and moves.
        ProfilePlanCheck p;
        p.file = name;
        // Drops the five characters of ".json": "home.json" gives "home".
        p.stem = name.chopped(5);
        try {
            const QByteArray bytes = files::readRegularFile(files::fromText(dir.filePath(name)), FileManager::maxProfileBytes);
            // JSON files that fail this test get no row, yet they still count in the progress.
            if (FileManager::isValidFile(QString::fromUtf8(bytes))) {
                const QString path = dir.filePath(name);
                Json document;
                try {
                    document = parseJson(bytes);
                } catch (const JsonSyntaxError &e) {
                    //: %1 is a file name, %2 what is wrong with its JSON (in English).
                    throw OperationError(QCoreApplication::translate("PlanCheckJob", "%1 is not JSON (%2)").arg(path, e.reason()));
                }
                if (!document.is_object())
                    //: %1 is a file name, %2 a JSON type (array, string, number...).
                    throw OperationError(QCoreApplication::translate("PlanCheckJob", "%1 is not a profile document: it holds a JSON %2, not an object")
                                             .arg(path, QString::fromUtf8(document.type_name())));
                // The country given in the options wins over the one the document names.
                p.country = m_options.country.isEmpty() ? plancheck::countryOf(document) : m_options.country;
                p.noCountry = p.country.isEmpty();
                if (!p.noCountry) {
                    // Inserted only once the plan has been read, so a read that throws leaves no
                    // empty plan behind for the next profile.
                    if (!plans.contains(p.country))
                        plans.insert(p.country, readChannelPlan(p.country));
                    const auto &plan = plans[p.country];
                    p.moves = plancheck::check(document, plan);
                    if (m_options.apply && !p.moves.isEmpty())
                        p.written = plancheck::writeCopy(m_options.folder, p.stem,
                                                         plancheck::apply(document, p.moves, plan, m_options.country), p.country);
                }
                result.profiles.append(p);
            }
        } catch (const OperationError &e) {
            p.error = e.text();
            result.profiles.append(p);
        }
        ++step.done;
        progress(step);
    }
    return result;
}

} // namespace kestova
