#include "jobs/SendJob.h"

#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/ProfileFiles.h"
#include "core/Preferences.h"
#include "jobs/Visits.h"
#include "models/MainInfo.h"

#include <QCoreApplication>

namespace kestova::jobs {

namespace {
constexpr const char *kSendContext = "kestova::jobs::SendJob";
const QString changesKey = QStringLiteral("showChangesBeforeSend");
const QString verifyKey = QStringLiteral("verifiedWrites");
QString onOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }
} // namespace

bool SendPreferences::showsChangesBeforeSend(bool profileApplied)
{
    const QString stored = preferences::text(changesKey);
    if (stored.isEmpty())
        return profileApplied;
    return stored == QLatin1String("on");
}

void SendPreferences::setShowsChangesBeforeSend(bool on) { preferences::setText(changesKey, onOff(on)); }

bool SendPreferences::verifiesWrites() { return preferences::text(verifyKey) == QLatin1String("on"); }

void SendPreferences::setVerifiesWrites(bool on) { preferences::setText(verifyKey, onOff(on)); }

QString sentTo(const QString &model, Wording w)
{
    //: After a completed send; %1 is the unit's model ("CA-3432").
    return w(kSendContext, QT_TRANSLATE_NOOP("kestova::jobs::SendJob", "Sent to %1")).arg(model);
}

QString SendResult::summary(Wording w) const
{
    if (!written)
        return {};
    if (!checked)
        return sentTo(model, w);
    if (verification.verified)
        //: %1 is the unit's model; the unit was read back and holds what was sent.
        return w(kSendContext, QT_TRANSLATE_NOOP("kestova::jobs::SendJob", "Sent to %1 and checked")).arg(model);
    //: %1 says where the unit differs from what was written.
    return w(kSendContext, QT_TRANSLATE_NOOP("kestova::jobs::SendJob", "Verification failed: %1")).arg(verification.differenceIn(w));
}

QString SendResult::visitProblem(Wording w) const
{
    if (!written || visitFailure.isEmpty())
        return {};
    return visitNotKept(visitFailure, w);
}

Ending SendResult::ending(Wording w) const
{
    Ending e;
    e.outcome = ok() ? Outcome::Done : Outcome::Failed;
    e.unitState = summary(w);
    if (!ok() && written)
        e.error = e.unitState;
    return e;
}

SendJob::SendJob(ProductController &product, bool verify) : m_product(product), m_verify(verify) {}

QCoro::Task<SendResult> SendJob::run()
{
    SendResult r;
    if (m_document && m_profiles) {
        r.applied = co_await m_profiles->apply(std::move(*m_document));
        m_document.reset();
        if (!r.applied)
            co_return r;
        // The write must not cut off the plan load that the apply started.
        co_await m_profiles->planLoaded();
    }
    if (cancelRequested())
        co_return r;
    progress({0, 1, {}});
    r.checked = m_verify;
    if (m_verify) {
        r.verification = co_await writeAndVerify(m_product);
        r.written = r.verification.written;
    } else {
        r.written = co_await m_product.writeConfigToDevice(false); // it reports its failures itself
        r.verification.written = r.written;
    }
    if (!r.written)
        co_return r;
    progress({1, 1, {}});
    // A write needs the catalogue to know the model, so a written unit always has its name.
    if (const auto info = MainInfoController::to().mainInfo.value())
        r.model = info->modelName;

    // A write that did not hold is a visit too: the record says what the unit kept.
    VisitRecord record = currentVisit(m_product, m_verify ? QStringLiteral("verified write") : QStringLiteral("write"));
    if (r.checked && !r.verification.verified)
        record.result = r.summary(Wording::English);
    r.visitFailure = keepVisit(record);
    if (r.visitFailure.isEmpty())
        r.visit = std::move(record);
    co_return r;
}

} // namespace kestova::jobs
