#pragma once

// The command frame of the unit's protocol: request lines, the CRC-16/MODBUS that guards
// them and the hex text of reply lines. No input or output of its own; the device link,
// its USB-host transport and the virtual unit share it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace kestova::frame {

// The unit's command codes. Reads answer a payload; writes (16 and up) answer accepted or not.
enum Command : int {
    ReadMainInfo = 0,
    ReadSection = 1,
    ReadChannel = 2,
    ReadLevel = 3,
    ReadSectionParams = 4,
    ReadTemperature = 5,
    ReadInput = 6,
    ReadDcValue = 7,
    WriteChannel = 16,
    WriteSectionParams = 17,
    WriteDcValue = 18,
    ResetTemperature = 20,
};

// The request line: code, data bytes and payload in two-digit lower-case hex, the CRC
// (high byte first) and a carriage return. Throws OperationError (requestProblem's text)
// when the code or a data byte lies outside 0 to 255, so nothing is ever sent to an address
// other than the one asked for.
QByteArray createCmd(int cmd, const QList<int> &dataByte = {}, const QByteArray &writeData = {});
// Why a request cannot be built; empty when the code and every data byte are within 0 to 255.
QString requestProblem(int cmd, const QList<int> &dataByte);
// The two-digit lower-case hex form of a value from 0 to 255.
QString intToHexStr(int value);
// The command code a request line carries; -1 when its first two characters are no hex number.
int getCmdByte(const QByteArray &line);
// Whether the last two bytes (high, low) are the CRC of the bytes before them.
bool checkCrc16(const QByteArray &bytes);
// CRC-16/MODBUS.
quint16 crc16(const QByteArray &bytes);
// The bytes a reply text stands for, two hex digits each (either case); none unless the
// text is whole hex pairs.
std::optional<QByteArray> hexToBytes(const QByteArray &text);

} // namespace kestova::frame
