#include "Controllers/ProductController.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/ConfigurationDocument.h"
#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/SectionsController.h"
#include "Controllers/SupportedDevicesController.h"
#include "Controllers/TempController.h"
#include "Services/USB_API.h"
#include "Services/functions.h"
#include "core/Failures.h"
#include "core/OverlayScope.h"
#include "core/PreciseWait.h"
#include "core/Preferences.h"
#include "core/UiServices.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/ProfileDocument.h"
#include "models/Section.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <optional>

namespace kestova {

namespace {

// Marks a long operation as running for as long as it lives.
class BusyScope {
public:
    explicit BusyScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~BusyScope() { m_flag = false; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool &m_flag;
};

constexpr int lastAddress = 255; // data bytes are single bytes

bool isAddress(int value) { return value >= 0 && value <= lastAddress; }

// Why the configuration held now cannot be sent as it is: a section, slot or input that the
// write would address lies outside what a data byte carries. Checked before the first
// exchange, so such a configuration leaves the unit untouched. Empty when all is well.
QString addressProblem()
{
    for (const auto &section : SectionsController::to().sections) {
        const bool addressed = section->levelRange >= 1 || section->maxChannelCnt > 0;
        if (addressed && !isAddress(section->id))
            return QStringLiteral("Not written: section id %1 is outside 0 to %2").arg(section->id).arg(lastAddress);
        if (section->maxChannelCnt > lastAddress + 1)
            return QStringLiteral("Not written: section %1 has %2 channel slots; a section has at most %3")
                .arg(section->id)
                .arg(section->maxChannelCnt)
                .arg(lastAddress + 1);
    }
    for (const auto &input : InputController::to().inputs) {
        if (input->dcTypeMask >= 1 && (!isAddress(input->sectionId) || !isAddress(input->index)))
            return QStringLiteral("Not written: input %1 of section %2 is outside 0 to %3")
                .arg(input->index)
                .arg(input->sectionId)
                .arg(lastAddress);
    }
    return {};
}

} // namespace

ProductController::ProductController(USBAPI &link, SessionSettings settings)
    : usbApi(&link)
    , m_settings(std::move(settings))
{
}

ProductController::~ProductController() = default;

QCoro::Task<> ProductController::onInit()
{
    const QString country = co_await readCountry();
    MainInfoController::to().mainInfo.value()->country = country;
    if (!m_settings.watchForUnits)
        co_return;

    const auto found = co_await usbApi->findAvailableDevices();

    if (!m_timer) {
        m_timer = std::make_unique<QTimer>();
        m_timer->setInterval(m_settings.pollIntervalMs);
        QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { pollStep(); });
        m_timer->start();
    }

