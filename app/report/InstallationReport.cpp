#include "report/InstallationReport.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/InstallationRecord.h"
#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Controllers/TempController.h"
#include "Services/ChannelPlan.h"
#include "Services/ProfileDiff.h"
#include "core/Assets.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Section.h"
#include "models/Temperature.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace kestova {

namespace {

// The tool's look: its accent, its text and line colours, Kanit for text, Bebas Neue for titles.
const QColor kAccent(0x14, 0x96, 0x96);
const QColor kText(0x21, 0x21, 0x21);
const QColor kMuted(0x75, 0x75, 0x75);
const QColor kRule(0xD0, 0xD7, 0xD7);
const QColor kBand(0xE3, 0xF2, 0xE6);
const QColor kShade(0xF2, 0xF5, 0xF5);

struct ReportFonts {
    QString text = QStringLiteral("sans-serif");
    QString title = QStringLiteral("sans-serif");
};

// Registered once per process, from the same asset files the window loads.
const ReportFonts &reportFonts()
{
    static const ReportFonts fonts = [] {
        ReportFonts f;
        const auto add = [](const QString &asset) {
            const int id = QFontDatabase::addApplicationFont(assets::filePath(asset));
            const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
            if (families.isEmpty())
                logLine(QStringLiteral("Report: font %1 could not be loaded").arg(asset));
            return families.value(0);
        };
        const QString kanit = add(QStringLiteral("fonts/kanit/kanit-latin-400-normal.woff2"));
        add(QStringLiteral("fonts/kanit/kanit-latin-600-normal.woff2"));
        const QString bebas = add(QStringLiteral("fonts/bebas-neue/BebasNeue-Regular.otf"));
        if (!kanit.isEmpty())
            f.text = kanit;
        if (!bebas.isEmpty())
            f.title = bebas;
        return f;
    }();
    return fonts;
}

QString signedNumber(int v) { return v > 0 ? QStringLiteral("+%1").arg(v) : QString::number(v); }

QString temperatureText(const std::optional<int> &t)
{
    return t ? QStringLiteral("%1 °C").arg(*t) : QStringLiteral("--");
}

// Lays the report out top to bottom in points, starting a page when the next block does not fit.
class Layout {
public:
    Layout(QPdfWriter &writer, QPainter &painter, QString footer)
        : m_writer(writer), m_p(painter), m_footer(std::move(footer))
    {
        m_scale = writer.resolution() / 72.0;
        const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
        m_width = page.width();
        m_height = page.height();
        drawFooter();
    }

    double width() const { return m_width; }
    double y() const { return m_y; }
    void advance(double h) { m_y += h; }

    // Room for `h` points below the cursor, on a new page if needed (answers true then).
    bool need(double h)
    {
        if (m_y + h <= m_height - kFooterRoom)
            return false;
        m_writer.newPage();
        ++m_page;
        m_y = 0;
        drawFooter();
        return true;
    }

    QFont font(double points, int weight = QFont::Normal, bool title = false) const
    {
        QFont f(title ? reportFonts().title : reportFonts().text);
        f.setPointSizeF(points);
        f.setWeight(QFont::Weight(weight));
        return f;
    }

    QRectF rect(double x, double y, double w, double h) const
    {
        return QRectF(x * m_scale, y * m_scale, w * m_scale, h * m_scale);
    }

    // Text in a box of points; the height it took.
    double text(double x, double w, const QString &s, const QFont &f, const QColor &c, int flags = Qt::AlignLeft,
                double yOffset = 0)
    {
        m_p.setFont(f);
        m_p.setPen(c);
        const QRectF box = rect(x, m_y + yOffset, w, 10000);
        const QRectF used = m_p.boundingRect(box, flags | Qt::TextWordWrap, s);
        m_p.drawText(box, flags | Qt::TextWordWrap, s);
        return used.height() / m_scale;
    }

    double textHeight(double w, const QString &s, const QFont &f) const
    {
        const QFontMetricsF m(f, &m_writer);
        return m.boundingRect(QRectF(0, 0, w * m_scale, 10000), Qt::TextWordWrap, s).height() / m_scale;
    }

