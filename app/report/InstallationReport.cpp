#include "report/InstallationReport.h"

#include "Services/ChannelPlan.h"
#include "Services/ProfileDiff.h"
#include "core/Assets.h"
#include "core/Figures.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Section.h"
#include "models/Temperature.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>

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
    // Kanit, then its Latin Extended half (Polish, Czech, Lithuanian letters), then the system's.
    QStringList text{QStringLiteral("sans-serif")};
    QStringList title{QStringLiteral("sans-serif")};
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
        QStringList kanit;
        for (const QString &weight : {QStringLiteral("400"), QStringLiteral("600")}) {
            for (const QString &half : {QStringLiteral("latin"), QStringLiteral("latin-ext")}) {
                const QString family = add(QStringLiteral("fonts/kanit/kanit-%1-%2-normal.ttf").arg(half, weight));
                if (!family.isEmpty() && !kanit.contains(family))
                    kanit.append(family);
            }
        }
        const QString bebas = add(QStringLiteral("fonts/bebas-neue/BebasNeue-Regular.otf"));
        f.text = kanit + f.text;
        if (!bebas.isEmpty())
            f.title.prepend(bebas);
        return f;
    }();
    return fonts;
}

// The report's texts are drawn in the language of the run (the window's, or the CLI's locale).
QString reportText(const char *source) { return QCoreApplication::translate("InstallationReport", source); }

QString signedNumber(int v) { return v > 0 ? QStringLiteral("+") + figures::integer(v) : figures::integer(v); }

QString temperatureText(const std::optional<int> &t)
{
    return t ? figures::celsius(*t) : QStringLiteral("--");
}

// A grade of the installation check as the window shows it; other texts as they are.
QString gradeText(const QString &grade)
{
    static const char *const grades[] = {"pass", "warn", "fail"};
    for (const char *g : grades)
        if (grade == QLatin1String(g))
            return QCoreApplication::translate("InstallationCheckModel", g);
    return grade;
}

