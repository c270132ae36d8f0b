// The window in a pseudo-language that marks every translated text: a text shown without the
// mark (and that is not the unit's or the catalogue's data) never went through translation.
// Then a language change: the screens already built follow it without being rebuilt.
#include "support/AdjustScreen.h"
#include "support/UnitFixture.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/SupportedDevicesController.h"
#include "Languages.h"
#include "Services/InstallationRules.h"
#include "Services/MobileBands.h"
#include "gui/Theme.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/SupportedDevice.h"
#include "screens/adjustment/Adjustment.h"
#include "screens/adjustment/InstallationCheckDialog.h"
#include "screens/adjustment/InstallationCheckModel.h"
#include "screens/adjustment/LevelTrimDialog.h"
#include "screens/configuration/ChannelScanDialog.h"
#include "screens/configuration/ChannelSelection.h"
#include "screens/configuration/ConfigTab.h"
#include "screens/configuration/InputView.h"
#include "screens/configuration/SectionView.h"
#include "screens/home/HomePage.h"
#include "screens/sidemenu/MenuView.h"
#include "widgets/Buttons.h"
#include "widgets/PillTabBar.h"
#include "widgets/ResultTable.h"
#include "widgets/countryPicker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

using namespace kestova;
using namespace kestova::testing;

namespace {

const QString open = QStringLiteral("\u27E6");
const QString close = QStringLiteral("\u27E7");

const QString argOpen = QStringLiteral("\u2039");
const QString argClose = QStringLiteral("\u203A");

// Every text of every context comes back marked, and so does each of its placeholders: what
// fills one (a name, a title, a country) must be translated or data itself.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        static const QRegularExpression placeholder(QStringLiteral("%(L?\\d+)"));
        if (!source || !*source)
            return {};
        QString text = QString::fromUtf8(source);
        text.replace(placeholder, argOpen + QStringLiteral("%\\1") + argClose);
        return open + text + close;
    }
    bool isEmpty() const override { return false; }
};

// The texts a user sees in `root`: labels, buttons, tooltips, placeholders, tabs.
QStringList shownTexts(QWidget *root, bool hiddenToo = false)
{
    QStringList out;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!hiddenToo && !w->isVisible())
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            out << (l->textFormat() == Qt::PlainText ? l->text() : QTextDocumentFragment::fromHtml(l->text()).toPlainText());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            out << b->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            out << e->placeholderText();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            out << spin->text();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            out << combo->currentText();
        else if (auto *tabs = qobject_cast<PillTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                out << tabs->tabText(i);
        else if (auto *table = qobject_cast<QTableWidget *>(w))
            for (int c = 0; c < table->columnCount(); ++c) {
                if (const QTableWidgetItem *head = table->horizontalHeaderItem(c))
                    out << head->text() << head->toolTip();
                for (int r = 0; r < table->rowCount(); ++r)
                    if (const QTableWidgetItem *cell = table->item(r, c))
                        out << cell->text() << cell->toolTip();
            }
        out << w->toolTip();
    }
    return out;
}

