// Renders the profile manager to PNG files at the window's real size (1024 x 480), hosted as
// the home page hosts it, over a stand-in for the home page:
//   QT_QPA_PLATFORM=offscreen build/tests/gui/profile_screens OUTPUT_DIR
// Writes profile-manager-editing.png (four profiles, one being edited, one off its plan) and
// profile-manager-close-question.png (the question asked when closing with edits) and
// profile-manager-plan-question.png (the corrected copy offered for the profile off its plan), and
// send-what-will-change.png (the question before a send that changes the unit).

#include "Languages.h"
#include "ProfilesFixture.h"

#include "jobs/InstallationRecord.h"
#include "Controllers/ConfigurationDocument.h"
#include "support/ProductAccess.h"
#include "screens/home/SendFlow.h"
#include "screens/profiles/ProfileTableView.h"
#include "gui/Theme.h"
#include "WidgetServices.h"
#include "widgets/Card.h"
#include "widgets/EditableTable/editable.h"
#include "widgets/QuestionDialog.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>

using namespace kestova;
using namespace kestova::test;
using namespace kestova::testing;

namespace {

bool save(QWidget *window, const QString &dir, const QString &name)
{
    QTest::qWait(60);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The home page's frame: the title bar colour with the page behind a white card.
QWidget *makeWindow()
{
    auto *window = new QWidget;
    window->resize(1024, 480);
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Background));
    window->setPalette(pal);
    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(5, 5, 5, 5);
    auto *title = new QLabel(QStringLiteral("Configuration"), window);
    theme::applyTextStyle(title, theme::TextRole::DisplayLarge, 1.2);
    column->addWidget(title);
    auto *card = new Card(window, 4, Qt::white);
    column->addWidget(card, 1);
    window->show();
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // KESTOVA_LANGUAGE=de: the pictures in that language.
    kestova::i18n::apply(qEnvironmentVariable("KESTOVA_LANGUAGE"));
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);

    ProfilesFixture fixture;
    theme::install(app);
    QWidget *window = makeWindow();
    installWidgetServices(window);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        std::fprintf(stderr, "window not active: no focus border in the pictures\n");

    if (!fixture.putProfile(QStringLiteral("Rooftop_main"), QStringLiteral("Block A, rooftop aerial, UHF and band III"))
        || !fixture.putProfile(QStringLiteral("Hotel_Vilnius"), QStringLiteral("Hotel, 3 inputs, masthead DC on"),
                               QStringLiteral("CA-3432"))
        || !fixture.putProfile(QStringLiteral("Test_bench"), QStringLiteral("Workshop unit"), QStringLiteral("CA-1108"))
        || !fixture.putProfile(QStringLiteral("School_2019"), QStringLiteral("Before the retune"))
        || !fixture.moveOffPlan(QStringLiteral("School_2019"))) {
        std::fprintf(stderr, "cannot write the sample profiles\n");
        return 1;
    }
    // Profiles written on different days, as a real folder has them.
    const QList<QPair<QString, QDate>> written{{QStringLiteral("Rooftop_main"), QDate(2024, 3, 12)},
                                              {QStringLiteral("Hotel_Vilnius"), QDate(2024, 5, 2)},
                                              {QStringLiteral("Test_bench"), QDate(2024, 5, 21)},
                                              {QStringLiteral("School_2019"), QDate(2019, 9, 2)}};
    for (const auto &[name, date] : written) {
        QFile f(fixture.file(name));
        if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(QDateTime(date, QTime(10, 0)), QFileDevice::FileModificationTime))
            std::fprintf(stderr, "cannot date %s\n", qPrintable(name));
    }
    // The pointer rests outside the dialog: no button shows its hover.
    QCursor::setPos(window->mapToGlobal(QPoint(1010, 470)));
    // As the home page does: the listing starts, then the manager opens and fills.
    fixture.list();
    auto *dialog = new ProfileManagerDialog(fixture.root->session(), window);
    dialog->open();
    QTest::qWait(50);

    // One row being edited: its description gets a note, the cursor stays in it.
    Editable *table = dialog->view()->table();
    CellField *field = table->field(1, 2);
    if (!field) {
        std::fprintf(stderr, "no description cell in row 1\n");
        return 1;
    }
    field->setFocus(Qt::MouseFocusReason);
    field->end(false);
    QTest::keyClicks(field, QStringLiteral(", checked 05/2024"));
    QTest::qWait(50);
    bool ok = save(window, outDir, QStringLiteral("profile-manager-editing"));

    dialog->view()->askToClose();
    QTest::qWait(50);
    ok = save(window, outDir, QStringLiteral("profile-manager-close-question")) && ok;
    if (QuestionDialog *q = dialog->view()->openQuestion())
        q->reject();
    QTest::qWait(50);

    // The mark of the profile off its plan, pressed: the question names each channel to move.
    for (int row = 0; row < table->rowCount(); ++row)
        if (QAction *mark = dialog->view()->planMark(row))
            mark->trigger();
    QTest::qWait(50);
    ok = save(window, outDir, QStringLiteral("profile-manager-plan-question")) && ok;
    for (QuestionDialog *q : window->findChildren<QuestionDialog *>())
        if (q->isOpen())
            q->reject();
    QTest::qWait(20);
    dialog->reject();
    QTest::qWait(50);

    // Send after a profile load onto a unit read before: the question lists what the write changes.
    if (!blockingWait(fixture.profiles->applyFile(QStringLiteral("Hotel_Vilnius")))) {
        std::fprintf(stderr, "cannot load Hotel_Vilnius\n");
        return 1;
    }
    blockingWait(fixture.profiles->planLoaded());
    Json unit = currentDocument(*fixture.product);
    unit["sections"][0]["selectedLevelValue"] = unit["sections"][0]["selectedLevelValue"].get<int>() - 2;
    unit["channels"][1]["adjustlvl"] = 0;
    unit["channels"].erase(unit["channels"].size() - 1);
    ProductControllerTestAccess::setLastRead(*fixture.product, std::move(unit));
    SendFlow::setShowsChangesBeforeSend(true);
    auto asking = SendFlow().confirm();
    QTest::qWait(80);
    ok = save(window, outDir, QStringLiteral("send-what-will-change")) && ok;
    for (QuestionDialog *q : window->findChildren<QuestionDialog *>())
        if (q->isOpen())
            q->reject();
    QTest::qWait(20);
    QTest::qWait(20);
    delete window;
    uninstallWidgetServices();
    return ok ? 0 : 1;
}
