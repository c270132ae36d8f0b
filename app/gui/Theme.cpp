/*
 * Supplies the look of the window: colours and text styles from two fixed tables, fonts registered
 * with Qt, icons and flags drawn from SVG files, and blurred box shadows. install() loads the
 * fonts and then sets the application's font and palettes; widgets later ask for styles, icons and
 * shadows one by one. Loaded fonts, SVG data, rendered shadows and the text scale live in
 * function-local statics without locks, so the functions belong on the GUI thread.
 */
#include "gui/Theme.h"

#include "core/Assets.h"
#include "core/Log.h"

#include <QApplication>
#include <QCache>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QSet>
#include <QSvgRenderer>
#include <QToolTip>
#include <QWidget>
#include <array>
#include <cmath>

namespace kestova {
namespace theme {
namespace {

constexpr QRgb argb(quint32 v) { return QRgb(v); }

struct ColorEntry {
    ColorRole role;
    const char *name;
    QRgb value;
};

// #AARRGGBB as the design gives them.
constexpr std::array<ColorEntry, 7> colorTable{{
    {ColorRole::Accent, "accent", argb(0xFF149696)},
    {ColorRole::Disabled, "disabled", argb(0xFF8CAAAA)},
    {ColorRole::Background, "background", argb(0xFF24282A)},
    {ColorRole::PageBackground, "page background", argb(0xFF2D3838)},
    {ColorRole::Card, "card", argb(0xFFFFFFFF)},
    {ColorRole::Focus, "focus", argb(0x59FFFFFF)}, // white at 35 %
    {ColorRole::FloatingButtonForeground, "floating button foreground", argb(0xFFFFFFFF)},
}};

struct TextEntry {
    const char *name;
    TextStyle style;
};

// Sizes are pixels before scaling. The last value is the line height as a multiple of the size,
// where 0 means the font's own spacing. The table lives until exit, so references into it stay
// valid.
const std::array<TextEntry, 11> &textTable()
{
    static const std::array<TextEntry, 11> table{{
        {"display large", {TextRole::DisplayLarge, 18, 500, QColor::fromRgba(0xFFFFFFFF), 0}},
        {"display medium", {TextRole::DisplayMedium, 20, 700, QColor::fromRgba(0xFF149696), 0}},
        {"display small", {TextRole::DisplaySmall, 14, 500, QColor::fromRgba(0xFFFFFFFF), 1.2}},
        {"headline medium", {TextRole::HeadlineMedium, 19, 700, QColor::fromRgba(0xE1414650), 0}},
        {"headline small", {TextRole::HeadlineSmall, 16, 700, QColor::fromRgba(0xFF149696), 1.1}},
        {"title large", {TextRole::TitleLarge, 14, 700, QColor::fromRgba(0xFF149696), 1.0}},
        {"title medium", {TextRole::TitleMedium, 15.5, 600, QColor::fromRgba(0xE1414650), 1.2}},
        {"title small", {TextRole::TitleSmall, 12, 600, QColor::fromRgba(0xE1414650), 1.2}},
        {"body large", {TextRole::BodyLarge, 14.5, 800, QColor::fromRgba(0xFF2D3838), 1.0}},
        {"body medium", {TextRole::BodyMedium, 11, 400, QColor::fromRgba(0xCCFFFFFF), 0.8}}, // white at 80 %
        {"label large", {TextRole::LabelLarge, 14, 800, QColor::fromRgba(0xFF2D3838), 1.0}},
    }};
    return table;
}

qreal &platformScale()
{
    static qreal s = 1.0;
    return s;
}

// Fonts -----------------------------------------------------------------------------------

constexpr std::array<int, 5> kanitWeights{400, 500, 600, 700, 800};

// The two subsets of a weight are separate font files and may register under different family
// names, so the names Qt reports are kept instead of assumed.
struct LoadedFonts {
    bool loaded = false;
    QMap<int, QString> latin; // weight -> family registered for the latin subset
    QMap<int, QString> ext;   // weight -> family of the latin-ext subset
    QString bebas;
};

LoadedFonts &fonts()
{
    static LoadedFonts f;
    return f;
}

// On a tie the lighter weight stays, because only a smaller distance replaces it: 450 gives 400.
// Weights outside the range go to its ends, so 100 gives 400 and 900 gives 800.
int nearestWeight(int weight)
{
    int best = kanitWeights.front();
    for (int w : kanitWeights) {
        if (std::abs(w - weight) < std::abs(best - weight))
            best = w;
    }
    return best;
}

QString addFont(const QString &assetPath, QStringList &failed)
{
    const int id = QFontDatabase::addApplicationFont(assets::filePath(assetPath));
    // A negative id means Qt could not register the file. That and a file without families are
    // both recorded in `failed`, and the caller gets an empty name.
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (families.isEmpty()) {
        failed << assetPath;
        return {};
    }
    return families.first();
}

// Icons -----------------------------------------------------------------------------------

QByteArray svgData(const QString &path)
{
    // A file that can't be opened is cached too, as empty data, so it is not tried again while the
    // process runs.
    static QHash<QString, QByteArray> cache;
    auto it = cache.find(path);
    if (it != cache.end())
        return *it;
    QFile f(path);
    QByteArray data;
    if (f.open(QIODevice::ReadOnly))
        data = f.readAll();
    cache.insert(path, data);
    return data;
}

// Draws an SVG, optionally recoloured: every painted pixel takes the colour, keeping its
// coverage. Pixmaps are cached per size, mode and scale.
class SvgIconEngine : public QIconEngine {
public:
    // An invalid colour means no recolouring: the drawing keeps its own colours, as flags need.
    SvgIconEngine(QByteArray svg, QColor normal, QColor disabled)
        : m_svg(std::move(svg)), m_normal(std::move(normal)), m_disabled(std::move(disabled)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The target's pixel ratio decides how many pixels are rendered, which keeps the drawing
        // sharp on a scaled screen.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap pm = render(rect.size(), mode, state, dpr);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return render(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return render(size, mode, state, scale);
    }

