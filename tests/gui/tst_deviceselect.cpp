// The device chooser: one card per catalogue entry, and a press that applies the model's
// default profile with no unit attached.

#include "support/UnitFixture.h"

#include "screens/devicechooser/DeviceSelectView.h"
#include "gui/Theme.h"
#include "models/MainInfo.h"
#include "widgets/Card.h"
#include "screens/devicechooser/DeviceRow.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace kestova;
using kestova::testing::UnitFixture;

namespace {

// Builds a catalogue entry from the three things the tests vary: model name, feature lines and
// profile path. The ids and the picture are the same for each entry, so rows built from it can't
// be told apart by those.
std::shared_ptr<SupportedDevice> entry(const QString &model, const QStringList &features, const QString &profile)
{
    auto d = std::make_shared<SupportedDevice>();
    d->modelName = model;
    d->vendorId = 0x0483;
    d->deviceIdMask = 0x7700;
    d->imagePath = QStringLiteral("assets/images/devices/CA-1108.svg");
    d->profilePath = profile;
    d->features = features;
    d->compatibleDevices = {model};
    return d;
}

// Searches the whole subtree, not only direct children, and keeps the order findChildren gives.
// Callers compare the result as an exact list, so an extra label with text or a changed order
// fails them.
QStringList labelTexts(const QWidget *w)
{
    QStringList out;
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            out.append(l->text());
    return out;
}

} // namespace

