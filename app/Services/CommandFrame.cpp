#include "Services/CommandFrame.h"

#include "core/OperationError.h"

#include <boost/crc.hpp>

namespace kestova::frame {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

quint16 crc16(const QByteArray &bytes)
{
    boost::crc_optimal<16, 0x8005, 0xFFFF, 0, true, true> crc;
    crc.process_bytes(bytes.constData(), size_t(bytes.size()));
    return quint16(crc.checksum());
}

QString intToHexStr(int value)
{
    static const char digits[] = "0123456789abcdef";
    const int v = value & 0xFF;
    const char pair[3] = {digits[v >> 4], digits[v & 0xF], 0};
    return QString::fromLatin1(pair, 2);
}

QString requestProblem(int cmd, const QList<int> &dataByte)
{
    if (cmd < 0 || cmd > 255)
        return QStringLiteral("Request not sent: command code %1 is outside 0 to 255").arg(cmd);
    for (qsizetype i = 0; i < dataByte.size(); ++i) {
        if (dataByte[i] < 0 || dataByte[i] > 255)
            return QStringLiteral("Request not sent: data byte %1 (%2) is outside 0 to 255").arg(i + 1).arg(dataByte[i]);
    }
    return {};
}

QByteArray createCmd(int cmd, const QList<int> &dataByte, const QByteArray &writeData)
{
    // A byte keeps only the low 8 bits of a value: 256 would address section 0.
    if (const QString problem = requestProblem(cmd, dataByte); !problem.isEmpty())
        throw OperationError(problem);
    QByteArray bytes;
    bytes.reserve(1 + dataByte.size() + writeData.size() + 2);
    bytes.append(char(cmd));
    for (int b : dataByte)
        bytes.append(char(b));
    bytes.append(writeData);
    const quint16 crc = crc16(bytes);
    bytes.append(char(crc >> 8));
    bytes.append(char(crc & 0xFF));
    QByteArray line = bytes.toHex();
    line.append('\r');
    return line;
}

int getCmdByte(const QByteArray &line)
{
    bool ok = false;
    const int v = line.left(2).toInt(&ok, 16);
    return ok ? v : -1;
}

bool checkCrc16(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return false;
    const QByteArray body = bytes.left(bytes.size() - 2);
    const int expected = (quint8(bytes.at(bytes.size() - 2)) << 8) | quint8(bytes.at(bytes.size() - 1));
    return crc16(body) == expected;
}

std::optional<QByteArray> hexToBytes(const QByteArray &text)
{
    if (text.size() % 2)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const int hi = hexDigit(text.at(i));
        const int lo = hexDigit(text.at(i + 1));
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes.append(char(hi * 16 + lo));
    }
    return bytes;
}

} // namespace kestova::frame
