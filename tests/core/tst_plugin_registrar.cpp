// The plug-in registrar: what a plug-in library hands over through it reaches the device link
// (the serial-port plug-in gives the desktop link its USB serial ports), what it refuses is
// released at once, and what it took is released when it goes.
#include "Services/PluginRegistrar.h"
#include "Services/USB_API.h"
#include "Services/serial/ProvidedBackends.h"
#include "core/Log.h"
#include "core/Sync.h"
#include "models/SupportedDevice.h"

#include "kestova_serial_plugin.h"

#include <QtTest>

using namespace kestova;

namespace {

// Units of one vendor, any product.
class OneVendor : public DeviceCatalogue {
public:
    std::shared_ptr<SupportedDevice> findDevice(std::optional<int> vid, std::optional<int>) const override
    {
        if (vid != 0x0483)
            return nullptr;
        auto device = std::make_shared<SupportedDevice>();
        device->modelName = QStringLiteral("CA-TEST");
        device->vendorId = 0x0483;
        return device;
    }
};

class NoPort : public serial::SerialPort {
public:
    explicit NoPort(QString name) : m_name(std::move(name)) {}
    QString name() const override { return m_name; }
    bool open() override { return false; }
    bool setBaudrate(int) override { return false; }
    bool setDtr(bool) override { return false; }
    bool setRts(bool) override { return false; }
    bool write(const QByteArray &, int) override { return false; }
    int waitReadable(int) override { return -1; }
    QByteArray readWaiting() override { return {}; }
    void close() override {}
    QString lastError() const override { return QStringLiteral("not a port"); }

private:
    QString m_name;
};

// A plug-in's back-end as the link sees it: listed ports, or a listing that fails.
class ListedPorts : public serial::PortBackend {
public:
    QList<serial::PortInfo> ports;
    QString failure;
    int listings = 0;

    QList<serial::PortInfo> listPorts() override
    {
        ++listings;
        return failure.isEmpty() ? ports : QList<serial::PortInfo>();
    }
    std::shared_ptr<serial::SerialPort> portByName(const serial::PortInfo &info) override
    {
        for (const auto &p : std::as_const(ports))
            if (p.name == info.name)
                return std::make_shared<NoPort>(info.name);
        return nullptr;
    }
    QString listingError() const override { return failure; }
};

int g_released = 0;
void releaseListedPorts(void *service)
{
    ++g_released;
    delete static_cast<serial::PortBackend *>(service);
}

serial::PortInfo usbPort(const QString &name, int vid, int pid)
{
    serial::PortInfo info;
    info.name = name;
    info.vid = vid;
    info.pid = pid;
    info.serialNumber = QStringLiteral("SN-") + name;
    return info;
}

} // namespace

