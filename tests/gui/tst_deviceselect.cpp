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

QStringList labelTexts(const QWidget *w)
{
    QStringList out;
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            out.append(l->text());
    return out;
}

} // namespace

class TestDeviceSelect : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { theme::loadFonts(); }

    void oneCardPerModel()
    {
        UnitFixture fx{QString()};
        DeviceSelectView view(fx.core());
        view.resize(1014, 415);
        view.show();
        const auto catalogue = SupportedDevicesController::to().suportedDevices.value();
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
        QVERIFY(view.card()->height() <= qRound(415 * 0.7) + 1);

        // The header stays put while the list scrolls.
        const QPoint headerAt = view.header()->mapTo(&view, QPoint(0, 0));
        view.scrollController()->setValue(view.scrollController()->maximum());
        QCOMPARE(view.header()->mapTo(&view, QPoint(0, 0)), headerAt);
    }

    void catalogueChanges()
    {
        UnitFixture fx{QString()};
        DeviceSelectView view(fx.core());
        view.show();
        auto &catalogue = SupportedDevicesController::to().suportedDevices;

        // An entry whose features are an empty list: the heading, no lines.
        catalogue.replace({entry(QStringLiteral("XB-1"), {}, QStringLiteral("assets/profiles/CA-1108.json"))});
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
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(row, &enter);
        QVERIFY(row->isHovered());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(row, &leave);
        QVERIFY(!row->isHovered());

        row->setFocus();
        QTest::keyClick(row, Qt::Key_Return);
        QTRY_VERIFY(fx.product->configLoaded.value());
        QCOMPARE(fx.mainInfo().mainInfo.value()->modelName, row->supportedDevice().modelName);
    }
};

QTEST_MAIN(TestDeviceSelect)
#include "tst_deviceselect.moc"
