#pragma once

// The send: the configuration in hand (or a profile document applied first) written to the
// unit, read back and compared when asked, and kept as a visit. The window's "Send Parameters"
// and `kestova-cli write` run it as it is and say what it returns.

#include "core/Json.h"
#include "core/Wording.h"
#include "jobs/InstallationRecord.h"
#include "jobs/Job.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace kestova {
class ProductController;
class ProfileFiles;
} // namespace kestova

namespace kestova::jobs {

// "Sent to CA-3432": what a completed write of the whole configuration is said with.
QString sentTo(const QString &model, Wording wording);

struct SendResult {
    bool applied = true;  // the profile document given was taken (always without one)
    bool written = false; // the full write completed; when not, the write said why itself
    bool checked = false; // the write was read back and compared
    VerifiedWrite verification;
    QString model;          // the unit written
    QString visitFailure;   // why the visit could not be kept (the store's text); empty when kept
    std::optional<VisitRecord> visit; // the visit kept

    // Written and, when checked, held.
    bool ok() const { return written && (!checked || verification.verified); }
    // The one sentence on what the unit now holds: "Sent to CA-3432", "Sent to CA-3432 and
    // checked", "Verification failed: section 0 slot 3: ..."; empty when nothing was written.
    QString summary(Wording wording) const;
    // "The unit was written, but the visit could not be recorded: ..."; empty when it was.
    QString visitProblem(Wording wording) const;
    Ending ending(Wording wording) const;
};

// The installer's choices for every send, kept in the preferences.
struct SendPreferences {
    // Whether a send first shows what it changes. Unset: on once a profile was applied since
    // the last read (`profileApplied`).
    static bool showsChangesBeforeSend(bool profileApplied);
    static void setShowsChangesBeforeSend(bool on);
    // Whether a send reads the configuration back and compares it with what was written.
    static bool verifiesWrites();
    static void setVerifiesWrites(bool on);
};

class SendJob : public JobControl {
public:
    // `verify`: read the configuration back after the write and compare it.
    SendJob(ProductController &product, bool verify);
    // A profile document to apply through `profiles` before the write (checked by the apply;
    // its plan is loaded before the write starts).
    void applyFirst(Json document, ProfileFiles &profiles)
    {
        m_document = std::move(document);
        m_profiles = &profiles;
    }

    QCoro::Task<SendResult> run();

private:
    ProductController &m_product;
    const bool m_verify;
    std::optional<Json> m_document;
    ProfileFiles *m_profiles = nullptr;
};

} // namespace kestova::jobs