class TestPluginRegistrar : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        g_released = 0;
        QVERIFY(serial::provided::backends().empty());
    }

    // Handed over through the C function as a plug-in does, a back-end is scanned by every
    // desktop link, one made before the registration too; the registrar's end takes it away.
    void providedBackendReachesTheLink()
    {
        OneVendor catalogue;
        USBAPI link(catalogue);
        link.setBackends(USBAPI::desktopBackends());
        QVERIFY(blockingWait(link.findAvailableDevices()).isEmpty());

        auto *backend = new ListedPorts;
        backend->ports = {usbPort(QStringLiteral("/dev/ttyACM7"), 0x0483, 0x5701), usbPort(QStringLiteral("/dev/ttyUSB0"), 0x1234, 1),
                          serial::PortInfo{QStringLiteral("/dev/ttyS0"), {}, {}, {}}};
        {
            PluginRegistrar registrar(QStringLiteral(KESTOVA_SERIAL_PLUGIN_NAME));
            QVERIFY(kestova_plugin_registrar_provide_service(registrar.handle(), KESTOVA_SERIAL_PORT_BACKEND_SERVICE,
                                                             static_cast<serial::PortBackend *>(backend), releaseListedPorts));
            QCOMPARE(registrar.serviceCount(), 1);

            const auto units = blockingWait(link.findAvailableDevices());
            QCOMPARE(units.size(), 1);
            QCOMPARE(units[0]->portName, QStringLiteral("/dev/ttyACM7"));
            QCOMPARE(units[0]->serialNumber, QStringLiteral("SN-/dev/ttyACM7"));
            QVERIFY(units[0]->port);
            QCOMPARE(g_released, 0);
        }
        QCOMPARE(g_released, 1);
        QVERIFY(serial::provided::backends().empty());
        QVERIFY(blockingWait(link.findAvailableDevices()).isEmpty());
    }

    // A service the registrar does not know, or no registrar at all: refused and released at once.
    void refusedServiceIsReleasedAtOnce()
    {
        PluginRegistrar registrar(QStringLiteral("some_plugin"));
        QVERIFY(!kestova_plugin_registrar_provide_service(registrar.handle(), "kestova.unknown.Service",
                                                          static_cast<serial::PortBackend *>(new ListedPorts), releaseListedPorts));
        QCOMPARE(g_released, 1);
        QVERIFY(!kestova_plugin_registrar_provide_service(nullptr, KESTOVA_SERIAL_PORT_BACKEND_SERVICE,
                                                          static_cast<serial::PortBackend *>(new ListedPorts), releaseListedPorts));
        QCOMPARE(g_released, 2);
        QVERIFY(!kestova_plugin_registrar_provide_service(registrar.handle(), KESTOVA_SERIAL_PORT_BACKEND_SERVICE, nullptr,
                                                          releaseListedPorts));
        QCOMPARE(g_released, 2);
        QCOMPARE(registrar.serviceCount(), 0);
        QVERIFY(serial::provided::backends().empty());
    }

    // A back-end whose listing fails says why in the diagnostic log, as the link always did.
    void failedListingIsLogged()
    {
        QStringList log;
        setLogSink([&log](const QString &line) { log << line; });
        auto *backend = new ListedPorts;
        backend->failure = QStringLiteral("udev went away");
        PluginRegistrar registrar(QStringLiteral(KESTOVA_SERIAL_PLUGIN_NAME));
        QVERIFY(registrar.provideService(KESTOVA_SERIAL_PORT_BACKEND_SERVICE, static_cast<serial::PortBackend *>(backend),
                                         releaseListedPorts));
        QVERIFY(serial::ProvidedPortBackend().listPorts().isEmpty());
        setLogSink({});
        QCOMPARE(log, QStringList{QStringLiteral("Cannot list serial ports: udev went away")});
    }

    // The serial-port plug-in itself: registered, it provides one back-end over libserialport,
    // which lists this machine's serial ports (none need be there) without failing.
    void serialPluginProvidesTheUsbPorts()
    {
        QStringList log;
        setLogSink([&log](const QString &line) { log << line; });
        {
            PluginRegistrar registrar(QStringLiteral(KESTOVA_SERIAL_PLUGIN_NAME));
            kestova_serial_plugin_register(registrar.handle());
            QCOMPARE(registrar.serviceCount(), 1);
            const auto provided = serial::provided::backends();
            QCOMPARE(provided.size(), size_t(1));
            const QList<serial::PortInfo> ports = serial::ProvidedPortBackend().listPorts();
            QVERIFY2(provided.front()->listingError().isEmpty(), qPrintable(provided.front()->listingError()));
            for (const serial::PortInfo &info : ports)
                QVERIFY2(!info.name.isEmpty() && provided.front()->portByName(info), qPrintable(info.name));
            // A null registrar is ignored.
            kestova_serial_plugin_register(nullptr);
            QCOMPARE(serial::provided::backends().size(), size_t(1));
        }
        setLogSink({});
        QVERIFY(serial::provided::backends().empty());
        QVERIFY2(log.isEmpty(), qPrintable(log.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestPluginRegistrar)
#include "tst_plugin_registrar.moc"
