// The reply line as the serial link receives it: chunks assembled into a line, the line's
// hex, its length, checksum and command code for a read; the acknowledgement of a write.
// The first input byte chooses read or write and how the text is cut into chunks; the rest
// is what the unit sends.

#include "FuzzCommon.h"

#include "Controllers/SupportedDevicesController.h"
#include "Services/CommandFrame.h"
#include "Services/USB_API.h"
#include "core/OperationError.h"
#include "core/Sync.h"

#include <QMutex>
#include <deque>

using namespace kestova;

namespace {

// A port whose far end sends the chunks it is given, once the request has gone out.
class FeedPort : public serial::SerialPort {
public:
    void feed(std::deque<QByteArray> chunks)
    {
        QMutexLocker lock(&m_mutex);
        m_chunks = std::move(chunks);
        m_sent = false;
    }
    QString name() const override { return QStringLiteral("fuzz"); }
    bool open() override { return true; }
    bool setBaudrate(int) override { return true; }
    bool setDtr(bool) override { return true; }
    bool setRts(bool) override { return true; }
    bool write(const QByteArray &, int) override
    {
        QMutexLocker lock(&m_mutex);
        m_sent = true;
        return true;
    }
    int waitReadable(int) override
    {
        QMutexLocker lock(&m_mutex);
        if (!m_sent || m_chunks.empty())
            return 0;
        return int(m_chunks.front().size());
    }
    QByteArray readWaiting() override
    {
        QMutexLocker lock(&m_mutex);
        if (!m_sent || m_chunks.empty())
            return {};
        QByteArray c = m_chunks.front();
        m_chunks.pop_front();
        return c;
    }
    void close() override {}
    QString lastError() const override { return {}; }

private:
    QMutex m_mutex;
    std::deque<QByteArray> m_chunks;
    bool m_sent = false;
};

class FeedBackend : public serial::PortBackend {
public:
    explicit FeedBackend(std::shared_ptr<FeedPort> port) : m_port(std::move(port)) {}
    QList<serial::PortInfo> listPorts() override { return {{QStringLiteral("fuzz"), 0x0483, 0x5701, QStringLiteral("F")}}; }
    std::shared_ptr<serial::SerialPort> portByName(const serial::PortInfo &) override { return m_port; }

private:
    std::shared_ptr<FeedPort> m_port;
};

SupportedDevicesController *g_catalogue = nullptr;
USBAPI *g_link = nullptr;
std::shared_ptr<FeedPort> g_port;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    g_catalogue = new SupportedDevicesController;
    g_catalogue->loadFromText(R"([{"modelName":"F","deviceIdMask":22272,"vendorId":1155,"imagePath":"",)"
                              R"("profilePath":"","features":"[]","compatibleDevices":"[\"F\"]"}])");
    g_port = std::make_shared<FeedPort>();
    g_link = new USBAPI(*g_catalogue);
    g_link->setBackends({std::make_shared<FeedBackend>(g_port)});
    LinkTiming timing;
    timing.pauseMs = 0;
    timing.receiveWaitMs = 1;
    timing.lineLimitMs = 1000;
    g_link->setTiming(timing);
    blockingWait(g_link->findAvailableDevices());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int mode = data[0];
    const QByteArray text = fuzz::bytes(data + 1, size - 1);

    // The frame's own functions on the text as it is.
    if (const auto bytes = frame::hexToBytes(text)) {
        if (bytes->size() >= 2)
            frame::checkCrc16(*bytes);
        if (bytes->size() != text.size() / 2)
            fuzz::broken("hexToBytes: two digits per byte");
        if (bytes->toHex() != text.toLower())
            fuzz::broken("hexToBytes: the bytes read back as the text");
    }
    frame::getCmdByte(text);

    // The text in chunks of 1 to 8 bytes, or whole.
    std::deque<QByteArray> chunks;
    const int chunk = (mode >> 1) & 7;
    if (chunk == 0) {
        chunks.push_back(text);
    } else {
        for (qsizetype i = 0; i < text.size(); i += chunk)
            chunks.push_back(text.mid(i, chunk));
    }
    g_port->feed(std::move(chunks));
    try {
        if (mode & 1) {
            blockingWait(g_link->writeData(16, QByteArray("\x01", 1), {0, 3}));
        } else {
            blockingWait(g_link->readData(2, {0, 3}));
        }
    } catch (const OperationError &) {
    }
    return 0;
}