// The country's name in the report's language (CLDR's, as the country picker shows it); the
// English name of the country list where the language is English or has none.
QString countryNameIn(const QLocale &locale, const QString &code, const QString &english)
{
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return english;
    try {
        const Json names = parseJson(assets::read(QStringLiteral("assets/countryNames.json")));
        if (const auto lang = names.find(toStd(QLocale::languageToCode(locale.language()))); lang != names.end() && lang->is_object())
            if (const auto name = lang->find(toStd(code)); name != lang->end() && name->is_string())
                return toQString(name->get<std::string>());
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Report: country names: %1").arg(QString::fromUtf8(e.what())));
    }
    return english;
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
        QFont f;
        f.setFamilies(title ? reportFonts().title : reportFonts().text);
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

    // The widest word of `s`: less room than this and the word would run out of its box.
    double widestWord(const QString &s, const QFont &f) const
    {
        const QFontMetricsF m(f, &m_writer);
        double widest = 0;
        for (const QString &word : s.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widest = std::max(widest, m.horizontalAdvance(word));
        return widest / m_scale;
    }

    double textWidth(const QString &s, const QFont &f) const
    {
        return QFontMetricsF(f, &m_writer).horizontalAdvance(s) / m_scale;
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
        m_p.drawText(rect(0, top + 3, m_width, 12), Qt::AlignRight,
                     //: Footer of each page of the report; %1 is the page number.
                     QCoreApplication::translate("InstallationReport", "Page %1").arg(figures::integer(m_page)));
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

// Column widths: the shares of the table's width, widened where a word (a long title in
// German or Polish, say) would not fit, the room taken from the columns that have some to spare.
QList<double> columnWidths(const Layout &l, const QList<Column> &columns, const QList<QStringList> &rows,
                           const QFont &headFont, const QFont &bodyFont, double pad)
{
    double total = 0;
    for (const Column &c : columns)
        total += c.width;
    QList<double> w, least;
    for (int i = 0; i < columns.size(); ++i) {
        double word = l.widestWord(columns[i].title, headFont);
        for (const QStringList &row : rows)
            word = std::max(word, l.widestWord(row.value(i), bodyFont));
        w.append(columns[i].width / total * l.width());
        least.append(word + 2 * pad + 1);
    }
    double missing = 0, spare = 0;
    for (int i = 0; i < w.size(); ++i) {
        if (w[i] < least[i])
            missing += least[i] - w[i];
        else
            spare += w[i] - least[i];
    }
    if (missing <= 0 || spare <= 0)
        return w;
    const double take = std::min(1.0, missing / spare);
    for (int i = 0; i < w.size(); ++i)
        w[i] = w[i] < least[i] ? least[i] : w[i] - (w[i] - least[i]) * take;
    return w;
}

void table(Layout &l, const QList<Column> &columns, const QList<QStringList> &rows)
{
    const QFont headFont = l.font(7.5, QFont::DemiBold);
    const QFont bodyFont = l.font(8.5);
    const double pad = 4;
    const QList<double> w = columnWidths(l, columns, rows, headFont, bodyFont, pad);
    QList<double> x;
    double at = 0;
    for (const double width : w) {
        x.append(at);
        at += width;
    }
    // Titles that wrap make the header row taller.
    double headHeight = 16;
    for (int i = 0; i < columns.size(); ++i)
        headHeight = std::max(headHeight, l.textHeight(w[i] - 2 * pad, columns[i].title, headFont) + 7);
    const auto header = [&] {
        l.need(18 + headHeight);
        l.fill(0, l.y(), l.width(), headHeight, kShade);
        for (int i = 0; i < columns.size(); ++i)
            l.text(x[i] + pad, w[i] - 2 * pad, columns[i].title, headFont, kMuted, int(columns[i].align), 4);
        l.advance(headHeight);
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

// Lines of running text across the page, each wrapped and kept on one page.
void paragraphs(Layout &l, const QStringList &lines, double size, double gap, const QColor &colour)
{
    const QFont f = l.font(size);
    for (const QString &line : lines) {
        const double h = l.textHeight(l.width(), line, f) + gap;
        l.need(h);
        l.text(0, l.width(), line, f, colour);
        l.advance(h);
    }
}

// Label and value pairs in two columns.
void facts(Layout &l, const QList<std::pair<QString, QString>> &pairs)
{
    const double half = l.width() / 2;
    const QFont labelFont = l.font(8, QFont::DemiBold);
    const QFont valueFont = l.font(9.5);
    // Room for the longest word of the labels (a label may still wrap at its spaces).
    double labelWidth = 92;
    for (const auto &pair : pairs)
        labelWidth = std::max(labelWidth, l.widestWord(pair.first.toUpper(), labelFont) + 6);
    labelWidth = std::min(labelWidth, half / 2);
    for (int i = 0; i < pairs.size(); i += 2) {
        double h = 0;
        for (int j = i; j < std::min<int>(i + 2, pairs.size()); ++j) {
            h = std::max(h, l.textHeight(half - labelWidth - 8, pairs[j].second, valueFont) + 6);
            h = std::max(h, l.textHeight(labelWidth, pairs[j].first.toUpper(), labelFont) + 4);
        }
        l.need(h);
        for (int j = i; j < std::min<int>(i + 2, pairs.size()); ++j) {
            const double x = (j - i) * half;
            l.text(x, labelWidth, pairs[j].first.toUpper(), labelFont, kMuted, Qt::AlignLeft, 1.5);
            l.text(x + labelWidth, half - labelWidth - 8, pairs[j].second, valueFont, kText);
        }
        l.advance(h);
    }
}

// A section as a person counts it: from 1, where the unit and the files count from 0.
QString sectionNumber(int id) { return figures::integer(id + 1); }

// The level chart of one section: measured bars in the accent colour against outlined
// target bars, on the chart's 40-120 dBµV scale with a line every 10.
void levelChart(Layout &l, int section, const QList<ReportChannel> &channels)
{
    constexpr double chartHeight = 170;
    constexpr double axisWidth = 26;
    constexpr double labelRoom = 26;
    constexpr int low = 40, high = 120;
    l.need(chartHeight + labelRoom + 22);
    //: Title of a section's level chart; %1 is the section's number.
    l.text(0, l.width(), reportText(QT_TRANSLATE_NOOP("InstallationReport", "Section %1")).arg(sectionNumber(section)),
           l.font(9, QFont::DemiBold), kText);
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
        l.text(0, axisWidth - 4, figures::integer(v), l.font(6.5), kMuted, Qt::AlignRight, y - l.y() - 4.5);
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
        const QString label = c.label.isEmpty() ? figures::megahertz(c.infreq) : c.label;
        p.drawText(QRectF(-60 * s, -4 * s, 60 * s, 10 * s), Qt::AlignRight | Qt::AlignVCenter, label);
        p.restore();
    }
    l.line(left, top + chartHeight, left + plotWidth, top + chartHeight, kMuted, 0.6);
    l.advance(chartHeight + labelRoom + 4);
    // Legend: each swatch and its text, the next one after the text's own width.
    const QFont legendFont = l.font(7);
    //: Legend of the level chart: the bars of the levels the unit measured.
    const QString measured = reportText(QT_TRANSLATE_NOOP("InstallationReport", "Measured"));
    //: Legend of the level chart: the outlined bars of the level each channel should reach.
    const QString target = reportText(QT_TRANSLATE_NOOP("InstallationReport", "Target"));
    //: Legend of the level chart: the shaded band of ±1 dB around each target level.
    const QString band = reportText(QT_TRANSLATE_NOOP("InstallationReport", "Target ±1 dB"));
    double at = left;
    const auto entry = [&](const QString &label, const std::function<void(double)> &swatch) {
        swatch(at);
        const double width = l.textWidth(label, legendFont) + 2;
        l.text(at + 11, width, label, legendFont, kMuted);
        at += 11 + std::max(width + 16, 48.0);
    };
    entry(measured, [&](double x) { l.fill(x, l.y() + 3, 8, 6, kAccent); });
    entry(target, [&](double x) {
        p.setPen(QPen(kAccent, 0.8 * s));
        p.setBrush(Qt::NoBrush);
        p.drawRect(l.rect(x, l.y() + 3, 8, 6));
    });
    entry(band, [&](double x) { l.fill(x, l.y() + 3, 8, 6, kBand); });
    l.advance(16);
}

} // namespace

QString ruleSetTitle(const QString &title)
{
    // The titles of the rule sets in assets/rules, which hold English only.
    static constexpr const char *shipped[] = {
        QT_TRANSLATE_NOOP("RuleSets", "ACMA antenna-installer guidance (summary)"),
        QT_TRANSLATE_NOOP("RuleSets", "EN 60728-1 outlet levels (summary)"),
        QT_TRANSLATE_NOOP("RuleSets", "Italy: Guida CEI 100-7 outlet levels (as quoted)"),
        QT_TRANSLATE_NOOP("RuleSets", "UK: RA 415 levels at the down lead"),
    };
    for (const char *source : shipped)
        if (title == QLatin1String(source))
            return QCoreApplication::translate("RuleSets", source);
    return title;
}

QPageSize reportPageSize(const QLocale &locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                   : QPageSize(QPageSize::A4);
}

QByteArray renderReport(const ReportData &r, const QPageSize &pageSize)
{
    const auto t = [](const char *source) { return reportText(source); };
    const QString none = QStringLiteral("--");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(16, 14, 16, 12), QPageLayout::Millimeter));
    //: The PDF's document title; %1 is the unit's model, %2 its serial number.
    writer.setTitle(t(QT_TRANSLATE_NOOP("InstallationReport", "Installation report %1 %2")).arg(r.model, r.serialNumber));
    writer.setCreator(QStringLiteral("Kestova"));

    QPainter painter;
    if (!painter.begin(&writer))
        throw OperationError(QStringLiteral("Cannot start the PDF"));
    painter.setRenderHint(QPainter::Antialiasing);
    const QLocale locale;
    Layout l(writer, painter,
             //: Footer of each page: %1 model, %2 serial number, %3 date and time of the visit.
             t(QT_TRANSLATE_NOOP("InstallationReport", "Kestova installation report · %1 %2 · %3"))
                 .arg(r.model, r.serialNumber, locale.toString(r.date, QLocale::ShortFormat)));

    // Title band.
    //: The report's title, drawn in capitals.
    l.text(0, l.width(), locale.toUpper(t(QT_TRANSLATE_NOOP("InstallationReport", "INSTALLATION REPORT"))),
           l.font(26, QFont::Normal, true), kAccent);
    //: Qt date format of the visit's date under the report's title (d day, MMMM month's name, yyyy year, HH:mm time).
    const QString dateFormat = t(QT_TRANSLATE_NOOP("InstallationReport", "d MMMM yyyy, HH:mm"));
    l.text(0, l.width(), locale.toString(r.date, dateFormat), l.font(10), kText, Qt::AlignRight, 8);
    l.advance(30);
    //: Under the report's title: %1 the unit's model, %2 its serial number.
    l.text(0, l.width(), t(QT_TRANSLATE_NOOP("InstallationReport", "%1 · serial number %2")).arg(r.model, r.serialNumber),
           l.font(11, QFont::DemiBold), kText);
    l.advance(18);

    //: Heading of the report's part on the amplifier itself.
    l.heading(t(QT_TRANSLATE_NOOP("InstallationReport", "Unit")));
    const QString countryName = countryNameIn(locale, r.country, r.countryName);
    const QString country = countryName.isEmpty() ? r.country : QStringLiteral("%1 (%2)").arg(countryName, r.country);
    facts(l, {{t(QT_TRANSLATE_NOOP("InstallationReport", "Model")), r.model},
              {t(QT_TRANSLATE_NOOP("InstallationReport", "Serial number")), r.serialNumber},
              //: The unit's firmware version.
              {t(QT_TRANSLATE_NOOP("InstallationReport", "Software")), r.softVersion},
              //: The version of the unit's Broadcom tuner chip's firmware (a brand name).
              {t(QT_TRANSLATE_NOOP("InstallationReport", "Broadcom")), r.broadcomVersion},
              //: The unit's hardware revision.
              {t(QT_TRANSLATE_NOOP("InstallationReport", "Hardware")), r.hardVersion},
              {t(QT_TRANSLATE_NOOP("InstallationReport", "Country")), country},
              {t(QT_TRANSLATE_NOOP("InstallationReport", "Channel plan")), r.planName},
              //: The unit's inner temperature.
              {t(QT_TRANSLATE_NOOP("InstallationReport", "Temperature")),
               //: %1 the unit's temperature now, %2 the highest it recorded (both "41 °C").
               t(QT_TRANSLATE_NOOP("InstallationReport", "%1 now, %2 highest"))
                   .arg(temperatureText(r.currentTemperature), temperatureText(r.highestTemperature))}});

    //: Heading of the report's part on the visit: who installed, when, where.
    l.heading(t(QT_TRANSLATE_NOOP("InstallationReport", "Installation")));
    //: The person (or firm) who made the installation.
    facts(l, {{t(QT_TRANSLATE_NOOP("InstallationReport", "Installer")), r.installer.isEmpty() ? none : r.installer},
              {t(QT_TRANSLATE_NOOP("InstallationReport", "Date")), locale.toString(r.date, QLocale::LongFormat)},
              //: The place of the installation (address, building).
              {t(QT_TRANSLATE_NOOP("InstallationReport", "Site")), r.site.isEmpty() ? none : r.site}});

    //: Heading of the table of the unit's sections (amplifier stages with their own output).
    l.heading(t(QT_TRANSLATE_NOOP("InstallationReport", "Sections")));
    QList<QStringList> sectionRows;
    for (const ReportSection &s : r.sections) {
        //: A section's output level; %1 the level in dBµV, %2 the range it may be set in ("100-120").
        const QString level = s.level ? t(QT_TRANSLATE_NOOP("InstallationReport", "%1 dBµV (%2)"))
                                            .arg(figures::integer(*s.level), s.levelRange)
                                      : none;
        const QString eq = s.equalizer ? figures::integer(*s.equalizer) : none;
        const QString id = sectionNumber(s.id);
        if (s.inputs.isEmpty())
            sectionRows.append({id, level, eq, none, none, none});
        for (int i = 0; i < s.inputs.size(); ++i) {
            const ReportInput &in = s.inputs[i];
            // The DC options are the configuration tab's, translated there.
            const QString dc = in.dcSupply.isEmpty() ? none : QCoreApplication::translate("Screens", in.dcSupply.toUtf8().constData());
            sectionRows.append({i == 0 ? id : QString(), i == 0 ? level : QString(), i == 0 ? eq : QString(), in.title, dc,
                                in.gain.isEmpty() ? none : in.gain});
        }
    }
    // Column titles are written in capitals; units keep their case ("dBµV", "MHz").
    table(l,
          {//: Column title (capitals): the section's number.
           {t(QT_TRANSLATE_NOOP("InstallationReport", "SECTION")), 0.8},
           //: Column title (capitals): the section's output level.
           {t(QT_TRANSLATE_NOOP("InstallationReport", "OUTPUT LEVEL")), 1.8},
           //: Column title (capitals): the section's slope equalizer setting.
           {t(QT_TRANSLATE_NOOP("InstallationReport", "EQUALIZER")), 1},
           //: Column title (capitals): the antenna input's name.
           {t(QT_TRANSLATE_NOOP("InstallationReport", "INPUT")), 1.6},
           //: Column title (capitals): the input's DC supply for a masthead amplifier (Off, On, Auto).
           {t(QT_TRANSLATE_NOOP("InstallationReport", "DC SUPPLY")), 1.1},
           //: Column title (capitals): the input's gain range in dB.
           {t(QT_TRANSLATE_NOOP("InstallationReport", "GAIN")), 1.2}},
          sectionRows);

    //: Heading of the table of the selected channels.
    l.heading(t(QT_TRANSLATE_NOOP("InstallationReport", "Channels")));
    const bool graded = std::any_of(r.channels.begin(), r.channels.end(), [](const ReportChannel &c) { return !c.grade.isEmpty(); });
    // Units keep their case: "DBΜV" would be another unit.
    QList<Column> channelColumns{//: Column title (capitals, short): the section's number.
                                 {t(QT_TRANSLATE_NOOP("InstallationReport", "SEC.")), 0.6, Qt::AlignLeft},
                                 //: Column title (capitals): the channel's name in the plan ("21", "D").
                                 {t(QT_TRANSLATE_NOOP("InstallationReport", "CHANNEL")), 1.0, Qt::AlignLeft},
                                 //: Column title (capitals): the channel's input frequency in MHz.
                                 {t(QT_TRANSLATE_NOOP("InstallationReport", "IN MHz")), 1.0, Qt::AlignRight},
                                 //: Column title (capitals): the channel's output frequency in MHz.
                                 {t(QT_TRANSLATE_NOOP("InstallationReport", "OUT MHz")), 1.0, Qt::AlignRight},
                                 //: Column title (capitals): the antenna input the channel comes from.
                                 {t(QT_TRANSLATE_NOOP("InstallationReport", "INPUT")), 1.4, Qt::AlignLeft},
                                 //: Column title (capitals): the installer's level correction of the channel, dB.
                                 {t(QT_TRANSLATE_NOOP("InstallationReport", "TRIM dB")), 0.9, Qt::AlignRight},
                                 //: Column title (capitals): the level the unit measured at its output.
                                 {t(QT_TRANSLATE_NOOP("InstallationReport", "MEASURED dBµV")), 1.4, Qt::AlignRight},
                                 //: Column title (capitals): the level the channel should have.
                                 {t(QT_TRANSLATE_NOOP("InstallationReport", "TARGET dBµV")), 1.2, Qt::AlignRight}};
    if (graded) {
        //: Column title (capitals): the installation check's grade (pass, warn, fail).
        channelColumns.append({t(QT_TRANSLATE_NOOP("InstallationReport", "GRADE")), 1.0, Qt::AlignLeft});
        //: Column title (capitals): the signal type a channel was graded as (DVB-T 64-QAM 2/3...).
        channelColumns.append({t(QT_TRANSLATE_NOOP("InstallationReport", "SIGNAL")), 2.6, Qt::AlignLeft});
    }
    QList<QStringList> channelRows;
    for (const ReportChannel &c : r.channels) {
        QStringList row{sectionNumber(c.section), c.label, figures::megahertz(c.infreq), figures::megahertz(c.outfreq),
                        c.input, signedNumber(c.trim), c.measured ? figures::integer(*c.measured) : none,
                        figures::integer(c.target)};
        if (graded)
            row << (c.grade.isEmpty() ? none : gradeText(c.grade)) << (c.signal.isEmpty() ? none : c.signal);
        channelRows.append(row);
    }
    if (channelRows.isEmpty()) {
        l.need(16);
        l.text(0, l.width(), t(QT_TRANSLATE_NOOP("InstallationReport", "No channels selected.")), l.font(9), kMuted);
        l.advance(16);
    } else {
        table(l, channelColumns, channelRows);
    }
    if (r.check) {
        // The check's footnote: the rule set, the tool's own figures, what a unit cannot measure.
        QStringList notes;
        //: %1 is the rule set's title.
        notes << t(QT_TRANSLATE_NOOP("InstallationReport", "Graded against: %1.")).arg(ruleSetTitle(r.check->ruleSet));
        if (!r.check->ownFigures.isEmpty())
            //: %1 lists the figures the rule set marks as the tool's own choice.
            notes << t(QT_TRANSLATE_NOOP("InstallationReport", "The tool's own figures, no published source: %1."))
                         .arg(r.check->ownFigures.join(QStringLiteral("; ")));
        notes << t(QT_TRANSLATE_NOOP("InstallationReport", "A unit measures levels only: MER, C/N and BER need a meter at the outlet."));
        paragraphs(l, notes, 7.5, 2, kMuted);
    }

    if (r.check && r.check->session) {
        // The session's check as the installer ran it; the rule set is named under the table.
        //: Heading of the installation check made last in the session.
        l.heading(t(QT_TRANSLATE_NOOP("InstallationReport", "Installation check")));
        const ReportCheck::Session &c = *r.check->session;
        //: The check's overall grade (pass, warn, fail).
        facts(l, {{t(QT_TRANSLATE_NOOP("InstallationReport", "Result")), gradeText(c.overall)},
                  //: The cable network's loss to the best and the worst outlet.
                  {t(QT_TRANSLATE_NOOP("InstallationReport", "Outlet loss")),
                   t(QT_TRANSLATE_NOOP("InstallationReport", "best %1 dB, worst %2 dB"))
                       .arg(figures::decimal(c.loss.best, 1), figures::decimal(c.loss.worst, 1))},
                  //: The band's spread and tilt.
                  {t(QT_TRANSLATE_NOOP("InstallationReport", "Band")), c.band},
                  //: When the check was made.
                  {t(QT_TRANSLATE_NOOP("InstallationReport", "Checked")), locale.toString(c.when, QLocale::ShortFormat)}});
        paragraphs(l, c.warnings, 8.5, 3, kText);
    }

    // One chart per section that carries channels.
    QList<int> charted;
    for (const ReportChannel &c : r.channels)
        if (!charted.contains(c.section))
            charted.append(c.section);
    if (!charted.isEmpty()) {
        //: Heading of the charts of measured against target levels.
        l.heading(t(QT_TRANSLATE_NOOP("InstallationReport", "Level chart")), 240);
        for (const int section : charted) {
            QList<ReportChannel> own;
            for (const ReportChannel &c : r.channels)
                if (c.section == section)
                    own.append(c);
            levelChart(l, section, own);
        }
    }

    //: Heading of the list of settings changed since the unit's previous recorded visit.
    l.heading(t(QT_TRANSLATE_NOOP("InstallationReport", "Since the previous visit")));
    QStringList lines;
    if (!r.previousVisit) {
        lines << t(QT_TRANSLATE_NOOP("InstallationReport", "No earlier visit of this unit is recorded."));
    } else {
        const QString when = locale.toString(r.previousVisit->toLocalTime(), QLocale::ShortFormat);
        if (r.changesSincePrevious.isEmpty())
            //: %1 is the date and time of the previous visit.
            lines << t(QT_TRANSLATE_NOOP("InstallationReport", "No changes since the visit of %1.")).arg(when);
        else
            //: Followed by one line per change; %1 is the date and time of the previous visit.
            lines << t(QT_TRANSLATE_NOOP("InstallationReport", "Changes since the visit of %1:")).arg(when)
                  << r.changesSincePrevious;
    }
    paragraphs(l, lines, 8.5, 3, kText);

    if (!painter.end())
        throw OperationError(QStringLiteral("Cannot finish the PDF"));
    buffer.close();
    return buffer.data();
}

} // namespace kestova