    // A vector drawing can be rendered at any size, so the requested one is granted as it is.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    // The copy shares the SVG data but starts with an empty pixmap cache, since QCache can't be
    // copied.
    QIconEngine *clone() const override { return new SvgIconEngine(m_svg, m_normal, m_disabled); }
    QString key() const override { return QStringLiteral("kestova-svg"); }
    bool isNull() override { return m_svg.isEmpty(); }

private:
    QPixmap render(const QSize &size, QIcon::Mode mode, QIcon::State, qreal dpr)
    {
        if (size.isEmpty())
            return {};
        // The on/off state is left out of the key because it doesn't change the drawing. Mode has
        // to be in it, since disabled pixmaps are coloured differently.
        const QString key = QStringLiteral("%1x%2@%3/%4").arg(size.width()).arg(size.height()).arg(dpr).arg(int(mode));
        if (const QPixmap *cached = m_cache.object(key))
            return *cached;

        // Size is in logical pixels: 24x24 at a ratio of 1.5 is rendered as 36x36 and marked with
        // that ratio below, so it still covers 24x24 when drawn.
        const QSize px = (QSizeF(size) * dpr).toSize();
        QImage img(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            QSvgRenderer renderer(m_svg);
            // Keep the aspect ratio of the drawing (flags are 4:3, icons square).
            QSizeF drawn = renderer.defaultSize();
            // The drawing is fitted and centred: a 4:3 flag in 24x24 pixels becomes 24x18, with 3
            // transparent rows above and below.
            drawn.scale(QSizeF(px), Qt::KeepAspectRatio);
            const QRectF target((px.width() - drawn.width()) / 2, (px.height() - drawn.height()) / 2,
                                drawn.width(), drawn.height());
            renderer.render(&p, target);
            const QColor tint = mode == QIcon::Disabled ? m_disabled : m_normal;
            if (tint.isValid()) {
                // SourceIn multiplies the tint by the alpha already in the image, so transparent
                // areas stay empty and antialiased edges stay soft.
                p.setCompositionMode(QPainter::CompositionMode_SourceIn);
                p.fillRect(img.rect(), tint);
            } else if (mode == QIcon::Disabled) {
                // Without a tint, a disabled drawing keeps its colours and is only faded:
                // DestinationIn scales its alpha by 110/255, about 43 %.
                p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                p.fillRect(img.rect(), QColor(0, 0, 0, 110));
            }
        }
        QPixmap pm = QPixmap::fromImage(std::move(img));
        pm.setDevicePixelRatio(dpr);
        // The cache owns its own QPixmap object, so an eviction doesn't affect the one returned.
        m_cache.insert(key, new QPixmap(pm));
        return pm;
    }

