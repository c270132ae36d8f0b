// A profile document from any text, through everything that follows a load without a unit:
// decoded, applied to the controllers, saved again (the tool's own document must decode and
// apply again), and the level options, equalizer offsets and write payloads computed from it.

#include "FuzzCommon.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/CoreRoot.h"
#include "Controllers/InputController.h"
#include "Controllers/ProductController.h"
#include "Controllers/ProfileFiles.h"
#include "Controllers/SectionsController.h"
#include "core/Json.h"
#include "core/OperationError.h"
#include "core/Sync.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/ProfileDocument.h"
#include "models/Section.h"

using namespace kestova;

namespace {

class NoPorts : public serial::PortBackend {
public:
    QList<serial::PortInfo> listPorts() override { return {}; }
    std::shared_ptr<serial::SerialPort> portByName(const serial::PortInfo &) override { return nullptr; }
};

CoreRoot *g_root = nullptr;

bool apply(const Json &document)
{
    ProfileFiles &profiles = g_root->profiles();
    const bool applied = blockingWait(profiles.apply(document));
    blockingWait(profiles.planLoaded());
    return applied;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    CoreSettings settings;
    settings.assetRoot = QStringLiteral(KESTOVA_ASSETS);
    settings.portBackends = {std::make_shared<NoPorts>()};
    settings.session.watchForUnits = false;
    g_root = new CoreRoot(std::move(settings));
    blockingWait(g_root->start());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<Json> document = profile::decode(fuzz::bytes(data, size), QStringLiteral("fuzz"));
    if (!document || !apply(*document))
        return 0;

    const QString saved = blockingWait(g_root->profiles().documentText(QStringLiteral("again")));
    const std::optional<Json> again = profile::decode(saved.toUtf8(), QStringLiteral("saved"));
    if (!again)
        fuzz::broken("the tool's own document does not decode");
    if (!apply(*again))
        fuzz::broken("the tool's own document does not apply");
    if (blockingWait(g_root->profiles().documentText(QStringLiteral("again"))) != saved)
        fuzz::broken("a saved document changes when applied and saved again");

    // What the screens and the write compute from the configuration.
    const auto sections = SectionsController::to().sections.value();
    for (int i = 0; i < sections.size(); ++i) {
        const auto &section = sections[i];
        if (section->getLevelOptions().size() > Section::maxLevelOptions)
            fuzz::broken("more level options than a selector offers");
        section->isLevelOption(section->selectedLevelValue.value());
        SectionsController::sectionParamsPayload(*section, i % 2 == 0, QStringLiteral("LT"));
        try {
            ChannelsController::to().equalize(i, (i % 2) == 0);
        } catch (const OperationError &) {
        }
    }
    for (const auto &channel : ChannelsController::to().channels)
        channel->toBinary();
    for (const auto &input : InputController::to().inputs) {
        input->getDCOptions();
        InputController::dcValuePayload(*input);
    }
    return 0;
}
