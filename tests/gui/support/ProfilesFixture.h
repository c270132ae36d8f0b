#pragma once

// The controllers of a tool with no unit plugged in, a profiles folder in a temporary
// documents folder, and recorders for notices, questions and the loading overlay.

#include "support/UnitFixture.h"

#include "Controllers/CLoader.h"
#include "Controllers/CoreRoot.h"
#include "Controllers/ChannelsController.h"
#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Controllers/SupportedDevicesController.h"
#include "Controllers/TempController.h"
#include "Services/USB_API.h"
#include "Services/StorageFolders.h"
#include "Services/fileManagment.h"
#include "core/Assets.h"
#include "core/ControllerRegistry.h"
#include "core/Json.h"
#include "core/Preferences.h"
#include "core/Sync.h"
#include "core/UiServices.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace kestova::test {
using namespace kestova::testing;

struct NoticeRecorder : NoticeSink {
    QList<QPair<QString, QString>> seen;
    void showNotice(const QString &title, const QString &message) override { seen.append({title, message}); }
    bool contains(const QString &title, const QString &message) const { return seen.contains({title, message}); }
};

// Answers every question with `answer` and remembers the titles asked.
struct QuestionRecorder : QuestionService {
    QStringList asked;
    bool answer = false;
    QCoro::Task<bool> ask(QString title, QString) override
    {
        asked.append(title);
        co_return answer;
    }
};

struct LoaderRecorder : LoaderSink {
    void showOverlay() override {}
    void hideOverlay() override {}
};

class ProfilesFixture {
public:
    ProfilesFixture()
    {
        QStandardPaths::setTestModeEnabled(true);
        ControllerRegistry::reset();
        assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
        preferences::useFile(base.filePath(QStringLiteral("prefs.ini")));
        storage::setDefaultVisitsFolder(base.filePath(QStringLiteral("visits")));
        FileManager::setBaseFolder(base.filePath(QStringLiteral("Documents")));
        ui::setNoticeSink(notices);
        ui::setQuestionService(questions);
        ui::setLoaderSink(std::make_shared<LoaderRecorder>());

        // An in-process port source with no unit on it: no unit ever turns up.
        root = std::make_unique<CoreRoot>(inProcessCore(std::make_shared<InProcessBackend>(), quickSession()));
        blockingWait(root->start());
        product = &root->product();
        profiles = &root->profiles();
        files = &root->profileStore();
    }

    ~ProfilesFixture()
    {
        // A profile load leaves its plan loading behind; let it end before the controllers go.
        if (product)
            blockingWait(profiles->planLoaded());
        root.reset();
        ui::setNoticeSink(nullptr);
        ui::setQuestionService(nullptr);
        ui::setLoaderSink(nullptr);
        FileManager::setBaseFolder(QString());
        preferences::useFile(QString());
        storage::setDefaultVisitsFolder(QString());
        assets::setRoot(QString());
    }

    ProfilesFixture(const ProfilesFixture &) = delete;
    ProfilesFixture &operator=(const ProfilesFixture &) = delete;

    QString folder() const { return base.filePath(QStringLiteral("Documents/KestovaProfiles")); }
    QString file(const QString &name) const { return folder() + QLatin1Char('/') + name + QStringLiteral(".json"); }

    // A profile file of `name`: the default profile of a catalogue model, with a description.
    bool putProfile(const QString &name, const QString &description, const QString &model = QStringLiteral("CA-2216"))
    {
        QFile source(assets::filePath(QStringLiteral("profiles/%1.json").arg(model)));
        if (!source.open(QIODevice::ReadOnly))
            return false;
        Json document = Json::parse(source.readAll().toStdString(), nullptr, false);
        if (!document.is_object())
            return false;
        document["description"] = toStd(description);
        QDir().mkpath(folder());
        QFile target(file(name));
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const std::string text = document.dump();
        return target.write(text.data(), qint64(text.size())) == qint64(text.size());
    }

    // Moves the first channel of profile `name` half a channel off its plan, as a retune does.
    bool moveOffPlan(const QString &name)
    {
        QFile f(file(name));
        if (!f.open(QIODevice::ReadWrite))
            return false;
        Json document = Json::parse(f.readAll().toStdString(), nullptr, false);
        if (!document.is_object() || !document["channels"].is_array() || document["channels"].empty())
            return false;
        Json &first = document["channels"][0];
        first["infreq"] = first["infreq"].get<int>() + 500;
        const std::string text = document.dump();
        return f.resize(0) && f.write(text.data(), qint64(text.size())) == qint64(text.size());
    }

    // Lists the folder into FileManager::files and waits for the listing.
    bool list() { return blockingWait(files->findAllFiles()); }

    QTemporaryDir base;
    std::shared_ptr<NoticeRecorder> notices = std::make_shared<NoticeRecorder>();
    std::shared_ptr<QuestionRecorder> questions = std::make_shared<QuestionRecorder>();
    std::unique_ptr<CoreRoot> root;
    ProductController *product = nullptr;
    ProfileFiles *profiles = nullptr;
    FileManager *files = nullptr;
};

} // namespace kestova::test