    QByteArray m_svg;
    QColor m_normal;
    QColor m_disabled;
    QCache<QString, QPixmap> m_cache{32};
};

// Paths already logged as missing, so that an icon asked for at each repaint gives one log line.
QSet<QString> &reportedMissing()
{
    static QSet<QString> s;
    return s;
}

// Shadows ---------------------------------------------------------------------------------

// Three box-blur passes approximate a Gaussian; all channels of a premultiplied image.
void boxBlur(QImage &img, int radius)
{
    if (radius < 1)
        return;
    const int w = img.width();
    const int h = img.height();
    // One buffer serves both directions, so it is as long as the longer side.
    QList<quint32> tmp(qMax(w, h));
    // The pixels are reached through one pointer: scanLine() checks for a shared copy at every
    // call, which made a dialog's shadow cost tens of milliseconds.
    QRgb *const bits = reinterpret_cast<QRgb *>(img.bits());
    const qsizetype stride = img.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w;
        const int len = horizontal ? w : h;
        for (int line = 0; line < lines; ++line) {
            // Rows and columns run through the same code: along a row the step is one pixel, down
            // a column it is the stride, which can exceed the width.
            QRgb *const first = horizontal ? bits + line * stride : bits + line;
            const qsizetype step = horizontal ? 1 : stride;
            auto px = [&](int i) -> QRgb & { return first[i * step]; };
            // The line is copied first because the results overwrite it while later windows still
            // need the original values.
            for (int i = 0; i < len; ++i)
                tmp[i] = px(i);
            const int window = 2 * radius + 1;
            int sum[4] = {0, 0, 0, 0};
            auto add = [&](int i, int sign) {
                // Positions past the ends add nothing, yet the divisor stays the full window, so
                // the image fades out at its border as if surrounded by transparency.
                if (i < 0 || i >= len)
                    return;
                const quint32 c = tmp[i];
                sum[0] += sign * int(qAlpha(c));
                sum[1] += sign * int(qRed(c));
                sum[2] += sign * int(qGreen(c));
                sum[3] += sign * int(qBlue(c));
            };
            for (int i = -radius; i <= radius; ++i)
                add(i, 1);
            for (int i = 0; i < len; ++i) {
                // The sums are those of the window around i; the next two lines move it one pixel
                // on, so the cost per pixel doesn't grow with the radius. With radius 1, a line of
                // 0, 90, 0 becomes 30, 30, 30. All four channels share one divisor, which keeps
                // each colour at or below its alpha, as premultiplied pixels require.
                px(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
                add(i - radius, -1);
                add(i + radius + 1, 1);
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

} // namespace

QFont TextStyle::font(qreal textScale) const
{
    // Font sizes are whole pixels: 15.5 at scale 1 becomes 16. lineSpacing() multiplies the
    // unrounded size, so that style's line height is 15.5 * 1.2 = 18.6.
    return kanit(weight, qMax(1, qRound(size * textScale)));
}

qreal TextStyle::lineSpacing(qreal textScale) const
{
    if (lineHeight > 0)
        return lineHeight * size * textScale;
    return QFontMetricsF(font(textScale)).lineSpacing();
}

// The lookups by role or name walk the tables, which are short. A role without an entry gives an
// empty name here and an invalid colour from color().
QString roleName(ColorRole role)
{
    for (const auto &e : colorTable) {
        if (e.role == role)
            return QString::fromLatin1(e.name);
    }
    return {};
}

QString roleName(TextRole role)
{
    for (const auto &e : textTable()) {
        if (e.style.role == role)
            return QString::fromLatin1(e.name);
    }
    return {};
}

QStringList colorRoleNames()
{
    QStringList out;
    for (const auto &e : colorTable)
        out << QString::fromLatin1(e.name);
    return out;
}

QStringList textRoleNames()
{
    QStringList out;
    for (const auto &e : textTable())
        out << QString::fromLatin1(e.name);
    return out;
}

QColor color(ColorRole role)
{
    for (const auto &e : colorTable) {
        if (e.role == role)
            return QColor::fromRgba(e.value);
    }
    return {};
}

const TextStyle &textStyle(TextRole role)
{
    for (const auto &e : textTable()) {
        if (e.style.role == role)
            return e.style;
    }
    // A reference must point at something, so a role without an entry falls back to the first
    // style.
    return textTable().front().style;
}

std::optional<QColor> findColor(const QString &name)
{
    // Names match exactly, case and spaces included; an unknown one gives nullopt, so a caller can
    // tell it from a real colour.
    for (const auto &e : colorTable) {
        if (name == QLatin1String(e.name))
            return QColor::fromRgba(e.value);
    }
    return std::nullopt;
}

std::optional<TextStyle> findTextStyle(const QString &name)
{
    for (const auto &e : textTable()) {
        if (name == QLatin1String(e.name))
            return e.style;
    }
    return std::nullopt;
}

qreal platformTextScale() { return platformScale(); }
// Zero, negative and NaN factors fail the comparison and become 1, so the sizes multiplied by it
// keep a usable scale.
void setPlatformTextScale(qreal factor) { platformScale() = factor > 0 ? factor : 1.0; }
// Limits the scale where a layout can't take the full range; `lowest` must not exceed `highest`.
qreal clampedTextScale(qreal lowest, qreal highest) { return qBound(lowest, platformScale(), highest); }

QStringList loadFonts()
{
    LoadedFonts &f = fonts();
    QStringList failed;
    // A later call does nothing and returns an empty list, even if files failed the first time. An
    // empty result therefore means success only on the call that did the loading.
    if (f.loaded)
        return failed;
    for (int w : kanitWeights) {
        const QString latin = addFont(QStringLiteral("fonts/kanit/kanit-latin-%1-normal.ttf").arg(w), failed);
        const QString ext = addFont(QStringLiteral("fonts/kanit/kanit-latin-ext-%1-normal.ttf").arg(w), failed);
        // The subsets are recorded separately, so a weight stays usable when just one of its files
        // loads.
        if (!latin.isEmpty())
            f.latin.insert(w, latin);
        if (!ext.isEmpty())
            f.ext.insert(w, ext);
    }
    f.bebas = addFont(QStringLiteral("fonts/bebas-neue/BebasNeue-Regular.otf"), failed);
    f.loaded = true;
    for (const QString &file : failed)
        logLine(QStringLiteral("Font not loaded: %1").arg(file));
    return failed;
}

QStringList reloadFonts()
{
    // Dropping the application fonts makes Qt forget what it knew of the system's fonts too;
    // it reads them again on the next use.
    QFontDatabase::removeAllApplicationFonts();
    // Clears the flag as well as the names; without this loadFonts() would return at once and the
    // removed families would still be handed out.
    fonts() = LoadedFonts{};
    return loadFonts();
}

// One registered latin file is enough; missing extended or Bebas files don't count here.
bool fontsLoaded() { return fonts().loaded && !fonts().latin.isEmpty(); }

QFont kanit(int weight, int pixelSize)
{
    const LoadedFonts &f = fonts();
    const int face = nearestWeight(weight);
    QStringList families;
    // Order matters: Qt looks for a character in the first family and goes down the list for those
    // it lacks, so the latin subset leads, the extended one fills in, and an installed font or the
    // generic one comes last.
    if (f.latin.contains(face))
        families << f.latin.value(face);
    if (f.ext.contains(face))
        families << f.ext.value(face);
    families << QStringLiteral("Kanit") << QStringLiteral("sans-serif");
    QFont font;
    font.setFamilies(families);
    // The weight is that of the chosen face, not the requested one, so that Qt has no reason to
    // embolden it artificially.
    font.setWeight(QFont::Weight(face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

QString bebasNeueFamily()
{
    // Before loading, or when the file failed, the plain name still finds a copy installed on the
    // system.
    return fonts().bebas.isEmpty() ? QStringLiteral("Bebas Neue") : fonts().bebas;
}

QFont bebasNeue(int pixelSize)
{
    QFont font;
    font.setFamilies({bebasNeueFamily(), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

void install(QApplication &app)
{
    // Must come first: kanit() takes the registered family names from what this call stores.
    loadFonts();
    app.setFont(kanit(400, 14));

    QPalette pal = app.palette();
    const QColor text = textStyle(TextRole::TitleMedium).color;
    pal.setColor(QPalette::Window, color(ColorRole::Background));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, color(ColorRole::Card));
    pal.setColor(QPalette::AlternateBase, QColor(0xF2, 0xF5, 0xF5));
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, color(ColorRole::Card));
    pal.setColor(QPalette::ButtonText, color(ColorRole::Accent));
    pal.setColor(QPalette::Highlight, color(ColorRole::Accent));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(0x61, 0x61, 0x61, 0xE6));
    pal.setColor(QPalette::ToolTipText, Qt::white);
    pal.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    // setColor() without a group writes all groups, so the disabled colours have to be set after
    // the general ones, or they would be overwritten.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgba(disabledIconRgb));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgba(disabledIconRgb));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgba(disabledIconRgb));
    app.setPalette(pal);

    // The toolkit's own menus (a field's Cut/Copy/Paste) are cards, not the dark window: the
    // Windows style paints a menu in the window's colours and left it dark grey on dark.
    QPalette menuPal = pal;
    // Text is changed in the active and inactive groups only, so disabled menu entries keep the
    // grey set above. Their background is set separately after the loop, since it would otherwise
    // stay dark.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        menuPal.setColor(group, QPalette::Window, color(ColorRole::Card));
        menuPal.setColor(group, QPalette::WindowText, text);
        menuPal.setColor(group, QPalette::ButtonText, text);
    }
    menuPal.setColor(QPalette::Disabled, QPalette::Window, color(ColorRole::Card));
    // The class name limits this palette to QMenu and its subclasses; other widgets keep the one
    // set before.
    app.setPalette(menuPal, "QMenu");
    QToolTip::setPalette(pal);
    QToolTip::setFont(kanit(400, 13));
}

void applyTextStyle(QWidget *widget, TextRole role, qreal textScale)
{
    const TextStyle &s = textStyle(role);
    widget->setFont(s.font(textScale));
    QPalette pal = widget->palette();
    // The three roles cover labels, text fields and buttons alike. The disabled group is left as
    // it was, so a disabled widget still looks disabled.
    for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Active, r, s.color);
        pal.setColor(QPalette::Inactive, r, s.color);
    }
    widget->setPalette(pal);
}

void setStyledText(QLabel *label, const QString &text, TextRole role, qreal textScale)
{
    applyTextStyle(label, role, textScale);
    const TextStyle &s = textStyle(role);
    // Line height matters only between lines, so a single line stays plain text. The format is set
    // explicitly because a label's automatic mode would read text that looks like markup as such.
    if (s.lineHeight <= 0 || !text.contains(QLatin1Char('\n'))) {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        return;
    }
    // Rich text takes the line height as a share of the font's own line spacing.
    const qreal natural = QFontMetricsF(label->font()).lineSpacing();
    // For a 14 px style with line height 1.2 the wanted spacing is 16.8 px; if the font's own is
    // 21 px, that gives 80 %.
    const int percent = natural > 0 ? qRound(100.0 * s.lineSpacing(textScale) / natural) : 100;
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines << line.toHtmlEscaped();
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<div style=\"line-height:%1%\">%2</div>").arg(percent).arg(lines.join(QStringLiteral("<br>"))));
}

QString iconPath(const QString &name, IconStyle style)
{
    const QString folder = style == IconStyle::Outlined ? QStringLiteral("outlined") : QStringLiteral("filled");
    return assets::filePath(QStringLiteral("icons/%1/%2.svg").arg(folder, name));
}

bool hasIcon(const QString &name, IconStyle style) { return QFile::exists(iconPath(name, style)); }

QIcon icon(const QString &name, const QColor &color, IconStyle style, const QColor &disabledColor)
{
    const QString path = iconPath(name, style);
    const QByteArray data = svgData(path);
    // Missing, unreadable and empty files look the same here: the caller gets a null icon, and the
    // log names the path once.
    if (data.isEmpty()) {
        if (!reportedMissing().contains(path)) {
            reportedMissing().insert(path);
            logLine(QStringLiteral("Icon not found: %1").arg(path));
        }
        return {};
    }
    // QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(data, color, disabledColor));
}

QIcon flag(const QString &isoCode)
{
    // Only the first two letters count, in lower case, so "DEU" looks for de.svg. A code without a
    // flag file gives a null icon and, unlike icon(), no log line.
    if (isoCode.size() < 2)
        return {};
    const QString path = assets::filePath(QStringLiteral("flags/%1.svg").arg(isoCode.left(2).toLower()));
    const QByteArray data = svgData(path);
    if (data.isEmpty())
        return {};
    return QIcon(new SvgIconEngine(data, QColor(), QColor()));
}

namespace {

// A blurred rounded rectangle of `size` device pixels, the shape inset by `extent`; cached.
const QImage &blurredBox(QSize size, qreal radius, const QColor &color, int boxRadius, int extent)
{
    static QCache<QString, QImage> cache(256);
    // The extent is not in the key because shadowGeometry() derives it from the blur radius. A
    // caller that chose it freely could be given an image with another inset.
    const QString key = QStringLiteral("%1x%2/%3/%4/%5")
                            .arg(size.width()).arg(size.height()).arg(radius).arg(color.rgba()).arg(boxRadius);
    if (QImage *cached = cache.object(key))
        return *cached;
    auto *img = new QImage(size, QImage::Format_ARGB32_Premultiplied);
    img->fill(Qt::transparent);
    {
        QPainter ip(img);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.setPen(Qt::NoPen);
        ip.setBrush(color);
        // The inset leaves room on all sides for the blur to spread; without it the shadow would
        // be cut off at the image's border.
        ip.drawRoundedRect(QRectF(extent, extent, size.width() - 2 * extent, size.height() - 2 * extent), radius, radius);
    }
    boxBlur(*img, boxRadius);
    cache.insert(key, img);
    // The cache owns the image, so the reference holds only until a later insert evicts it: draw
    // with it before asking for another.
    return *cache.object(key);
}

} // namespace

namespace {

struct ShadowGeometry {
    int boxRadius = 0; // of the three blur passes
    int extent = 0;    // how far the blur reaches past the box, in device pixels
    qreal dpr = 1;
    QSize size;        // of the whole blurred image, in device pixels
    QRectF target;     // where it lands, in the painter's coordinates
};

ShadowGeometry shadowGeometry(const QPainter &p, const QRectF &box, QPointF offset, qreal blur)
{
    ShadowGeometry g;
    // Blur radius as a designer gives it: sigma ~ 0.58 r + 0.5; a box blur of three passes
    // with half-width ~ sigma comes close.
    const qreal sigma = blur > 0 ? blur * 0.57735 + 0.5 : 0;
    // A blur of 10 gives sigma 6.27 and a box radius of 6. Three passes spread a pixel by up to 3
    // * 6 = 18, and one more for the antialiased edge makes the extent 19. A blur of 0 gives
    // radius 0, for which boxBlur() does nothing.
    g.boxRadius = qMax(0, qRound(sigma * 0.9));
    g.extent = g.boxRadius * 3 + 1;
    g.dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // With extent 19 and ratio 2, a box of 100x50 becomes an image of 200 + 38 by 100 + 38 device
    // pixels. Dividing by the ratio gives a target of 119x69 that starts 9.5 outside the shifted
    // box.
    g.size = (box.size() * g.dpr).toSize() + QSize(2 * g.extent, 2 * g.extent);
    g.target = QRectF(box.x() + offset.x() - g.extent / g.dpr, box.y() + offset.y() - g.extent / g.dpr,
                      g.size.width() / g.dpr, g.size.height() / g.dpr);
    return g;
}

} // namespace

void paintBoxShadowWhole(QPainter &p, const QRectF &box, qreal radius, const QColor &color, QPointF offset, qreal blur)
{
    if (box.isEmpty() || color.alpha() == 0)
        return;
    const ShadowGeometry g = shadowGeometry(p, box, offset, blur);
    // Blurs at full size, so each new box size costs a blur and a cache entry; the result has no
    // stretched parts.
    p.drawImage(g.target, blurredBox(g.size, radius * g.dpr, color, g.boxRadius, g.extent));
}

void paintBoxShadow(QPainter &p, const QRectF &box, qreal radius, const QColor &color, QPointF offset, qreal blur)
{
    if (box.isEmpty() || color.alpha() == 0)
        return;
    const ShadowGeometry g = shadowGeometry(p, box, offset, blur);
    // Past its corners a shadow is the same along each edge, so a large box is drawn from a
    // small blurred one, its middle row and column stretched: blurring the full size cost a
    // first paint tens of milliseconds, and every size took a cache entry of its own.
    const int corner = 2 * g.extent + int(std::ceil(radius * g.dpr));
    const int side = 2 * corner + 1;
    // A box no larger than the patch has no straight middle to stretch, and its corners would
    // overlap, so it is blurred whole.
    if (g.size.width() <= side || g.size.height() <= side) {
        p.drawImage(g.target, blurredBox(g.size, radius * g.dpr, color, g.boxRadius, g.extent));
        return;
    }
    // The side depends on blur, radius and ratio but not on the box, so boxes of different sizes
    // share this cached patch.
    const QImage &patch = blurredBox(QSize(side, side), radius * g.dpr, color, g.boxRadius, g.extent);
    const qreal c = corner / g.dpr;
    const QRectF &t = g.target;
    // Edges of the three columns in the painter's coordinates; the rows follow the same way. `sxy`
    // holds the matching edges in the patch's pixels, where the middle strip is the single pixel
    // from corner to corner + 1.
    const std::array<qreal, 4> tx{t.left(), t.left() + c, t.right() - c, t.right()};
    const std::array<qreal, 4> ty{t.top(), t.top() + c, t.bottom() - c, t.bottom()};
    const std::array<int, 4> sxy{0, corner, corner + 1, side};
    p.save();
    // Smooth scaling could mix neighbouring pixels into the stretched strip and show seams between
    // the nine parts. save() and restore() keep the change from the caller's painter.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Corners keep their size, edges stretch along one direction and the centre along
            // both.
            const QRectF to(QPointF(tx[col], ty[row]), QPointF(tx[col + 1], ty[row + 1]));
            const QRectF from(QPointF(sxy[col], sxy[row]), QPointF(sxy[col + 1], sxy[row + 1]));
            p.drawImage(to, patch, from);
        }
    }
    p.restore();
}

} // namespace theme

ButtonStyle buttonStyle()
{
    // color() returns a copy, so changing the alpha here leaves the accent in the table opaque.
    QColor overlay = theme::color(theme::ColorRole::Accent);
    overlay.setAlphaF(0.25);
    return ButtonStyle{QMargins(15, 8, 15, 8), overlay, overlay, overlay, 4};
}

ButtonStyle plainTextButtonStyle()
{
    // Much fainter than the overlays above: the accent at 8 % for hover and 16 % for a press.
    QColor hover = theme::color(theme::ColorRole::Accent);
    hover.setAlphaF(0.08);
    QColor press = theme::color(theme::ColorRole::Accent);
    press.setAlphaF(0.16);
    return ButtonStyle{QMargins(8, 6, 8, 6), hover, press, press, 4};
}

} // namespace kestova