    void fill(double x, double y, double w, double h, const QColor &c) { m_p.fillRect(rect(x, y, w, h), c); }
    void line(double x1, double y1, double x2, double y2, const QColor &c, double widthPt = 0.5)
    {
        m_p.setPen(QPen(c, widthPt * m_scale));
        m_p.drawLine(QPointF(x1 * m_scale, y1 * m_scale), QPointF(x2 * m_scale, y2 * m_scale));
    }
    QPainter &painter() { return m_p; }
    double scale() const { return m_scale; }

    // A section title, kept on one page with the first `following` points of what it heads.
    void heading(const QString &title, double following = 40)
    {
        need(35 + following);
        advance(12);
        text(0, m_width, title.toUpper(), font(15, QFont::Normal, true), kAccent);
        advance(17);
        line(0, m_y, m_width, m_y, kAccent, 0.8);
        advance(6);
    }

private:
    void drawFooter()
    {
        const double top = m_height - kFooterRoom + 10;
        line(0, top, m_width, top, kRule);
        m_p.setFont(font(7.5));
        m_p.setPen(kMuted);
        m_p.drawText(rect(0, top + 3, m_width, 12), Qt::AlignLeft, m_footer);
        m_p.drawText(rect(0, top + 3, m_width, 12), Qt::AlignRight, QStringLiteral("Page %1").arg(m_page));
    }

    static constexpr double kFooterRoom = 28;
    QPdfWriter &m_writer;
    QPainter &m_p;
    QString m_footer;
    double m_scale = 1;
    double m_width = 0;
    double m_height = 0;
    double m_y = 0;
    int m_page = 1;
};

// A table with a shaded header row, repeated on each new page.
struct Column {
    QString title;
    double width; // share of the table width
    Qt::Alignment align = Qt::AlignLeft;
};

void table(Layout &l, const QList<Column> &columns, const QList<QStringList> &rows)
{
    double total = 0;
    for (const Column &c : columns)
        total += c.width;
    QList<double> x, w;
    double at = 0;
    for (const Column &c : columns) {
        x.append(at);
        w.append(c.width / total * l.width());
        at += w.last();
    }
    const QFont headFont = l.font(7.5, QFont::DemiBold);
    const QFont bodyFont = l.font(8.5);
    const double pad = 4;
    const auto header = [&] {
        l.need(18 + 16);
        l.fill(0, l.y(), l.width(), 16, kShade);
        for (int i = 0; i < columns.size(); ++i)
            l.text(x[i] + pad, w[i] - 2 * pad, columns[i].title, headFont, kMuted, int(columns[i].align), 4);
        l.advance(16);
    };
    header();
    for (const QStringList &row : rows) {
        double h = 14;
        for (int i = 0; i < columns.size(); ++i)
            h = std::max(h, l.textHeight(w[i] - 2 * pad, row.value(i), bodyFont) + 5);
        if (l.need(h))
            header();
        for (int i = 0; i < columns.size(); ++i)
            l.text(x[i] + pad, w[i] - 2 * pad, row.value(i), bodyFont, kText, int(columns[i].align), 2.5);
        l.advance(h);
        l.line(0, l.y(), l.width(), l.y(), kRule, 0.4);
    }
}

// Label and value pairs in two columns.
void facts(Layout &l, const QList<std::pair<QString, QString>> &pairs)
{
    const double half = l.width() / 2;
    const double labelWidth = 92;
    const QFont labelFont = l.font(8, QFont::DemiBold);
    const QFont valueFont = l.font(9.5);
    for (int i = 0; i < pairs.size(); i += 2) {
        double h = 0;
        for (int j = i; j < std::min<int>(i + 2, pairs.size()); ++j)
            h = std::max(h, l.textHeight(half - labelWidth - 8, pairs[j].second, valueFont) + 6);
        l.need(h);
        for (int j = i; j < std::min<int>(i + 2, pairs.size()); ++j) {
            const double x = (j - i) * half;
            l.text(x, labelWidth, pairs[j].first.toUpper(), labelFont, kMuted, Qt::AlignLeft, 1.5);
            l.text(x + labelWidth, half - labelWidth - 8, pairs[j].second, valueFont, kText);
        }
        l.advance(h);
    }
}

// The level chart of one section: measured bars in the accent colour against outlined
// target bars, on the chart's 40-120 dBµV scale with a line every 10.
void levelChart(Layout &l, int section, const QList<ReportChannel> &channels)
{
    constexpr double chartHeight = 170;
    constexpr double axisWidth = 26;
    constexpr double labelRoom = 26;
    constexpr int low = 40, high = 120;
    l.need(chartHeight + labelRoom + 22);
    l.text(0, l.width(), QStringLiteral("Section %1").arg(section), l.font(9, QFont::DemiBold), kText);
    l.advance(14);
    const double top = l.y() + 4;
    const double left = axisWidth;
    const double plotWidth = l.width() - axisWidth;
    const auto yOf = [&](double v) {
        return top + chartHeight - (std::clamp(v, double(low), double(high)) - low) / (high - low) * chartHeight;
    };

    // The band around each target that counts as on level.
    for (int v = low; v <= high; v += 10) {
        const double y = yOf(v);
        l.line(left, y, left + plotWidth, y, kRule, 0.4);
        l.text(0, axisWidth - 4, QString::number(v), l.font(6.5), kMuted, Qt::AlignRight, y - l.y() - 4.5);
    }
    const int n = int(channels.size());
    const double slotWidth = n > 0 ? plotWidth / n : plotWidth;
    const double barWidth = std::min(12.0, slotWidth * 0.34);
    QPainter &p = l.painter();
    const double s = l.scale();
    for (int i = 0; i < n; ++i) {
        const ReportChannel &c = channels[i];
        const double centre = left + slotWidth * (i + 0.5);
        const double targetTop = yOf(c.target);
        l.fill(centre - barWidth - 1, yOf(c.target + 1), 2 * barWidth + 2, yOf(c.target - 1) - yOf(c.target + 1), kBand);
        p.setPen(QPen(kAccent, 0.8 * s));
        p.setBrush(Qt::NoBrush);
        p.drawRect(l.rect(centre + 1, targetTop, barWidth, top + chartHeight - targetTop));
        if (c.measured) {
            const double measuredTop = yOf(std::max(*c.measured, 50));
            l.fill(centre - barWidth - 1, measuredTop, barWidth, top + chartHeight - measuredTop, kAccent);
        }
        p.save();
        p.setFont(l.font(6));
        p.setPen(kMuted);
        p.translate(centre * s, (top + chartHeight + 3) * s);
        p.rotate(-45);
        const QString label = c.label.isEmpty() ? profile::megahertz(c.infreq) : c.label;
        p.drawText(QRectF(-60 * s, -4 * s, 60 * s, 10 * s), Qt::AlignRight | Qt::AlignVCenter, label);
        p.restore();
    }
    l.line(left, top + chartHeight, left + plotWidth, top + chartHeight, kMuted, 0.6);
    l.advance(chartHeight + labelRoom + 4);
    // Legend.
    l.fill(left, l.y() + 3, 8, 6, kAccent);
    l.text(left + 11, 80, QStringLiteral("Measured"), l.font(7), kMuted);
    p.setPen(QPen(kAccent, 0.8 * s));
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.rect(left + 70, l.y() + 3, 8, 6));
    l.text(left + 81, 80, QStringLiteral("Target"), l.font(7), kMuted);
    l.fill(left + 130, l.y() + 3, 8, 6, kBand);
    l.text(left + 141, 120, QStringLiteral("Target ±1 dB"), l.font(7), kMuted);
    l.advance(16);
}

} // namespace