// Each test declares its fixture before the view, because the view is built from fx.core() and
// locals are destroyed in reverse order. The catalogue is reached through
// SupportedDevicesController::to(), and some tests replace or empty it. A later test still looks
// up CA-1108, so a new fixture has to come with a filled catalogue.
class TestDeviceSelect : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the label heights measured below are taken with the
    // theme's fonts loaded.
    void initTestCase() { theme::loadFonts(); }

    void oneCardPerModel()
    {
        UnitFixture fx{QString()};
        DeviceSelectView view(fx.core());
        view.resize(1014, 415);
        view.show();
        const auto catalogue = SupportedDevicesController::to().suportedDevices.value();
        // Guards the loop below, which would pass without checking a single row if the catalogue
        // were empty.
        QVERIFY(catalogue.size() >= 2);
        QCOMPARE(view.rows().size(), catalogue.size());
        for (int i = 0; i < catalogue.size(); ++i) {
            const DeviceRow *row = view.rows()[i];
            QCOMPARE(row->supportedDevice().modelName, catalogue[i]->modelName);
            QCOMPARE(row->featureLines(), catalogue[i]->features);
            QVERIFY(row->hasPicture());
            QVERIFY(labelTexts(row).contains(QStringLiteral("Features:")));
            QVERIFY(row->height() >= DeviceRow::minimumHeight);
        }
        QCOMPARE(labelTexts(view.header()), QStringList{QStringLiteral("Select Device")});
        QCOMPARE(view.header()->height(), DeviceSelectView::headerHeight);
        // At most 70 % of the window either way.
        QVERIFY(view.card()->width() <= qRound(1014 * 0.7));
        // 415 * 0.7 is 290.5, rounded to 291, so a height up to 292 passes. The width limit is
        // 709.8 rounded to 710, with no spare pixel.
        QVERIFY(view.card()->height() <= qRound(415 * 0.7) + 1);

        // The header stays put while the list scrolls.
        const QPoint headerAt = view.header()->mapTo(&view, QPoint(0, 0));
        view.scrollController()->setValue(view.scrollController()->maximum());
        // Compared in the view's coordinates: the header's own position is relative to its parent
        // and would not show that the parent had moved.
        QCOMPARE(view.header()->mapTo(&view, QPoint(0, 0)), headerAt);
    }

    // Feature lines that wrap at the window's width (as in French): each label gets the
    // height its text needs, and no line runs into the next one or out of its card.
    void wrappedFeaturesKeepTheirHeight()
    {
        UnitFixture fx{QString()};
        const QString longLine = QStringLiteral(
            "Switchable DC supply on the UHF input for a masthead preamplifier, protected against short circuits");
        const QString wideLine = QStringLiteral(
            "Broadband amplification section with one input, a separate gain setting and a slope equalizer");
        // Replaced before the view is built, so its first set of rows already comes from these two
        // entries. The third feature joins both long lines and so needs the most height.
        SupportedDevicesController::to().suportedDevices.replace(
            {entry(QStringLiteral("XB-3"), {longLine, wideLine, longLine + QLatin1Char(' ') + wideLine, QStringLiteral("Short")},
                   QStringLiteral("assets/profiles/CA-1108.json")),
             entry(QStringLiteral("XB-4"), {wideLine}, QStringLiteral("assets/profiles/CA-1108.json"))});
        DeviceSelectView view(fx.core());
        view.resize(1024, 480);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
        QCOMPARE(view.rows().size(), 2);
        int wrapped = 0;
        // Starts at -1 so that a first row at y 0 passes. bottom() is the last pixel row inside a
        // widget, so rows may touch but not overlap.
        int previousRowBottom = -1;
        for (const DeviceRow *row : view.rows()) {
            QVERIFY(row->y() > previousRowBottom);
            previousRowBottom = row->geometry().bottom();
            QList<QLabel *> labels;
            for (QLabel *l : row->findChildren<QLabel *>())
                if (row->featureLines().contains(l->text()))
                    labels.append(l);
            // Labels were picked by their text, which leaves out the model name and the heading. A
            // feature line that is missing or shown twice makes the counts differ.
            QCOMPARE(labels.size(), row->featureLines().size());
            int previousBottom = -1;
            for (const QLabel *l : std::as_const(labels)) {
                const int needed = l->heightForWidth(l->width());
                // More than one and a half line heights counts as wrapped. With a 20 px font the
                // limit is 30: one line needs 20 and is not counted, two need 40 and are.
                if (needed > l->fontMetrics().height() * 3 / 2)
                    ++wrapped;
                QVERIFY2(l->height() >= needed,
                         qPrintable(QStringLiteral("%1: %2 px high, needs %3").arg(l->text()).arg(l->height()).arg(needed)));
                QVERIFY2(l->y() > previousBottom, qPrintable(l->text()));
                QVERIFY(l->geometry().bottom() < row->height());
                previousBottom = l->geometry().bottom();
            }
        }
        // The fixture does what it says: some lines do wrap at this width.
        QVERIFY(wrapped >= 2);
    }

    void catalogueChanges()
    {
        UnitFixture fx{QString()};
        DeviceSelectView view(fx.core());
        view.show();
        // A reference, so that replace and clear below act on the list the open view follows, not
        // on a copy.
        auto &catalogue = SupportedDevicesController::to().suportedDevices;

        // An entry whose features are an empty list: the heading, no lines.
        catalogue.replace({entry(QStringLiteral("XB-1"), {}, QStringLiteral("assets/profiles/CA-1108.json"))});
        // Polled, since the rows may be rebuilt only once the event loop runs.
        QTRY_COMPARE(view.rows().size(), 1);
        QVERIFY(view.rows().first()->featureLines().isEmpty());
        QCOMPARE(labelTexts(view.rows().first()), (QStringList{QStringLiteral("XB-1"), QStringLiteral("Features:")}));

        // An empty catalogue: the header alone.
        catalogue.clear();
        QTRY_VERIFY(view.rows().isEmpty());
        QVERIFY(view.header()->isVisible());
    }

    void pressAppliesTheDefaultProfile()
    {
        UnitFixture fx{QString()};
        DeviceSelectView view(fx.core());
        view.resize(1014, 415);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        DeviceRow *row = nullptr;
        for (DeviceRow *r : view.rows())
            if (r->supportedDevice().modelName == QStringLiteral("CA-1108"))
                row = r;
        QVERIFY(row);
        // Must be false before the press, or the wait below would prove nothing.
        QVERIFY(!fx.product->configLoaded.value());

        // Pointer down is enough; no release follows.
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(row->width() / 2, 20));
        QTRY_VERIFY(fx.product->configLoaded.value());
        QCOMPARE(fx.mainInfo().mainInfo.value()->modelName, QStringLiteral("CA-1108"));
        QVERIFY(!fx.sections().sections.isEmpty());
        QVERIFY(!fx.notices->contains(QStringLiteral("Error"), QString()));
    }

    void missingProfileAppliesNothing()
    {
        UnitFixture fx{QString()};
        SupportedDevicesController::to().suportedDevices.replace(
            {entry(QStringLiteral("XB-2"), {QStringLiteral("One line")}, QStringLiteral("assets/profiles/none.json"))});
        DeviceSelectView view(fx.core());
        view.show();
        QCOMPARE(view.rows().size(), 1);
        QTest::mousePress(view.rows().first(), Qt::LeftButton, {}, QPoint(150, 20));
        QTest::mouseRelease(view.rows().first(), Qt::LeftButton, {}, QPoint(150, 20));
        // A fixed wait, because a polled check that nothing happened would succeed at once, before
        // a late load could show itself.
        QTest::qWait(50);
        QVERIFY(!fx.product->configLoaded.value());
        QVERIFY(fx.sections().sections.isEmpty());
        QVERIFY(fx.notices->seen.isEmpty());
    }

    void keyboardAndHover()
    {
        UnitFixture fx{QString()};
        DeviceSelectView view(fx.core());
        view.show();
        DeviceRow *row = view.rows().first();
        // Enter and leave are sent directly, so the result does not depend on where the real
        // pointer is.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(row, &enter);
        QVERIFY(row->isHovered());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(row, &leave);
        QVERIFY(!row->isHovered());

        row->setFocus();
        QTest::keyClick(row, Qt::Key_Return);
        QTRY_VERIFY(fx.product->configLoaded.value());
        // The expected name is read from the row itself, so the test holds whichever model the
        // catalogue lists first.
        QCOMPARE(fx.mainInfo().mainInfo.value()->modelName, row->supportedDevice().modelName);
    }
};

QTEST_MAIN(TestDeviceSelect)
#include "tst_deviceselect.moc"
