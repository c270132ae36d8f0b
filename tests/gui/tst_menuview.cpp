// The side menu: the information card before and after reads and profile loads, the model
// picture, the country button; the country picker's search, choice and close.

#include "support/UnitFixture.h"

#include "screens/sidemenu/MenuView.h"
#include "widgets/DrawerHandle.h"
#include "gui/Theme.h"
#include "models/MainInfo.h"
#include "models/Section.h"
#include "models/Temperature.h"
#include "widgets/countryPicker.h"
#include "screens/home/SendFlow.h"
#include "screens/sidemenu/ReportDialog.h"
#include "Services/StorageFolders.h"
#include "widgets/Buttons.h"
#include "widgets/QuestionDialog.h"
#include "screens/sidemenu/RecordsModel.h"

#include <QCollator>
#include <QDir>
#include <QLabel>
#include <QUrl>

#include <QAbstractButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

using namespace kestova;
using kestova::testing::UnitFixture;

namespace {

// A record with just a model and a country; the other values stay at their defaults. The country
// is set on the record itself, not through Values, because it can change while the record lives.
std::shared_ptr<MainInfo> identity(const QString &model, const QString &country)
{
    MainInfo::Values v;
    v.modelName = model;
    auto m = std::make_shared<MainInfo>(v);
    m->country.setValue(country);
    return m;
}

// Takes the expected picture path from the device catalogue, so the tests hold no file names of
// their own. A model that is not listed gives an empty string.
QString catalogueImage(const QString &model)
{
    for (const auto &d : SupportedDevicesController::to().suportedDevices)
        if (d->modelName == model)
            return d->imagePath;
    return {};
}

// A menu of 1024 by 480 with a stand-alone drawer whose close callback only counts. The drawer is
// declared before the view because the view is built with it and must be destroyed first. The
// callback holds this object's address, so a Menu must not be copied or moved.
struct Menu {
    int closes = 0;
    DrawerHandle drawer;
    MenuView view;
    explicit Menu(const CoreSession &core) : drawer{{}, [this] { ++closes; }, [] { return true; }}, view(core, drawer)
    {
        view.resize(1024, 480);
        view.show();
    }
};

} // namespace