QPageSize reportPageSize(const QLocale &locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                   : QPageSize(QPageSize::A4);
}

ReportData collectReport(const ProductController &product, const QList<MeasuredLevel> &levels)
{
    Q_UNUSED(product);
    ReportData r;
    r.date = QDateTime::currentDateTime();
    if (const auto info = MainInfoController::to().mainInfo.value()) {
        r.model = info->modelName;
        r.softVersion = info->softVersion;
        r.broadcomVersion = info->broadcomVersion;
        r.hardVersion = info->hardVersion;
        r.serialNumber = info->serialNumber;
        r.country = info->country.value();
    }
    try {
        const QByteArray countries = assets::read(QStringLiteral("assets/countries.json"));
        r.planName = planNameFromCountries(countries, r.country);
        const Json list = parseJson(countries);
        if (const auto it = list.find(toStd(r.country)); it != list.end() && it->is_object())
            if (const auto name = it->find("name"); name != it->end() && name->is_string())
                r.countryName = toQString(name->get<std::string>());
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Report: country list: %1").arg(QString::fromUtf8(e.what())));
    }
    if (const auto t = TempController::to().temperature.value()) {
        r.currentTemperature = t->currTemp;
        r.highestTemperature = t->maxResTemp;
    }

    const auto inputs = InputController::to().inputs.value();
    for (const auto &section : SectionsController::to().sections) {
        ReportSection s;
        s.id = section->id;
        if (section->levelRange >= 1) {
            s.level = section->selectedLevelValue.value();
            s.levelRange = QStringLiteral("%1-%2").arg(section->levelStart).arg(qint64(section->levelStart) + section->levelRange);
        }
        if (section->availableEQ)
            s.equalizer = section->eqValue.value();
        for (const auto &input : inputs) {
            if (input->sectionId != section->id)
                continue;
            ReportInput in;
            in.title = input->title;
            in.dcSupply = input->getDCOptions().value(input->dcValue.value());
            if (input->levelRange > 0)
                in.gain = QStringLiteral("%1-%2 dB").arg(input->levelStart).arg(qint64(input->levelStart) + input->levelRange);
            s.inputs.append(in);
        }
        r.sections.append(std::move(s));
    }

    // Every selected channel in slot order, with the level measured for it.
    for (const PlacedChannel &p : placedChannels()) {
        ReportChannel c;
        c.section = p.section->id;
        c.slot = p.slot;
        c.label = p.channel->label;
        c.infreq = p.channel->infreq;
        c.outfreq = p.channel->outfreq;
        c.trim = p.channel->adjustlvl.value();
        c.target = p.target;
        for (const auto &input : inputs)
            if (input->id == p.channel->inputID && input->sectionId == p.section->id)
                c.input = input->title;
        for (const MeasuredLevel &m : levels)
            if (m.section == p.section->id && m.slot == p.slot)
                c.measured = m.measured;
        r.channels.append(std::move(c));
    }
    return r;
}

