#include "Services/USB_API.h"

#include <boost/crc.hpp>

namespace kestova {

quint16 USBAPI::crc16(const QByteArray &bytes)
{
    boost::crc_optimal<16, 0x8005, 0xFFFF, 0, true, true> crc;
    crc.process_bytes(bytes.constData(), size_t(bytes.size()));
    return quint16(crc.checksum());
}

QString USBAPI::intToHexStr(int value)
{
    static const char digits[] = "0123456789abcdef";
    const int v = value & 0xFF;
    const char pair[3] = {digits[v >> 4], digits[v & 0xF], 0};
    return QString::fromLatin1(pair, 2);
}

QByteArray USBAPI::createCmd(int cmd, const QList<int> &dataByte, const QByteArray &writeData)
{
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

int USBAPI::getCmdByte(const QByteArray &line)
{
    bool ok = false;
    const int v = line.left(2).toInt(&ok, 16);
    return ok ? v : -1;
}

bool USBAPI::checkCrc16(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return false;
    const QByteArray body = bytes.left(bytes.size() - 2);
    const int expected = (quint8(bytes.at(bytes.size() - 2)) << 8) | quint8(bytes.at(bytes.size() - 1));
    return crc16(body) == expected;
}

} // namespace kestova
