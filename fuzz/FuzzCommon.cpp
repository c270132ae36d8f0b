#include "FuzzCommon.h"

#include "core/Assets.h"
#include "core/Log.h"
#include "core/UiServices.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kestova::fuzz {

namespace {
class SilentNotices : public NoticeSink {
public:
    void showNotice(const QString &, const QString &) override {}
};
} // namespace

void initialise(int *argc, char ***argv)
{
    static QCoreApplication *app = nullptr;
    if (app)
        return;
    app = new QCoreApplication(*argc, *argv);
    setLogSink([](const QString &) {});
    ui::setNoticeSink(std::make_shared<SilentNotices>());
    assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
}

void broken(const char *what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace kestova::fuzz