QByteArray renderReport(const ReportData &r, const QPageSize &pageSize)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(16, 14, 16, 12), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Installation report %1 %2").arg(r.model, r.serialNumber));
    writer.setCreator(QStringLiteral("Kestova"));

    QPainter painter;
    if (!painter.begin(&writer))
        throw OperationError(QStringLiteral("Cannot start the PDF"));
    painter.setRenderHint(QPainter::Antialiasing);
    const QLocale locale;
    Layout l(writer, painter,
             QStringLiteral("Kestova installation report · %1 %2 · %3")
                 .arg(r.model, r.serialNumber, locale.toString(r.date, QLocale::ShortFormat)));

    // Title band.
    l.text(0, l.width(), QStringLiteral("INSTALLATION REPORT"), l.font(26, QFont::Normal, true), kAccent);
    l.text(0, l.width(), locale.toString(r.date, QStringLiteral("d MMMM yyyy, HH:mm")), l.font(10), kText, Qt::AlignRight, 8);
    l.advance(30);
    l.text(0, l.width(), QStringLiteral("%1 · serial number %2").arg(r.model, r.serialNumber), l.font(11, QFont::DemiBold),
           kText);
    l.advance(18);

    l.heading(QStringLiteral("Unit"));
    const QString country = r.countryName.isEmpty() ? r.country : QStringLiteral("%1 (%2)").arg(r.countryName, r.country);
    facts(l, {{QStringLiteral("Model"), r.model},
              {QStringLiteral("Serial number"), r.serialNumber},
              {QStringLiteral("Software"), r.softVersion},
              {QStringLiteral("Broadcom"), r.broadcomVersion},
              {QStringLiteral("Hardware"), r.hardVersion},
              {QStringLiteral("Country"), country},
              {QStringLiteral("Channel plan"), r.planName},
              {QStringLiteral("Temperature"),
               QStringLiteral("%1 now, %2 highest").arg(temperatureText(r.currentTemperature),
                                                        temperatureText(r.highestTemperature))}});

    l.heading(QStringLiteral("Installation"));
    facts(l, {{QStringLiteral("Installer"), r.installer.isEmpty() ? QStringLiteral("--") : r.installer},
              {QStringLiteral("Date"), locale.toString(r.date, QLocale::LongFormat)},
              {QStringLiteral("Site"), r.site.isEmpty() ? QStringLiteral("--") : r.site}});

    l.heading(QStringLiteral("Sections"));
    QList<QStringList> sectionRows;
    for (const ReportSection &s : r.sections) {
        const QString level = s.level ? QStringLiteral("%1 dBµV (%2)").arg(*s.level).arg(s.levelRange) : QStringLiteral("--");
        const QString eq = s.equalizer ? QString::number(*s.equalizer) : QStringLiteral("--");
        if (s.inputs.isEmpty())
            sectionRows.append({QString::number(s.id), level, eq, QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--")});
        for (int i = 0; i < s.inputs.size(); ++i) {
            const ReportInput &in = s.inputs[i];
            sectionRows.append({i == 0 ? QString::number(s.id) : QString(), i == 0 ? level : QString(),
                                i == 0 ? eq : QString(), in.title,
                                in.dcSupply.isEmpty() ? QStringLiteral("--") : in.dcSupply,
                                in.gain.isEmpty() ? QStringLiteral("--") : in.gain});
        }
    }
    table(l, {{QStringLiteral("SECTION"), 0.8}, {QStringLiteral("OUTPUT LEVEL"), 1.8}, {QStringLiteral("EQUALIZER"), 1},
              {QStringLiteral("INPUT"), 1.6}, {QStringLiteral("DC SUPPLY"), 1.1}, {QStringLiteral("GAIN"), 1.2}},
          sectionRows);

    l.heading(QStringLiteral("Channels"));
    const bool graded = std::any_of(r.channels.begin(), r.channels.end(), [](const ReportChannel &c) { return !c.grade.isEmpty(); });
    // Units keep their case: "DBΜV" would be another unit.
    QList<Column> channelColumns{{QStringLiteral("SEC."), 0.6, Qt::AlignLeft},
                                 {QStringLiteral("CHANNEL"), 1.0, Qt::AlignLeft},
                                 {QStringLiteral("IN MHz"), 1.0, Qt::AlignRight},
                                 {QStringLiteral("OUT MHz"), 1.0, Qt::AlignRight},
                                 {QStringLiteral("INPUT"), 1.4, Qt::AlignLeft},
                                 {QStringLiteral("TRIM dB"), 0.9, Qt::AlignRight},
                                 {QStringLiteral("MEASURED dBµV"), 1.4, Qt::AlignRight},
                                 {QStringLiteral("TARGET dBµV"), 1.2, Qt::AlignRight}};
    if (graded)
        channelColumns.append({QStringLiteral("GRADE"), 1.0, Qt::AlignLeft});
    QList<QStringList> channelRows;
    for (const ReportChannel &c : r.channels) {
        QStringList row{QString::number(c.section), c.label, profile::megahertz(c.infreq), profile::megahertz(c.outfreq),
                        c.input, signedNumber(c.trim), c.measured ? QString::number(*c.measured) : QStringLiteral("--"),
                        QString::number(c.target)};
        if (graded)
            row.append(c.grade.isEmpty() ? QStringLiteral("--") : c.grade);
        channelRows.append(row);
    }
    if (channelRows.isEmpty()) {
        l.need(16);
        l.text(0, l.width(), QStringLiteral("No channels selected."), l.font(9), kMuted);
        l.advance(16);
    } else {
        table(l, channelColumns, channelRows);
    }

    // One chart per section that carries channels.
    QList<int> charted;
    for (const ReportChannel &c : r.channels)
        if (!charted.contains(c.section))
            charted.append(c.section);
    if (!charted.isEmpty()) {
        l.heading(QStringLiteral("Level chart"), 240);
        for (const int section : charted) {
            QList<ReportChannel> own;
            for (const ReportChannel &c : r.channels)
                if (c.section == section)
                    own.append(c);
            levelChart(l, section, own);
        }
    }

    l.heading(QStringLiteral("Since the previous visit"));
    QStringList lines;
    if (!r.previousVisit)
        lines << QStringLiteral("No earlier visit of this unit is recorded.");
    else if (r.changesSincePrevious.isEmpty())
        lines << QStringLiteral("No changes since the visit of %1.").arg(locale.toString(r.previousVisit->toLocalTime(), QLocale::ShortFormat));
    else
        lines << QStringLiteral("Changes since the visit of %1:").arg(locale.toString(r.previousVisit->toLocalTime(), QLocale::ShortFormat))
              << r.changesSincePrevious;
    for (const QString &line : lines) {
        const QFont f = l.font(8.5);
        const double h = l.textHeight(l.width(), line, f) + 3;
        l.need(h);
        l.text(0, l.width(), line, f, kText);
        l.advance(h);
    }

    if (!painter.end())
        throw OperationError(QStringLiteral("Cannot finish the PDF"));
    buffer.close();
    return buffer.data();
}

} // namespace kestova
