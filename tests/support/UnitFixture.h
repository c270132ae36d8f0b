#pragma once

// A virtual unit on an in-process port behind a fast device link, the core built by its
// composition root, and every notice, question and overlay request recorded.

#include "support/InProcessPort.h"

#include "Controllers/CLoader.h"
#include "Controllers/ChannelsController.h"
#include "Controllers/CoreRoot.h"
#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/ProfileFiles.h"
#include "Controllers/SectionsController.h"
#include "Controllers/SupportedDevicesController.h"
#include "Controllers/TempController.h"
#include "Services/StorageFolders.h"
#include "Services/fileManagment.h"
#include "Services/USB_API.h"
#include "VirtualUnit.h"
#include "core/Preferences.h"
#include "core/Sync.h"
#include "core/UiServices.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace kestova::testing {

struct RecordingNotices : NoticeSink {
    QList<QPair<QString, QString>> seen;
    void showNotice(const QString &title, const QString &message) override { seen.append({title, message}); }
    bool contains(const QString &title, const QString &message) const { return seen.contains({title, message}); }
};

struct RecordingQuestions : QuestionService {
    QStringList asked;    // titles, in order
    QStringList contents; // their texts
    bool answer = false;
    QCoro::Task<bool> ask(QString title, QString content) override
    {
        asked.append(title);
        contents.append(content);
        co_return answer;
    }
};

struct RecordingLoader : LoaderSink {
    QStringList events; // "show" / "hide"
    void showOverlay() override { events.append(QStringLiteral("show")); }
    void hideOverlay() override { events.append(QStringLiteral("hide")); }
};

// Timings that keep failing exchanges short.
inline LinkTiming fastTiming()
{
    LinkTiming t;
    t.writeTimeoutMs = 300;
    t.receiveWaitMs = 300;
    t.lineLimitMs = 600;
    t.pauseMs = 0;
    return t;
}

// Controllers that wait for nothing and leave the unit to the test.
inline SessionSettings quickSession()
{
    SessionSettings s;
    s.watchForUnits = false;
    s.settleAfterWriteMs = 0;
    s.settleBeforeBarsMs = 0;
    s.chartSettleMs = 0;
    return s;
}

// The core built by its composition root over in-process ports, with fast exchanges.
inline CoreSettings inProcessCore(std::shared_ptr<serial::PortBackend> ports, SessionSettings session)
{
    CoreSettings c;
    c.assetRoot = QStringLiteral(KESTOVA_ASSETS);
    c.portBackends = {std::move(ports)};
    c.linkTiming = fastTiming();
    c.session = std::move(session);
    return c;
}

inline QString unitModelPath(const QString &model)
{
    return QStringLiteral(KESTOVA_SIM_UNITS) + QLatin1Char('/') + model + QStringLiteral(".json");
}

class UnitFixture {
public:
    // `model`: a file name in sim/units without ".json"; empty: no unit plugged in.
    // The whole core is registered; a plugged-in unit is selected.
    explicit UnitFixture(const QString &model = QStringLiteral("CA-2216"), SessionSettings session = quickSession())
    {
        preferences::useFile(prefsDir.filePath(QStringLiteral("prefs.ini")));
        // Visits recorded by a test's sends stay in the test's own folder, never the user's.
        storage::setDefaultVisitsFolder(prefsDir.filePath(QStringLiteral("visits")));
        ui::setNoticeSink(notices);
        ui::setQuestionService(questions);
        ui::setLoaderSink(loader);

        backend = std::make_shared<testing::InProcessBackend>();
        if (!model.isEmpty())
            unit = plug(model);

        root = std::make_unique<CoreRoot>(inProcessCore(backend, std::move(session)));
        blockingWait(root->start());
        api = &root->link();
        product = &root->product();
        profiles = &root->profiles();
        store = &root->profileStore();

        if (unit)
            blockingWait(api->findAvailableDevices());
    }

    ~UnitFixture()
    {
        root.reset();
        ui::setNoticeSink(nullptr);
        ui::setQuestionService(nullptr);
        ui::setLoaderSink(nullptr);
        preferences::useFile(QString());
        storage::setDefaultVisitsFolder(QString());
    }

    UnitFixture(const UnitFixture &) = delete;
    UnitFixture &operator=(const UnitFixture &) = delete;

    // Plugs a unit of `model` in on a new in-process port (scans see it from now on).
    std::shared_ptr<VirtualUnit> plug(const QString &model)
    {
        auto u = VirtualUnit::fromJsonFile(unitModelPath(model));
        const UnitModel m = u->model();
        const QString name = QStringLiteral("inproc%1").arg(++m_ports);
        backend->addPort({name, m.vid, m.pid, m.usbSerial}, u);
        m_names.append({u, name});
        return u;
    }

    // Unplugs `unit` (default: the first one) the way a cable pull does: its port vanishes.
    void unplug(const std::shared_ptr<VirtualUnit> &u = nullptr)
    {
        auto target = u ? u : unit;
        target->setConnected(false);
        for (const auto &[plugged, name] : m_names)
            if (plugged == target)
                backend->removePort(name);
    }

    USBAPI &link() { return *api; }
    MainInfoController &mainInfo() { return MainInfoController::to(); }
    SectionsController &sections() { return SectionsController::to(); }
    InputController &inputs() { return InputController::to(); }
    ChannelsController &channels() { return ChannelsController::to(); }
    TempController &temp() { return TempController::to(); }

    QTemporaryDir prefsDir;
    std::shared_ptr<RecordingNotices> notices = std::make_shared<RecordingNotices>();
    std::shared_ptr<RecordingQuestions> questions = std::make_shared<RecordingQuestions>();
    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
    std::shared_ptr<testing::InProcessBackend> backend;
    std::shared_ptr<VirtualUnit> unit;
    std::unique_ptr<CoreRoot> root;
    USBAPI *api = nullptr;
    // What the window's screen models are made with.
    const CoreSession &core() const { return root->session(); }

    ProductController *product = nullptr;
    ProfileFiles *profiles = nullptr;
    FileManager *store = nullptr;

private:
    int m_ports = 0;
    QList<QPair<std::shared_ptr<VirtualUnit>, QString>> m_names;
};

} // namespace kestova::testing