// The unit's and the catalogue's own texts, shown as they are.
QStringList dataTexts()
{
    QStringList data;
    for (const auto &input : InputController::to().inputs)
        data << input->title;
    for (const auto &channel : ChannelsController::to().channelsPlan)
        data << channel->label;
    if (const auto m = MainInfoController::to().mainInfo.value())
        data << m->modelName << m->serialNumber << m->softVersion << m->broadcomVersion << m->hardVersion;
    for (const auto &device : SupportedDevicesController::to().suportedDevices)
        data << device->modelName;
    for (const auto &country : countries::all())
        data << countries::displayName(country);
    for (const auto &language : i18n::languages())
        data << language.nativeName;
    for (const auto &band : MobileBands::load().bandsOf(QStringLiteral("DE")))
        data << band.name;
    // The rule sets' file names and their signal types ("DVB-T 64-QAM 2/3"), alike in every language.
    for (const QString &name : RuleSet::available()) {
        data << name;
        for (const SignalWindow &w : RuleSet::load(name).windows)
            data << w.name;
    }
    data << QStringLiteral("dBµV") << QStringLiteral("dB") << QStringLiteral("MHz") << QStringLiteral("°C");
    // The longest first, so that a name inside a longer one does not leave its rest.
    std::sort(data.begin(), data.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return data;
}

// The texts with a word that is neither marked nor data.
QStringList untranslated(const QStringList &texts)
{
    // Innermost first: a translated text may carry another as its argument.
    static const QRegularExpression marked(QStringLiteral("\u27E6[^\u27E6\u27E7\u2039\u203A]*\u27E7"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    static const QRegularExpression filled(QStringLiteral("\u2039([^\u2039\u203A\u27E6\u27E7]*)\u203A"));
    // A figure with a dot where the language writes a comma ("30.0 dB" in German).
    static const QRegularExpression englishFigure(QStringLiteral("\\d\\.\\d+\\s?(dB|MHz)"));
    const bool commaLocale = QLocale().decimalPoint() != QLatin1String(".");
    const QStringList data = dataTexts();
    const auto hasWord = [&](QString rest) {
        for (const QString &d : data)
            if (!d.isEmpty())
                rest.remove(d);
        return rest.contains(word);
    };
    QStringList out;
    for (const QString &text : texts) {
        QString rest = text;
        bool bad = commaLocale && text.contains(englishFigure);
        for (qsizetype before = -1; before != rest.size();) {
            before = rest.size();
            // What fills a placeholder, once the translated texts inside it are gone.
            for (QRegularExpressionMatch m = filled.match(rest); m.hasMatch(); m = filled.match(rest)) {
                bad = bad || hasWord(m.captured(1));
                rest.remove(m.capturedStart(), m.capturedLength());
            }
            rest.remove(marked);
        }
        if (bad || hasWord(rest))
            out << text;
    }
    out.removeDuplicates();
    return out;
}

// Fails the test with every unmarked text `root` shows.
void lookAt(const char *where, QWidget *root)
{
    QVERIFY2(root, where);
    QCoreApplication::processEvents();
    const QStringList texts = shownTexts(root);
    QVERIFY2(texts.join(QString()).contains(open), where); // the screen shows something of ours
    const QStringList bad = untranslated(texts);
    QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(where), bad.join(QStringLiteral(" | ")))));
}

} // namespace

class TestPseudoLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { theme::loadFonts(); }
    // A failed walk leaves neither its language nor its marks to the next.
    void cleanup() { i18n::apply(QStringLiteral("en")); }
    void everyShownTextIsTranslated();
    void siteScreensAreTranslated();
    void languageChangeReachesBuiltScreens();
};

void TestPseudoLocale::everyShownTextIsTranslated()
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    UnitFixture fx(QStringLiteral("CA-3432"));
    HomePage home(fx.core());
    home.resize(1024, 480);
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));

    const auto look = [](const char *where, QWidget *root) { lookAt(where, root); };

    look("the device chooser", &home);
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    QTRY_COMPARE(home.body(), HomePage::Body::Tabs);
    look("the configuration tab", &home);

    InputView *input = home.configTab()->sectionViews().value(0)->inputViews().value(0);
    QVERIFY(input);
    look("the channel dialog", input->openChannelSelection());
    input->channelDialog()->reject();

    home.drawerHandle().open();
    QTRY_VERIFY(home.menuView() && home.menuView()->isVisible());
    look("the side menu", home.menuView());
    look("the country picker", home.menuView()->openPicker());
    home.menuView()->picker()->reject();
    home.drawerHandle().close();

    home.openProfileManager();
    QTRY_VERIFY(home.profileManager() && home.profileManager()->isVisible());
    look("the profile manager", home.profileManager());
    home.profileManager()->reject();

    home.handleBack();
    QTRY_VERIFY(home.exitQuestion() && home.exitQuestion()->isVisible());
    look("the exit question", home.exitQuestion());
    home.exitQuestion()->reject();
    QCoreApplication::removeTranslator(&pseudo);
}

