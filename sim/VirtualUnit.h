#pragma once

#include "StreamDevice.h"
#include "UnitModel.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

namespace kestova {

// A way for the virtual unit to misbehave. Written as KIND[:ARG][@CODE][xCOUNT]:
//   noanswer            the request is dropped: not carried out, not answered
//   badcrc              a read reply carries a wrong checksum
//   nonhex              the reply text is not hex ("zz..." in front)
//   cut[:half|noeol]    the reply is cut short: half of it (default), or all but the CR LF
//   refuse              writes are refused ("01") and not carried out
//   drop[:SKIP]         writes are acknowledged ("00") but not carried out; the first SKIP
//                       matching writes still are (drop:3@16x1 loses the fourth slot write)
//   slow:MS             the reply is held back MS milliseconds
//   chunks:N            the reply is handed over N bytes at a time
//   unplug:N            the unit vanishes once it has answered N more requests, counted
//                       from when the fault is set (unplug:0 at once)
// @CODE limits a fault to requests with that command code (decimal), xCOUNT to its first
// COUNT uses; "noanswer@5x2" drops the first two temperature reads. unplug takes neither.
struct Fault {
    enum class Kind { NoAnswer, BadCrc, NonHex, Cut, Refuse, Slow, Chunks, Unplug, Drop };
    Kind kind = Kind::NoAnswer;
    int arg = 0;                   // slow: ms; chunks: bytes; unplug: answers; cut: 1 = no CR LF; drop: writes let through first
    std::optional<int> code;       // only requests with this code
    std::optional<int> remaining;  // uses left; none = unlimited

    // Throws OperationError naming what is wrong with `text`.
    static Fault parse(const QString &text);
    QString toString() const;
};

// A unit that answers request lines as a real one does: every command code, checksums,
// MessagePack payloads. It keeps what is written to it and can be told to misbehave.
//
// Choices where a real unit's behaviour is not pinned down:
//  - A request with bad hex or a bad checksum, or an unknown command code, gets no answer.
//  - A read addressing a section, slot or input that does not exist (or with the wrong
//    number of data bytes) is answered with an empty payload: code, echoed data bytes, CRC.
//    So is the DC read of an input without DC options.
//  - Measured level (code 3) of position p in section s: the p-th enabled slot of s gives
//    section level + slot level + a ripple of -1..1 dB taken from its frequency, never
//    below 0; a position past the last enabled slot reads the section's output level.
//    A model with a site measures as UnitSite::outputLevel says, plus its noise, rounded.
//  - Code 20 restarts the highest-temperature record from the present temperature.
//  - A write is refused ("01") when it addresses nothing, its payload does not decode to
//    exactly the values expected, or a value is out of range (a section level outside the
//    section's levels, eq outside 0..5, a DC value the input does not offer, an LTE pair
//    other than 0,1 / 1,0). A refused write changes nothing.
class VirtualUnit : public StreamDevice {
public:
    explicit VirtualUnit(UnitModel model);

    static std::shared_ptr<VirtualUnit> fromJson(const QByteArray &text);
    static std::shared_ptr<VirtualUnit> fromJsonFile(const QString &path);
    static std::shared_ptr<VirtualUnit> defaultUnit(); // CA-2216

    // StreamDevice
    void receiveFromHost(const QByteArray &bytes) override;
    QByteArray takeForHost(int timeoutMs) override;
    bool isConnected() const override;

    void addFault(const Fault &fault);
    void clearFaults();
    // Unplugs or plugs the unit back in; plugging in also ends an unplug fault.
    void setConnected(bool connected);
    // Diagnostic lines (requests, replies, what was dropped) on standard error.
    void setVerbose(bool verbose);

    // The unit's present state, with everything written so far.
    UnitModel model() const;
    // A new present temperature; the highest record follows it up.
    void setCurrentTemperature(int celsius);
    // Requests answered so far.
    int answeredCount() const;
    QString portEntry(const QString &path) const;

private:
    using Clock = std::chrono::steady_clock;
    struct Outgoing {
        QByteArray bytes;
        Clock::time_point readyAt;
        int chunk = 0; // 0: all at once
    };

    void handleLine(QByteArray line);
    QByteArray answerRead(int code, const QByteArray &data);
    bool applyWrite(int code, const QByteArray &data, const QByteArray &payload);
    int measuredLevel(const UnitSection &section, int position);
    bool takesFault(Fault::Kind kind, int code, Fault *out = nullptr);
    bool unpluggedLocked() const;
    void trace(const char *what, const QByteArray &text) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    UnitModel m_model;
    QByteArray m_inbox;
    std::deque<Outgoing> m_outbox;
    std::vector<Fault> m_faults;
    std::optional<int> m_unplugAfter;
    bool m_forcedOff = false;
    bool m_verbose = false;
    int m_answered = 0;
    std::mt19937 m_noise; // measurement noise of a site, seeded from it
};

} // namespace kestova
