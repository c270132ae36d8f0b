#include "screens/home/SendFlow.h"

#include <QCoreApplication>

#include "Controllers/ChannelsController.h"
#include "Controllers/InstallationRecord.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Services/ProfileDiff.h"
#include "Services/USB_API.h"
#include "Services/VisitHistory.h"
#include "core/Failures.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/Preferences.h"
#include "core/UiServices.h"
#include "models/MainInfo.h"
#include "screens/sidemenu/RecordsModel.h"

namespace kestova {

namespace {

const QString changesKey = QStringLiteral("showChangesBeforeSend");
const QString verifyKey = QStringLiteral("verifiedWrites");
// A question the window can still show whole; the rest is counted.
constexpr qsizetype shownChanges = 12;

QString onOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

QStringList shownLines(const QStringList &changes)
{
    QStringList shown = changes.mid(0, shownChanges);
    if (changes.size() > shownChanges)
        shown.append(QCoreApplication::translate("SendFlow", "... and %1 more").arg(changes.size() - shownChanges));
    return shown;
}

// A write needs the catalogue to know the model, so a written unit always has its name.
QString unitName()
{
    const auto info = MainInfoController::to().mainInfo.value();
    return info ? info->modelName : QString();
}

//: A notice after a completed send; %1 is the unit's model ("CA-3432").
QString sentText() { return QCoreApplication::translate("SendFlow", "Sent to %1").arg(unitName()); }

} // namespace

QProperty<bool> &SendFlow::configLoaded() const { return ProductController::to().configLoaded; }
QProperty<bool> &SendFlow::readingDevice() const { return ProductController::to().readingDevice; }
QProperty<bool> &SendFlow::unitLost() const { return ProductController::to().unitLost; }
ObservableList<Section> &SendFlow::sections() const { return SectionsController::to().sections; }

bool SendFlow::unitSelected() const { return ProductController::to().usbApi->device() != nullptr; }

bool SendFlow::showsTabs() const { return !sections().isEmpty() && configLoaded().value(); }

void SendFlow::leaveConfiguration() { ProductController::to().configLoaded = false; }

QCoro::Task<bool> SendFlow::read()
{
    // A read replaces the configuration in hand: edits not yet sent are asked for first.
    const bool keep = co_await confirmDiscard();
    if (!keep)
        co_return false;
    co_return co_await ProductController::to().readConfigFromDevice();
}

QCoro::Task<bool> SendFlow::confirmDiscard()
{
    if (!ProductController::to().configChanged())
        co_return true;
    const QStringList changes = SendFlow::changesToSend();
    if (changes.isEmpty())
        co_return true;
    const bool confirmed = co_await ui::questions().ask(
        QStringLiteral(QT_TRANSLATE_NOOP("kestova::QuestionDialog", "Discard the changes not sent?")),
        QCoreApplication::translate("SendFlow", "Reading the unit replaces the configuration on screen. These changes "
                                                "were not sent and are lost:\n%1\n\nRead anyway?")
            .arg(shownLines(changes).join(QLatin1Char('\n'))));
    co_return confirmed;
}

QCoro::Task<> SendFlow::adjustBeforeTab(int index)
{
    if (index != adjustmentTab)
        co_return;
    try {
        auto &product = ProductController::to();
        // The step writes the changes not yet sent before it measures: a write the installer
        // did not start, so asked first. On "No" the tab shows the chart as it is.
        if (product.configChanged() && product.usbApi->device()) {
            const QString title = QCoreApplication::translate("SendFlow", "Adjust");
            //: Before the adjustment tab writes changes not yet sent; %1 is the unit (CA-3432), %2 seconds.
            const QString question = QCoreApplication::translate("SendFlow",
                                                                 "The changes not yet sent are written to %1 now, for "
                                                                 "about %2 s, so that the levels measured include them. "
                                                                 "Go on?")
                                         .arg(unitName())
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
            ui::notices().showNotice(QStringLiteral("Success"), sentText());
    } catch (const std::exception &e) {
        reportEscapedError(e);
    }
}

// Whether the installer wants the write after seeing what it changes; true when it changes nothing.
QCoro::Task<bool> SendFlow::confirm()
{
    if (!SendFlow::showsChangesBeforeSend())
        co_return true;
    const QStringList changes = SendFlow::changesToSend();
    if (changes.isEmpty())
        co_return true;
    const QStringList shown = shownLines(changes);
    const bool confirmed = co_await ui::questions().ask(
        // The title stays the question's key; the dialog shows it translated.
        QStringLiteral(QT_TRANSLATE_NOOP("kestova::QuestionDialog", "What will change")),
        QCoreApplication::translate("SendFlow", "Sending changes the unit as it was last read or written:\n%1\n\nSend these changes?").arg(shown.join(QLatin1Char('\n'))));
    co_return confirmed;
}

namespace {

QCoro::Task<> sendConfiguration()
{
    auto &product = ProductController::to();
    if (!SendFlow::verifiesWrites()) {
        const bool written = co_await product.writeConfigToDevice(false); // it reports its failures itself
        if (written) {
            ui::notices().showNotice(QStringLiteral("Success"), sentText());
            RecordsModel::recordVisit(QStringLiteral("write"));
        }
        co_return;
    }
    const VerifiedWrite result = co_await writeAndVerify(product);
    if (!result.written)
        co_return;
    if (!result.verified)
        ui::notices().showNotice(QStringLiteral("Error"),
                                 QCoreApplication::translate("SendFlow", "The unit does not hold what was written: %1").arg(result.difference));
    else
        ui::notices().showNotice(QStringLiteral("Success"),
                                 //: %1 is the unit's model; the unit was read back and holds what was sent.
                                 QCoreApplication::translate("SendFlow", "Sent to %1 and checked").arg(unitName()));
    RecordsModel::recordVisit(QStringLiteral("verified write"), result.verified ? QString() : result.difference);
}

} // namespace

bool SendFlow::showsChangesBeforeSend()
{
    const QString stored = preferences::text(changesKey);
    if (stored.isEmpty())
        return ProductController::to().profileApplied();
    return stored == QLatin1String("on");
}

void SendFlow::setShowsChangesBeforeSend(bool on) { preferences::setText(changesKey, onOff(on)); }

bool SendFlow::verifiesWrites() { return preferences::text(verifyKey) == QLatin1String("on"); }

void SendFlow::setVerifiesWrites(bool on) { preferences::setText(verifyKey, onOff(on)); }

QStringList SendFlow::changesToSend()
{
    const auto &product = ProductController::to();
    // Before any read the unit's configuration is unknown: everything is shown as a change.
    const Json before = product.lastReadDocument() ? *product.lastReadDocument() : Json::object();
    QStringList lines;
    for (const profile::Difference &d : profile::differences(before, currentDocument(product), profile::Wording::Translated))
        lines.append(d.line());
    return lines;
}

QCoro::Task<> SendFlow::send(int index)
{
    bool barsReady = true;
    // Sections whose channels the chart leaves out for their slots' order: in order after the
    // send, so measured then.
    bool chartPartial = false;
    if (index == adjustmentTab) {
        chartPartial = !ChannelsController::to().sectionsNotMeasurable().isEmpty();
        try {
            auto &product = ProductController::to();
            const bool regenerated = co_await ChannelsController::to().generateAllChannelBars(product.usbApi);
            Q_UNUSED(regenerated);
        } catch (const std::exception &e) {
            barsReady = false;
            logLine(QStringLiteral("Send skipped, the level bars failed: %1").arg(QString::fromUtf8(e.what())));
        }
    }
    if (barsReady) {
        try {
            co_await sendConfiguration();
            auto &channels = ChannelsController::to();
            if (chartPartial && channels.sectionsNotMeasurable().isEmpty()) {
                auto regenerating = channels.generateAllChannelBars(ProductController::to().usbApi);
                co_await regenerating;
            }
        } catch (const std::exception &e) {
            reportEscapedError(e);
        }
    }
}

} // namespace kestova