void TestPseudoLocale::siteScreensAreTranslated()
{
    // The adjustment tab and the site assistant's dialogs, at a site, with their results. The tab
    // is built in English and then switched live, as the side menu does, to German (its
    // locale writes decimal commas) with every text marked.
    PseudoTranslator pseudo;
    InstallationCheckModel::forget();
    UnitFixture fx(QStringLiteral("sites/CA-3432"));
    fx.questions->answer = true;
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    QVERIFY(blockingWait(fx.channels().generateAllChannelBars(fx.api)));
    // The questions before levelling and a search: the title, the question and what it names.
    auto askedMarked = [&] {
        QString content = fx.questions->contents.value(fx.questions->contents.size() - 1);
        content.remove(argOpen).remove(argClose);
        return fx.questions->asked.last().startsWith(open) && content.startsWith(open + open) && content.count(QChar(0x27E7)) == 2;
    };
    QWidget window;
    window.resize(1024, 480);
    auto *tab = new Adjustment(testing::adjustModel(), &window);
    tab->resize(window.size());
    window.show();
    tab->refreshNow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(i18n::apply(QStringLiteral("de")));
    QCoreApplication::installTranslator(&pseudo);
    QCoreApplication::processEvents();
    lookAt("the adjustment tab", tab);

    tab->levelButton()->click();
    QVERIFY2(askedMarked(), qPrintable(fx.questions->contents.value(0)));
    auto *trim = window.findChild<LevelTrimDialog *>();
    QVERIFY(trim);
    QVERIFY(QTest::qWaitFor([&] { return trim->closeButton()->isVisible(); }, 20000));
    lookAt("the levelling dialog", trim);
    trim->closeButton()->click();

    tab->checkButton()->click();
    auto *check = window.findChild<InstallationCheckDialog *>();
    QVERIFY(check);
    lookAt("the installation check", check);
    check->bestLossBox()->setValue(30);
    check->worstLossBox()->setValue(60);
    check->checkButton()->click();
    QVERIFY(QTest::qWaitFor([&] { return check->table()->isVisible(); }, 20000));
    lookAt("the installation check's result", check);
    check->closeButton()->click();

    auto *config = new ConfigTab(fx.core(), &window);
    config->resize(window.size());
    config->show();
    QTRY_VERIFY(!config->sectionViews().isEmpty());
    InputView *input = config->sectionViews().value(0)->inputViews().value(0);
    QVERIFY(input);
    input->findButton()->click();
    QVERIFY2(askedMarked(), qPrintable(fx.questions->contents.value(1)));
    auto *scan = window.findChild<ChannelScanDialog *>();
    QVERIFY(scan);
    QVERIFY(QTest::qWaitFor([&] { return scan->closeButton()->isVisible(); }, 20000));
    lookAt("the channel search", scan);
    scan->closeButton()->click();
    QCoreApplication::removeTranslator(&pseudo);
    i18n::apply(QStringLiteral("en"));
}

void TestPseudoLocale::languageChangeReachesBuiltScreens()
{
    UnitFixture fx(QStringLiteral("CA-2216"));
    HomePage home(fx.core());
    home.resize(1024, 480);
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    QTRY_COMPARE(home.body(), HomePage::Body::Tabs);
    home.drawerHandle().open();
    QTRY_VERIFY(home.menuView() && home.menuView()->isVisible());

    // The drawer shows the page as a picture: its widgets count hidden or not.
    const QStringList english = shownTexts(&home, true);
    QVERIFY(english.contains(QStringLiteral("Configuration")));
    QVERIFY(english.contains(QStringLiteral("Channels")));
    QVERIFY(english.contains(QStringLiteral("Choose country:")));

    struct Case {
        const char *language;
        QString configuration, channels, chooseCountry, country;
    };
    const QList<Case> cases{
        {"de", QStringLiteral("Konfiguration"), QStringLiteral("Kanäle"), QStringLiteral("Land wählen:"), QStringLiteral("Italien")},
        {"lt", QStringLiteral("Konfigūracija"), QStringLiteral("Kanalai"), QStringLiteral("Pasirinkite šalį:"), QStringLiteral("Italija")},
        {"en", QStringLiteral("Configuration"), QStringLiteral("Channels"), QStringLiteral("Choose country:"), QStringLiteral("Italy")},
    };
    for (const Case &c : cases) {
        QVERIFY(i18n::apply(QString::fromLatin1(c.language)) || QLatin1String(c.language) == QLatin1String("en"));
        QCoreApplication::processEvents();
        const QStringList texts = shownTexts(&home, true);
        QVERIFY2(texts.contains(c.configuration), c.language);
        QVERIFY2(texts.contains(c.channels), c.language);
        QVERIFY2(texts.contains(c.chooseCountry), c.language);
        QVERIFY2(texts.contains(c.country), c.language);
    }
    // Back in English every text is the one it was.
    QCOMPARE(shownTexts(&home, true), english);
}

QTEST_MAIN(TestPseudoLocale)
#include "tst_pseudo_locale.moc"