// The tests build a UnitFixture first and the Menu from its core after it, so the menu is
// destroyed before the core it uses. A fixture with an empty name has no unit behind it; one with
// a model name answers reads and sends as that model.
class TestMenuView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { theme::loadFonts(); }

    void beforeAnyRead()
    {
        // The braces matter: with round brackets around QString() this line would declare a
        // function instead of making a fixture.
        UnitFixture fx{QString()};
        // The identity and temperature records as they start.
        fx.mainInfo().mainInfo.assign(std::make_shared<MainInfo>());
        fx.temp().temperature.assign(std::make_shared<Temperature>());
        Menu menu(fx.core());
        QCOMPARE(menu.view.infoLines(),
                 (QStringList{QStringLiteral("Device: "), QStringLiteral("Device firmware: "),
                              QStringLiteral("Device sub-firmware: "), QStringLiteral("Hardware version: "),
                              QStringLiteral("Device S/N: "), QStringLiteral("Device temperature: 0°C"),
                              QStringLiteral("Highest Device temp.: 0°C ")}));
        QVERIFY(!menu.view.pictureShown());
        QCOMPARE(menu.view.picturePath(), QString());
        // With no country in the record there is no button at all, rather than an empty one.
        QCOMPARE(menu.view.countryButton(), nullptr);
        // The column sits at the panel's right edge, 30 % of the window wide.
        QCOMPARE(menu.view.column()->geometry().right(), menu.view.width() - 1);
        // For a share of 30 % this is 307.2, rounded to 307 pixels.
        QCOMPARE(menu.view.column()->width(), qRound(1024 * MenuView::columnShare));
    }

    void afterARead()
    {
        UnitFixture fx(QStringLiteral("CA-2216"));
        Menu menu(fx.core());
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        // The menu refreshes some time after the read has finished, so the first line is polled.
        // Once it names the model, the other lines are expected to be there too and are compared
        // without waiting.
        QTRY_COMPARE(menu.view.infoLines().first(), QStringLiteral("Device: CA-2216"));
        QCOMPARE(menu.view.infoLines(),
                 (QStringList{QStringLiteral("Device: CA-2216"), QStringLiteral("Device firmware: 2.4.1"),
                              QStringLiteral("Device sub-firmware: 1.0.7"), QStringLiteral("Hardware version: B2"),
                              QStringLiteral("Device S/N: SIM2216"), QStringLiteral("Device temperature: 38°C"),
                              QStringLiteral("Highest Device temp.: 51°C ")}));
        QTRY_VERIFY(menu.view.pictureShown());
        QCOMPARE(menu.view.picturePath(), catalogueImage(QStringLiteral("CA-2216")));
        QTRY_VERIFY(menu.view.countryButton());
        QCOMPARE(menu.view.countryButton()->label(), QStringLiteral("Italy"));
        QVERIFY(menu.view.countryButton()->hasFlag());

        // Reset: the unit forgets its highest temperature and the line shows 0 at once.
        QTest::mouseClick(menu.view.resetButton(), Qt::LeftButton);
        QTRY_COMPARE(menu.view.infoLines().last(), QStringLiteral("Highest Device temp.: 0°C "));
        // The unit starts its record again from the present temperature.
        QCOMPARE(fx.unit->model().maxResTemp, fx.unit->model().currTemp);
        // The whole list is compared, not just its last entry, so the read before the reset must
        // not have posted a notice of its own.
        QTRY_COMPARE(fx.notices->seen, (QList<QPair<QString, QString>>{{QStringLiteral("Success"), QStringLiteral("The highest temperature was reset")}}));

        // Close asks the drawer to close.
        QTest::mouseClick(menu.view.closeButton(), Qt::LeftButton);
        QCOMPARE(menu.closes, 1);
    }

    // The records: the last visits of the unit after a send, the send preferences both ways,
    // and a report that is cancelled in its dialog writing nothing.
    void records()
    {
        QTemporaryDir visits;
        UnitFixture fx(QStringLiteral("CA-2216"));
        // Set before the menu is built, so that its list starts from an empty folder and the send
        // below writes there and not into the user's own visits.
        storage::setDefaultVisitsFolder(visits.path());
        Menu menu(fx.core());
        // An empty list still has one line, this text. A size of 1 therefore does not show that a
        // visit was recorded, and the text of the line is checked first below.
        QCOMPARE(menu.view.visitLines(), QStringList{QStringLiteral("No visits recorded")});
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        // Keeps the change list out of this send, and gives the box checked further down its known
        // starting state.
        SendFlow::setShowsChangesBeforeSend(false);
        blockingWait(SendFlow().send(SendFlow::configurationTab));
        QTRY_VERIFY2(menu.view.visitLines().first().endsWith(QStringLiteral("  write  ok")), qPrintable(menu.view.visitLines().first()));
        QCOMPARE(menu.view.visitLines().size(), 1);

        // One direction is the stored setting reaching the box, tested here. The other is a click
        // on a box reaching the setting, tested by the two clicks that follow.
        QVERIFY(!menu.view.changesBox()->isChecked());
        menu.view.verifyBox()->click();
        QVERIFY(SendFlow::verifiesWrites());
        menu.view.changesBox()->click();
        QVERIFY(SendFlow().showsChangesBeforeSend());

        QTest::mouseClick(menu.view.reportButton(), Qt::LeftButton);
        ReportDialog *dialog = nullptr;
        // The inner brackets make the assignment the condition. The macro evaluates it again on
        // each try, so the search is repeated until the dialog exists and the pointer is then
        // ready for use.
        QTRY_VERIFY((dialog = menu.view.window()->findChild<ReportDialog *>()));
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!menu.view.window()->findChild<ReportDialog *>());
        // Cancelling must not add a visit: the one from the send is still the only line.
        QCOMPARE(menu.view.visitLines().size(), 1);
        QVERIFY(fx.notices->seen.isEmpty() || fx.notices->seen.last().first != QLatin1String("Error"));

        // With a shared folder the visit kept on this computer stays listed beside the new one,
        // each saying where it lives.
        QTemporaryDir shared;
        const RecordsModel records;
        // An empty string back is the answer expected here, both when the shared folder is set and
        // when it is cleared again.
        QCOMPARE(records.setSharedFolder(shared.path()), QString());
        // The clicks above switched both preferences on. They are switched off so the second send
        // runs like the first and its line ends in a plain "write  ok".
        SendFlow::setShowsChangesBeforeSend(false);
        SendFlow::setVerifiesWrites(false);
        blockingWait(SendFlow().send(SendFlow::configurationTab));
        QTRY_COMPARE(menu.view.visitLines().size(), 2);
        QVERIFY2(menu.view.visitLines().at(0).endsWith(QStringLiteral("  write  ok  (shared folder)")), qPrintable(menu.view.visitLines().at(0)));
        QVERIFY2(menu.view.visitLines().at(1).endsWith(QStringLiteral("  write  ok  (this computer)")), qPrintable(menu.view.visitLines().at(1)));
        QCOMPARE(records.setSharedFolder(QString()), QString());
        // Refreshes directly, so the lines can be compared without polling. With no shared folder
        // the visit there drops out, and the remaining line loses its note of where it lives.
        menu.view.refreshNow();
        QCOMPARE(menu.view.visitLines().size(), 1);
        QVERIFY2(menu.view.visitLines().at(0).endsWith(QStringLiteral("  write  ok")), qPrintable(menu.view.visitLines().at(0)));
        // The folder setting outlives the test, while the temporary folder it names is deleted on
        // return.
        storage::setDefaultVisitsFolder(QString());
    }

    // After a report was written: its path, and the report or its folder handed to the desktop.
    void reportSavedNamesTheFile_data()
    {
        QTest::addColumn<int>("button"); // 0 the report, 1 its folder, 2 close
        QTest::newRow("open the report") << 0;
        QTest::newRow("open its folder") << 1;
        QTest::newRow("close") << 2;
    }
    void reportSavedNamesTheFile()
    {
        QFETCH(int, button);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Report 2026-12-18.pdf"));
        QList<QUrl> opened;
        // Records the addresses instead of starting a desktop program. The function holds a
        // reference to the local list, so it has to be replaced before the test returns.
        ReportSavedDialog::setOpener([&](const QUrl &url) {
            opened.append(url);
            return true;
        });
        QWidget host;
        host.resize(1024, 480);
        host.show();
        // The QPointer turns null when the dialog is deleted, which is how the test sees that each
        // of the three buttons closes and removes it.
        QPointer<ReportSavedDialog> dialog = new ReportSavedDialog(path, &host);
        dialog->open();
        QCOMPARE(dialog->pathLabel()->text(), QDir::toNativeSeparators(path));
        // The order follows the numbers in the data column, and the list of wanted addresses below
        // uses the same index.
        QAbstractButton *buttons[] = {dialog->openButton(), dialog->folderButton(), dialog->closeButton()};
        QTest::mouseClick(buttons[button], Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        // The report lies directly in the temporary folder, so its folder is that path itself.
        // Closing opens nothing, hence the empty third entry.
        const QList<QUrl> wanted[] = {{QUrl::fromLocalFile(path)}, {QUrl::fromLocalFile(dir.path())}, {}};
        QCOMPARE(opened, wanted[button]);
        ReportSavedDialog::setOpener([](const QUrl &) { return false; });
    }

    // The country change rewrites the unit with every slot blank: asked first, naming what
    // happens; "No" leaves unit and screen as they were, "Yes" changes, says so and keeps a visit.
    void countryChangeOfAUnitAsksFirst()
    {
        QTemporaryDir visits;
        UnitFixture fx(QStringLiteral("CA-2216"));
        storage::setDefaultVisitsFolder(visits.path());
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        const int channels = int(fx.channels().channels.size());
        QVERIFY(channels > 0);
        Menu menu(fx.core());
        // Asks for Austria, checks the question and presses one button. The checks return from the
        // lambda alone, so it returns nothing, and it ends only when the question is gone, so that
        // the second call cannot find the first one's dialog.
        const auto answer = [&](bool yes) {
            menu.view.chooseCountry(QStringLiteral("AT"));
            QuestionDialog *question = nullptr;
            QTRY_VERIFY((question = menu.view.window()->findChild<QuestionDialog *>()));
            QCOMPARE(question->titleLabel()->text(), QStringLiteral("Change the country?"));
            QCOMPARE(question->contentLabel()->text(),
                     QStringLiteral("Change the country to Austria? Every input's channels are cleared and the unit is rewritten now. "
                                    "The changes not yet sent are written with it."));
            QTest::mouseClick(yes ? question->yesButton() : question->noButton(), Qt::LeftButton);
            QTRY_VERIFY(!menu.view.window()->findChild<QuestionDialog *>());
        };

        // A level changed and not yet sent goes with the rewrite: the question says so.
        const int level = fx.sections().sections.at(0)->selectedLevelValue.value() - 2;
        fx.sections().sections.at(0)->selectedLevelValue = level;
        // Setting the level is followed by marking the product as changed; the question's last
        // sentence, about changes not yet sent, is expected because of this.
        fx.product->markChanged();
        // Counted after the read, so that any request the unit answers from here on shows as a
        // difference.
        const int writesBefore = fx.unit->answeredCount();
        answer(false);
        // That nothing happens cannot be polled for. The short wait gives a rewrite started by
        // mistake the time to reach the unit before the counts are compared.
        QTest::qWait(50);
        QCOMPARE(fx.mainInfo().mainInfo.value()->country.value(), QStringLiteral("IT"));
        QCOMPARE(int(fx.channels().channels.size()), channels);
        QCOMPARE(fx.unit->answeredCount(), writesBefore);

        answer(true);
        // The answer only starts the change, and the rewrite finishes later, so the record and the
        // notice are polled. The notice comes after the rewrite, which lets the unit's own state
        // be compared directly below.
        QTRY_COMPARE(fx.mainInfo().mainInfo.value()->country.value(), QStringLiteral("AT"));
        QTRY_VERIFY(fx.notices->contains(QStringLiteral("Success"), QStringLiteral("Country changed to Austria; CA-2216 was rewritten")));
        QCOMPARE(fx.unit->model().country, QStringLiteral("AT"));
        // The unit holds the lowered level, so the change that had not been sent went out with the
        // new country.
        QCOMPARE(fx.unit->model().sections.at(0).level, level);
        QVERIFY(fx.channels().channels.isEmpty());
        QTRY_VERIFY2(!menu.view.visitLines().isEmpty() && menu.view.visitLines().first().endsWith(QStringLiteral("  country change  ok")),
                     qPrintable(menu.view.visitLines().join('|')));
        storage::setDefaultVisitsFolder(QString());
    }

    void afterAProfileLoad()
    {
        UnitFixture fx{QString()};
        Menu menu(fx.core());
        QVERIFY(blockingWait(fx.profiles->applyAsset(QStringLiteral("assets/profiles/CA-3432.json"))));
        QTRY_COMPARE(menu.view.infoLines().first(), QStringLiteral("Device: CA-3432"));
        const QStringList lines = menu.view.infoLines();
        for (int i = 1; i <= 4; ++i)
            QVERIFY2(lines[i].endsWith(QStringLiteral(": --")), qPrintable(lines[i]));
        QTRY_COMPARE(menu.view.picturePath(), catalogueImage(QStringLiteral("CA-3432")));
        QVERIFY(menu.view.pictureShown());
    }

    // The picture depends on the model and the button on the country, each without the other: the
    // unlisted model has no picture but keeps its flag. Codes match in either case and in two or
    // three letters; an unknown code is shown as it is, without a flag.
    void pictureAndCountryFollowTheRecord_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("flag");
        QTest::newRow("listed model, code") << "CA-1108" << "DE" << true << "Germany" << true;
        QTest::newRow("lower case") << "CA-1108" << "de" << true << "Germany" << true;
        QTest::newRow("three characters") << "CA-1108" << "ITA" << true << "Italy" << true;
        QTest::newRow("unlisted model") << "XB-9000" << "LT" << false << "Lithuania" << true;
        QTest::newRow("unknown code") << "" << "QQ" << false << "QQ" << false;
    }
    void pictureAndCountryFollowTheRecord()
    {
        QFETCH(QString, model);
        QFETCH(QString, country);
        QFETCH(bool, picture);
        QFETCH(QString, label);
        QFETCH(bool, flag);
        UnitFixture fx{QString()};
        Menu menu(fx.core());
        fx.mainInfo().mainInfo.assign(identity(model, country));
        // The start-up already put the stored country into the record: wait for the refresh.
        QTRY_VERIFY(menu.view.countryButton());
        // The button may still show the country from the start-up for a moment, so its label is
        // polled. Once it is right, the picture and the flag are compared directly.
        QTRY_COMPARE(menu.view.countryButton()->label(), label);
        QCOMPARE(menu.view.pictureShown(), picture);
        QCOMPARE(menu.view.countryButton()->hasFlag(), flag);

        // The country changes inside the same record as well.
        fx.mainInfo().mainInfo.value()->country.setValue(QStringLiteral("FR"));
        // This change is made inside the record assigned after the menu was built, so the menu has
        // to listen to the new record's country and not just to the first one's.
        QTRY_COMPARE(menu.view.countryButton()->label(), QStringLiteral("France"));
        // An empty country takes the button away again, as before any read.
        fx.mainInfo().mainInfo.value()->country.setValue(QString());
        QTRY_COMPARE(menu.view.countryButton(), nullptr);
    }

    // Each row gives a text, a code that must be listed and one that must not. Other hits are
    // allowed: "+4" finds Germany by its +49 but not France, whose code is +33, and "371" finds
    // Latvia without the plus sign.
    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("absent");
        QTest::newRow("name") << "lithu" << "LT" << "LV";
        QTest::newRow("name, any case") << "GERMANY" << "DE" << "FR";
        QTest::newRow("name inside") << "zealand" << "NZ" << "AU";
        QTest::newRow("ISO code") << "lt" << "LT" << "LV";
        QTest::newRow("ISO code upper") << "NO" << "NO" << "SE";
        QTest::newRow("dial code") << "+370" << "LT" << "LV";
        QTest::newRow("dial code digits") << "371" << "LV" << "LT";
        QTest::newRow("dial code prefix") << "+4" << "DE" << "FR";
    }
    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(QString, absent);
        UnitFixture fx{QString()};
        fx.mainInfo().mainInfo.assign(identity(QStringLiteral("CA-2216"), QStringLiteral("IT")));
        Menu menu(fx.core());
        QTRY_VERIFY(menu.view.countryButton());
        QTest::mouseClick(menu.view.countryButton(), Qt::LeftButton);
        CountryPicker *picker = menu.view.picker();
        QVERIFY(picker);
        QCOMPARE(picker->searchField()->placeholderText(), QStringLiteral("Search..."));
        // Before anything is typed the picker lists all countries, so a shorter list afterwards
        // comes from the search.
        const int everyCountry = int(picker->listedCodes().size());
        QCOMPARE(everyCountry, int(countries::all().size()));

        QTest::keyClicks(picker->searchField(), typed);
        const QStringList listed = picker->listedCodes();
        QVERIFY2(listed.contains(expected), qPrintable(listed.join(' ')));
        QVERIFY2(!listed.contains(absent), qPrintable(listed.join(' ')));
        QVERIFY(!picker->showsNoneFound());
        // Each row left has to match by the rule in countries::matches, which catches stray rows
        // that the single absent code would miss.
        for (const QString &code : listed)
            QVERIFY(countries::matches(*countries::find(code), typed));
        picker->reject();
    }

    // The list reads in the order of the names shown, English too (its file is in code order).
    void countriesInTheOrderOfTheirNames()
    {
        UnitFixture fx{QString()};
        fx.mainInfo().mainInfo.assign(identity(QString(), QStringLiteral("IT")));
        Menu menu(fx.core());
        CountryPicker *picker = menu.view.openPicker();
        QStringList names;
        // The picker gives codes, so each is turned into the name shown, because the order is that
        // of the names.
        for (const QString &code : picker->listedCodes())
            names.append(countries::displayName(*countries::find(code)));
        QCOMPARE(names.first(), QStringLiteral("Afghanistan"));
        // Compares as the locale sorts. A plain comparison of characters would put a name
        // beginning with Å after Z. The braces keep this from being read as a function
        // declaration.
        QCollator collator{QLocale()};
        for (int i = 1; i < names.size(); ++i)
            QVERIFY2(collator.compare(names[i - 1], names[i]) <= 0, qPrintable(names[i - 1] + QStringLiteral(" before ") + names[i]));
        picker->reject();
    }

    void noCountryFound()
    {
        UnitFixture fx{QString()};
        fx.mainInfo().mainInfo.assign(identity(QString(), QStringLiteral("IT")));
        Menu menu(fx.core());
        CountryPicker *picker = menu.view.openPicker();
        // A text that no name or code contains: the list has to be empty and the message shown,
        // both together.
        QTest::keyClicks(picker->searchField(), QStringLiteral("xyzzy"));
        QVERIFY(picker->showsNoneFound());
        QVERIFY(picker->listedCodes().isEmpty());
        // Taking letters back brings the list back.
        picker->searchField()->clear();
        QVERIFY(!picker->showsNoneFound());
        QCOMPARE(picker->listedCodes().size(), countries::all().size());
        picker->reject();
    }

    void closingThePickerKeepsTheCountry()
    {
        UnitFixture fx{QString()};
        fx.mainInfo().mainInfo.assign(identity(QStringLiteral("CA-2216"), QStringLiteral("IT")));
        // A plan and one chosen channel are put in place so that a change of country made by
        // mistake would show, since changing it clears the channels.
        auto plan = blockingWait(Utils::getChannelPlan(QStringLiteral("IT")));
        fx.channels().channelsPlan.replace(plan);
        fx.channels().channels.replace({plan.first()});
        Menu menu(fx.core());
        QTRY_VERIFY(menu.view.countryButton());
        QTest::mouseClick(menu.view.countryButton(), Qt::LeftButton);
        QPointer<CountryPicker> picker = menu.view.picker();
        QVERIFY(picker && picker->isOpen());
        // Leaves Germany as the match, so closing now also shows that a row found by the search is
        // not taken as the choice.
        QTest::keyClicks(picker->searchField(), QStringLiteral("germ"));
        QTest::mouseClick(picker->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!picker);
        QCOMPARE(fx.mainInfo().mainInfo.value()->country.value(), QStringLiteral("IT"));
        QCOMPARE(fx.channels().channels.size(), 1);
        // The preference is still empty, so closing has not stored a country either.
        QCOMPARE(preferences::text(QStringLiteral("lastCountry")), QString());
    }

    void choosingChangesTheCountry()
    {
        UnitFixture fx{QString()};
        fx.mainInfo().mainInfo.assign(identity(QStringLiteral("CA-2216"), QStringLiteral("IT")));
        auto plan = blockingWait(Utils::getChannelPlan(QStringLiteral("IT")));
        fx.channels().channelsPlan.replace(plan);
        fx.channels().channels.replace({plan.first()});
        Menu menu(fx.core());
        QTRY_VERIFY(menu.view.countryButton());
        QTest::mouseClick(menu.view.countryButton(), Qt::LeftButton);
        QPointer<CountryPicker> picker = menu.view.picker();
        QTest::keyClicks(picker->searchField(), QStringLiteral("germ"));
        // With a single row left, row 0 below is certain to be Germany.
        QCOMPARE(picker->listedCodes(), QStringList{QStringLiteral("DE")});
        QListView *list = picker->list();
        // visualRect answers in the viewport's coordinates, so the click goes to the viewport and
        // not to the list itself.
        const QRect row = list->visualRect(picker->model()->index(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());

        // The picker closes; the channels chosen would go: asked first (no unit to rewrite).
        QTRY_VERIFY(!picker);
        QuestionDialog *question = nullptr;
        QTRY_VERIFY((question = menu.view.window()->findChild<QuestionDialog *>()));
        // Without a unit the question ends after the channels. The sentences about rewriting the
        // unit appear only when there is one.
        QCOMPARE(question->contentLabel()->text(), QStringLiteral("Change the country to Germany? Every input's channels are cleared."));
        QTest::mouseClick(question->yesButton(), Qt::LeftButton);
        // With no unit the change is local: remembered, shown, new plan.
        QTRY_COMPARE(fx.mainInfo().mainInfo.value()->country.value(), QStringLiteral("DE"));
        QTRY_COMPARE(preferences::text(QStringLiteral("lastCountry")), QStringLiteral("DE"));
        // The German plan is loaded after the country is set, so it is waited for. The chosen
        // Italian channel must be gone by then.
        QTRY_VERIFY(!fx.channels().channelsPlan.isEmpty());
        QVERIFY(fx.channels().channels.isEmpty());
        QTRY_COMPARE(menu.view.countryButton()->label(), QStringLiteral("Germany"));
        // The notice about a changed country belongs to a rewritten unit; a local change posts
        // none.
        QVERIFY(fx.notices->seen.isEmpty());
    }

    void keyboardChoice()
    {
        UnitFixture fx{QString()};
        fx.mainInfo().mainInfo.assign(identity(QString(), QStringLiteral("IT")));
        Menu menu(fx.core());
        CountryPicker *picker = menu.view.openPicker();
        // Watches the signal that carries the chosen code as its first argument. The count is
        // compared without waiting, so Return has to send it at once.
        QSignalSpy chosen(picker, &CountryPicker::chosen);
        QTest::keyClicks(picker->searchField(), QStringLiteral("lat"));
        // One press of Down in the search field is enough to reach the first row, which Return
        // then chooses, with the focus still in the field.
        QTest::keyClick(picker->searchField(), Qt::Key_Down);
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        // The list is read after the choice, so the picker must still exist here and still show
        // the rows found for "lat".
        QCOMPARE(chosen.first().first().toString(), picker->listedCodes().first());
    }
};

QTEST_MAIN(TestMenuView)
#include "tst_menuview.moc"
