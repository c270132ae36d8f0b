#include "screens/home/SendFlow.h"

#include <QCoreApplication>

#include "Controllers/ChannelsController.h"
#include "jobs/InstallationRecord.h"
#include "jobs/SendJob.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Services/ProfileDiff.h"
#include "Services/USB_API.h"
#include "core/Failures.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/UiServices.h"
#include "models/MainInfo.h"

namespace kestova {

namespace {

// A question the window can still show whole; the rest is counted.
constexpr qsizetype shownChanges = 12;

QStringList shownLines(const QStringList &changes)
{
    QStringList shown = changes.mid(0, shownChanges);
    if (changes.size() > shownChanges)
        shown.append(QCoreApplication::translate("SendFlow", "... and %1 more").arg(changes.size() - shownChanges));
    return shown;
}

// A write needs the catalogue to know the model, so a written unit always has its name.
QString unitName(const jobs::UnitSession &s)
{
    const auto info = s.mainInfo.mainInfo.value();
    return info ? info->modelName : QString();
}

// The operations take the session by value: they run on after the page and its flow are gone.
QCoro::Task<bool> confirmDiscardIn(jobs::UnitSession s)
{
    if (!s.product.configChanged())
        co_return true;
    const QStringList changes = SendFlow(s).changesToSend();
    if (changes.isEmpty())
        co_return true;
    const bool confirmed = co_await ui::questions().ask(
        QStringLiteral(QT_TRANSLATE_NOOP("kestova::QuestionDialog", "Discard the changes not sent?")),
        QCoreApplication::translate("SendFlow", "Reading the unit replaces the configuration on screen. These changes "
                                                "were not sent and are lost:\n%1\n\nRead anyway?")
            .arg(shownLines(changes).join(QLatin1Char('\n'))));
    co_return confirmed;
}

QCoro::Task<bool> readIn(jobs::UnitSession s)
{
    // A read replaces the configuration in hand: edits not yet sent are asked for first.
    const bool keep = co_await confirmDiscardIn(s);
    if (!keep)
        co_return false;
    co_return co_await s.product.readConfigFromDevice();
}

QCoro::Task<> adjustBeforeTabIn(jobs::UnitSession s, int index)
{
    if (index != SendFlow::adjustmentTab)
        co_return;
    try {
        auto &product = s.product;
        // The step writes the changes not yet sent before it measures: a write the installer
        // did not start, so asked first. On "No" the tab shows the chart as it is.
        if (product.configChanged() && product.usbApi->device()) {
            const QString title = QCoreApplication::translate("SendFlow", "Adjust");
            //: Before the adjustment tab writes changes not yet sent; %1 is the unit (CA-3432), %2 seconds.
            const QString question = QCoreApplication::translate("SendFlow",
                                                                 "The changes not yet sent are written to %1 now, for "
                                                                 "about %2 s, so that the levels measured include them. "
                                                                 "Go on?")
                                         .arg(unitName(s))
                                         .arg(product.aboutWriteSeconds());
            const bool yes = co_await ui::questions().ask(title, question);
            if (!yes)
                co_return;
        }
        const int writes = product.writesCompleted();
        const bool adjusted = co_await product.adjust();
        Q_UNUSED(adjusted);
        // The step sends changes not yet sent before it measures.
        if (product.writesCompleted() != writes)
            ui::notices().showNotice(QStringLiteral("Success"), jobs::sentTo(unitName(s), Wording::Translated));
    } catch (const std::exception &e) {
        reportEscapedError(e);
    }
}

// Whether the installer wants the write after seeing what it changes; true when it changes nothing.
QCoro::Task<bool> confirmIn(jobs::UnitSession s)
{
    const SendFlow flow(s);
    if (!flow.showsChangesBeforeSend())
        co_return true;
    const QStringList changes = flow.changesToSend();
    if (changes.isEmpty())
        co_return true;
    const QStringList shown = shownLines(changes);
    const bool confirmed = co_await ui::questions().ask(
        // The title stays the question's key; the dialog shows it translated.
        QStringLiteral(QT_TRANSLATE_NOOP("kestova::QuestionDialog", "What will change")),
        QCoreApplication::translate("SendFlow", "Sending changes the unit as it was last read or written:\n%1\n\nSend these changes?").arg(shown.join(QLatin1Char('\n'))));
    co_return confirmed;
}

QCoro::Task<> sendConfiguration(jobs::UnitSession s)
{
    jobs::SendJob job(s.product, jobs::SendPreferences::verifiesWrites());
    const jobs::SendResult result = co_await job.run();
    if (!result.written)
        co_return; // the write showed its failure itself
    ui::notices().showNotice(result.ok() ? QStringLiteral("Success") : QStringLiteral("Error"), result.summary(Wording::Translated));
    if (const QString problem = result.visitProblem(Wording::Translated); !problem.isEmpty())
        ui::notices().showNotice(QStringLiteral("Error"), problem);
}

QCoro::Task<> sendIn(jobs::UnitSession s, int index)
{
    bool barsReady = true;
    // Sections whose channels the chart leaves out for their slots' order: in order after the
    // send, so measured then.
    bool chartPartial = false;
    if (index == SendFlow::adjustmentTab) {
        chartPartial = !s.channels.sectionsNotMeasurable().isEmpty();
        try {
            const bool regenerated = co_await s.channels.generateAllChannelBars(s.product.usbApi);
            Q_UNUSED(regenerated);
        } catch (const std::exception &e) {
            barsReady = false;
            logLine(QStringLiteral("Send skipped, the level bars failed: %1").arg(QString::fromUtf8(e.what())));
        }
    }
    if (barsReady) {
        try {
            co_await sendConfiguration(s);
            if (chartPartial && s.channels.sectionsNotMeasurable().isEmpty()) {
                auto regenerating = s.channels.generateAllChannelBars(s.product.usbApi);
                co_await regenerating;
            }
        } catch (const std::exception &e) {
            reportEscapedError(e);
        }
    }
}

} // namespace

QProperty<bool> &SendFlow::configLoaded() const { return m_s.product.configLoaded; }
QProperty<bool> &SendFlow::readingDevice() const { return m_s.product.readingDevice; }
QProperty<bool> &SendFlow::unitLost() const { return m_s.product.unitLost; }
ObservableList<Section> &SendFlow::sections() const { return m_s.sections.sections; }

bool SendFlow::unitSelected() const { return m_s.product.usbApi->device() != nullptr; }

bool SendFlow::showsTabs() const { return !sections().isEmpty() && configLoaded().value(); }

void SendFlow::leaveConfiguration() { m_s.product.configLoaded = false; }

QCoro::Task<bool> SendFlow::read() const { return readIn(m_s); }

QCoro::Task<bool> SendFlow::confirmDiscard() const { return confirmDiscardIn(m_s); }

QCoro::Task<> SendFlow::adjustBeforeTab(int index) const { return adjustBeforeTabIn(m_s, index); }

QCoro::Task<bool> SendFlow::confirm() const { return confirmIn(m_s); }

QCoro::Task<> SendFlow::send(int index) const { return sendIn(m_s, index); }

bool SendFlow::showsChangesBeforeSend() const { return jobs::SendPreferences::showsChangesBeforeSend(m_s.product.profileApplied()); }

void SendFlow::setShowsChangesBeforeSend(bool on) { jobs::SendPreferences::setShowsChangesBeforeSend(on); }

bool SendFlow::verifiesWrites() { return jobs::SendPreferences::verifiesWrites(); }

void SendFlow::setVerifiesWrites(bool on) { jobs::SendPreferences::setVerifiesWrites(on); }

QStringList SendFlow::changesToSend() const
{
    const auto &product = m_s.product;
    // Before any read the unit's configuration is unknown: everything is shown as a change.
    const Json before = product.lastReadDocument() ? *product.lastReadDocument() : Json::object();
    QStringList lines;
    for (const profile::Difference &d : profile::differences(before, currentDocument(product), profile::Wording::Translated))
        lines.append(d.line());
    return lines;
}

} // namespace kestova