    if (!found.isEmpty()) {
        OverlayScope overlay;
        const bool present = co_await usbApi->checkDeviceStatus(true);
        if (present)
            co_await readDeviceInformation();
    }
}

QCoro::Task<QString> ProductController::readCountry()
{
    QString country = preferences::text(QStringLiteral("lastCountry"));
    if (country.size() > 2)
        country = MainInfo::cutCountry(country);
    if (country.isEmpty())
        country = QStringLiteral("LT");
    co_return country;
}

bool ProductController::pollRunning() const { return m_timer && m_timer->isActive(); }

QCoro::Task<> ProductController::pollStep()
{
    if (m_polling)
        co_return;
    if (usbApi->device()) {
        // A unit pulled while idle, or during a read that failed for it, would otherwise stay
        // selected, and never be offered again once plugged back in.
        if (m_busy)
            co_return;
        m_polling = true;
        try {
            const bool present = co_await usbApi->checkDeviceStatus(false);
            if (!present && !m_busy && usbApi->device()) {
                logLine(QStringLiteral("The unit is no longer connected"));
                usbApi->forgetDevice();
                unitLost = true;
                ui::notices().showNotice(QStringLiteral("Error"), QStringLiteral("The unit is no longer connected"));
            }
        } catch (const std::exception &e) {
            logLine(errorText(e));
        }
        m_polling = false;
        co_return;
    }
    m_polling = true;
    try {
        const auto found = co_await usbApi->findAvailableDevices();
        if (!found.isEmpty()) {
            unitLost = false;
            // The scan selected the unit, so the next steps stay quiet until it is gone.
            const bool load = co_await ui::questions().ask(
                QStringLiteral("Device Connection"),
                QStringLiteral("New connection established, \ndo you want to load parameters?"));
            if (load) {
                OverlayScope overlay;
                co_await readDeviceInformation();
            }
        }
    } catch (const std::exception &e) {
        logLine(errorText(e));
    }
    m_polling = false;
}

QCoro::Task<bool> ProductController::readDeviceInformation()
{
    if (m_busy) {
        logLine(QStringLiteral("Read refused: another read, write or adjustment is running"));
        co_return false;
    }
    BusyScope busy(m_busy);

    configLoaded = false;
    readingDevice = true;

    auto &channels = ChannelsController::to();
    auto &inputs = InputController::to();
    auto &sections = SectionsController::to();
    channels.channelsPlan.clear();
    channels.channels.clear();
    channels.forgetLayouts();
    inputs.inputs.clear();
    sections.sections.clear();

    USBAPI *link = usbApi;
    try {
        co_await MainInfoController::to().readMainInfo(link);
        const bool temperatureRead = co_await TempController::to().readTemperature(link);
        if (!temperatureRead)
            logLine(QStringLiteral("failed to readTemperature"));
        const auto info = MainInfoController::to().mainInfo.value();
        co_await channels.loadChannelPlan(info->country.value());

        for (int i = 0; i < info->sectionCnt; ++i) {
            co_await sections.readSection(link, i);
            if (i >= sections.sections.size())
                throw OperationError("Failed to read Section ");
            const auto section = sections.sections.at(i);
            for (int j = 0; j < section->inputCnt; ++j)
                co_await inputs.readInput(link, i, j);
            co_await channels.readChannels(link, i);
            if (section->maxChannelCnt > 0) {
                channels.equalize(i, true);
                co_await channels.generateChannelBars(link, i);
            }
            configLoaded = true;
        }
    } catch (const std::exception &e) {
        readingDevice = false;
        reportFailure(e);
        co_return false;
    }
    readingDevice = false;
    // A completed read replaces the configuration in hand: nothing is left unsent.
    m_configChanged = false;
    m_lastReadDocument = std::make_shared<const Json>(currentDocument(*this));
    m_profileApplied = false;
    if (const QString note = channels.gapNote(); !note.isEmpty())
        Utils::showSnackbar(QCoreApplication::translate("ChannelLayout", "Channel slots"), note);
    co_return true;
}

QCoro::Task<bool> ProductController::readConfigFromDevice()
{
    // GCC 12 mis-compiles a co_await inside a negated condition here: keep it a statement.
    const bool present = co_await usbApi->checkDeviceStatus(true);
    if (!present)
        co_return false;
    OverlayScope overlay;
    co_await readDeviceInformation(); // its failures were shown already
    co_return true;
}

QCoro::Task<bool> ProductController::writeConfigToDevice(bool showLoader_)
{
    if (m_busy) {
        logLine(QStringLiteral("Write refused: another read, write or adjustment is running"));
        co_return false;
    }
    BusyScope busy(m_busy);
    auto result = co_await writeConfiguration(showLoader_);
    co_return result;
}

QCoro::Task<bool> ProductController::writeConfiguration(bool withLoader)
{
    const bool present = co_await usbApi->checkDeviceStatus(true);
    if (!present)
        co_return false;

    USBAPI *link = usbApi;
    QString refused;
    try {
        const auto device = usbApi->device();
        const QString model = MainInfoController::to().mainInfo.value()->modelName;
        if (!device || !SupportedDevicesController::to().deviceSupported(device->vid, device->pid, model)) {
            Utils::showSnackbar(QStringLiteral("Error"), QStringLiteral("Profile not compatible with device"));
            co_return false;
        }
        if (const QString problem = addressProblem(); !problem.isEmpty())
            throw OperationError(problem);
        std::optional<OverlayScope> overlay;
        if (withLoader)
            overlay.emplace();
        // A refusal ends only the step it happens in; the next step still runs. The unit
        // then lacks part of the configuration, so the write as a whole has failed.
        const bool sectionsOk = co_await SectionsController::to().writeSectionsParams(link);
        if (!sectionsOk)
            refused = QStringLiteral("Failed to write Sections Params");
        const bool channelsOk = co_await ChannelsController::to().writeChannels(link);
        if (!channelsOk && refused.isEmpty())
            refused = QStringLiteral("Failed to write Channels");
        const bool dcOk = co_await InputController::to().writeDCValues(link);
        if (!dcOk && refused.isEmpty())
            refused = QStringLiteral("Failed to Load write DC Value");
    } catch (const std::exception &e) {
        reportFailure(e);
        co_return false;
    }
    if (!refused.isEmpty()) {
        logLine(QStringLiteral("The unit refused a write: %1").arg(refused));
        Utils::showSnackbar(QStringLiteral("Error"), refused);
        co_return false;
    }
    m_configChanged = false;
    ++m_writesCompleted;
    noteUnitHoldsConfiguration();
    co_return true;
}

void ProductController::noteUnitHoldsConfiguration()
{
    m_lastReadDocument = std::make_shared<const Json>(currentDocument(*this));
}

QCoro::Task<> ProductController::pause(int ms)
{
    if (m_settings.adjustWait) {
        auto wait = m_settings.adjustWait(ms);
        co_await wait;
    } else {
        co_await waitAtLeast(std::chrono::milliseconds(ms));
    }
}

int ProductController::aboutWriteSeconds() const
{
    // One exchange per section with levels, per slot of every section with slots, per input
    // with a DC supply; then the wait the adjustment step keeps after writing.
    qint64 exchanges = 0;
    for (const auto &section : SectionsController::to().sections.value())
        exchanges += (section->levelRange >= 1 ? 1 : 0) + std::max(0, section->maxChannelCnt);
    for (const auto &input : InputController::to().inputs.value())
        exchanges += input->dcTypeMask >= 1 ? 1 : 0;
    return usbApi->timing().aboutSeconds(exchanges, m_settings.settleAfterWriteMs);
}

QCoro::Task<bool> ProductController::adjust()
{
    if (m_busy) {
        logLine(QStringLiteral("Adjustment refused: another read, write or adjustment is running"));
        co_return false;
    }
    BusyScope busy(m_busy);

    bool result = true;
    OverlayScope overlay;
    try {
        if (m_configChanged.value()) {
            result = co_await writeConfiguration(false);
            const bool present = co_await usbApi->checkDeviceStatus(false);
            if (present)
                co_await pause(m_settings.settleAfterWriteMs);
        }
        co_await pause(m_settings.settleBeforeBarsMs);
        if (result)
            result = co_await ChannelsController::to().generateAllChannelBars(usbApi);
    } catch (const std::exception &e) {
        // A step that failed leaves no success to report: the chart was not refreshed.
        result = false;
        reportFailure(e);
    }
    co_return result;
}

void ProductController::noteProfileApplied()
{
    configLoaded = true;
    m_configChanged = true;
    m_profileApplied = true;
}

} // namespace kestova
