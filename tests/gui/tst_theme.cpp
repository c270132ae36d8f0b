// The theme: colour and text-style roles by name, fonts from the assets, icons and flags.

#include "core/Assets.h"
#include "gui/Theme.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>
#include <QSet>
#include <QtTest>

using namespace kestova;

// Checks the theme through what it finally produces: the raw face behind a font, the pixels of an
// icon or shadow, the palette of a polished menu. initTestCase() loads the fonts once and the font
// tests rely on it. The theme keeps state for the whole process: textScaleIsClamped() sets the
// platform scale and ends by putting it back to 1.0, and toolkitMenusAreCards(), which runs last,
// leaves the theme installed on the application. Tests with a _data() partner run once for each of
// its rows.
class TstTheme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void colorRolesByName();
    void textRolesByName();
    void unknownRoleNames();
    void everyRoleHasAName();
    void textScaleIsClamped();
    void kanitFacesFromTheAssets_data();
    void kanitFacesFromTheAssets();
    void kanitCoversLatinExtended();
    void bebasNeueFromTheAssets();
    void buttonStyleValues();
    void iconsTheScreensUse();
    void iconTintAndDisabledGrey();
    void unknownIconIsNull();
    void flagForEveryCountry();
    void pieceworkShadowMatchesWhole_data();
    void pieceworkShadowMatchesWhole();
    void toolkitMenusAreCards();
};

void TstTheme::initTestCase()
{
    // loadFonts() returns what failed to load, so an empty list is success and the message names
    // the culprits. A failure here keeps the other tests from running.
    const QStringList failed = theme::loadFonts();
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char(' '))));
    QVERIFY(theme::fontsLoaded());
}

void TstTheme::colorRolesByName()
{
    // Every role is found by its own name and gives the colour the screens paint with.
    const QStringList names = theme::colorRoleNames();
    // Casting the index to a role relies on the ColorRole values running from 0 without gaps, one
    // for each name.
    for (int r = 0; r < names.size(); ++r) {
        const auto role = theme::ColorRole(r);
        const QString name = theme::roleName(role);
        QVERIFY2(names.contains(name), qPrintable(name));
        const auto found = theme::findColor(name);
        QVERIFY2(found.has_value(), qPrintable(name));
        // rgba() includes the alpha, so a translucent role that lost its transparency would fail
        // here.
        QCOMPARE(found->rgba(), theme::color(role).rgba());
        QVERIFY2(theme::color(role).isValid(), qPrintable(name));
    }
    // The two the whole look rests on: the accent, and focus as translucent white over any card.
    QCOMPARE(theme::color(theme::ColorRole::Accent), QColor(0x14, 0x96, 0x96));
    // 0x59 is 89 of 255, about 35 % opaque.
    QCOMPARE(theme::color(theme::ColorRole::Focus).alpha(), 0x59);
}

void TstTheme::textRolesByName()
{
    const QStringList names = theme::textRoleNames();
    // Collects the roles reached, so that two names leading to the same role show up as a smaller
    // set at the end.
    QSet<int> roles;
    for (const QString &name : names) {
        const auto style = theme::findTextStyle(name);
        QVERIFY2(style.has_value(), qPrintable(name));
        QCOMPARE(theme::roleName(style->role), name);
        roles.insert(int(style->role));
        QVERIFY2(style->size > 0 && style->color.isValid(), qPrintable(name));
        // The font follows the style: its size times the text scale, its weight's face.
        for (const qreal scale : {1.0, 1.2, 1.35}) {
            const QFont f = style->font(scale);
            // Pixel sizes are whole numbers, so the product is rounded: a size of 16 at 1.35 is
            // 21.6 and becomes 22.
            QCOMPARE(f.pixelSize(), qRound(style->size * scale));
            QCOMPARE(int(f.weight()), style->weight);
        }
    }
    QCOMPARE(roles.size(), names.size()); // one style per role, none named twice
}

void TstTheme::unknownRoleNames()
{
    // Names are the theme's own, written exactly; nothing else is a role.
    for (const QString &name : {QStringLiteral("Accent"), QStringLiteral("accent colour"), QStringLiteral(""),
                                QStringLiteral("headline large"), QStringLiteral("titleMedium")}) {
        // Each wrong name is tried against both tables; the list varies the case, the wording and
        // the spacing.
        QVERIFY2(!theme::findColor(name).has_value(), qPrintable(name));
        QVERIFY2(!theme::findTextStyle(name).has_value(), qPrintable(name));
    }
    // A colour role is no text style and the other way round.
    QVERIFY(!theme::findTextStyle(QStringLiteral("accent")).has_value());
    QVERIFY(!theme::findColor(QStringLiteral("title medium")).has_value());
}

void TstTheme::everyRoleHasAName()
{
    // The counts are written out, so adding or removing a role means changing them here. The loops
    // in the tests above follow the lists' own length and could miss a role dropped from the end.
    QCOMPARE(theme::colorRoleNames().size(), 7);
    QCOMPARE(theme::textRoleNames().size(), 11);
    for (const QString &n : theme::colorRoleNames())
        QVERIFY(theme::findColor(n).has_value());
    for (const QString &n : theme::textRoleNames())
        QVERIFY(theme::findTextStyle(n).has_value());
}

void TstTheme::textScaleIsClamped()
{
    // The platform scale is held between the two arguments: 1.0 is raised to 1.2, 2.0 is lowered
    // to 1.35, and 1.3 lies between 1.15 and 1.4 and passes unchanged.
    theme::setPlatformTextScale(1.0);
    QCOMPARE(theme::clampedTextScale(1.2, 1.35), 1.2);
    QCOMPARE(theme::clampedTextScale(1.15, 1.4), 1.15);
    theme::setPlatformTextScale(2.0);
    QCOMPARE(theme::clampedTextScale(1.2, 1.35), 1.35);
    theme::setPlatformTextScale(1.3);
    QCOMPARE(theme::clampedTextScale(1.15, 1.4), 1.3);
    // The scale is shared by the whole process, so it goes back to 1.0 for the tests that follow.
    theme::setPlatformTextScale(1.0);
}

void TstTheme::kanitFacesFromTheAssets_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("face");
    QTest::newRow("400") << 400 << 400;
    QTest::newRow("500") << 500 << 500;
    QTest::newRow("600") << 600 << 600;
    QTest::newRow("700") << 700 << 700;
    QTest::newRow("800") << 800 << 800;
    // Weights outside 400 to 800 take the nearest end of that range.
    QTest::newRow("300 snaps to 400") << 300 << 400;
    QTest::newRow("900 snaps to 800") << 900 << 800;
}

void TstTheme::kanitFacesFromTheAssets()
{
    QFETCH(int, weight);
    QFETCH(int, face);
    const QFont f = theme::kanit(weight, 20);
    // The face actually used is a Kanit face of the asked weight, not a fallback font.
    const QRawFont raw = QRawFont::fromFont(f);
    QVERIFY(raw.isValid());
    QVERIFY2(raw.familyName().startsWith(QStringLiteral("Kanit")), qPrintable(raw.familyName()));
    // The latin-ext family also starts with "Kanit", so the prefix check alone would accept it.
    QVERIFY2(!raw.familyName().contains(QStringLiteral("LatinExt")), qPrintable(raw.familyName()));
    QCOMPARE(int(raw.weight()), face);
    QVERIFY(raw.supportsCharacter(QChar(u'A')));
}

void TstTheme::kanitCoversLatinExtended()
{
    // The latin-ext files are registered under their own family, listed after the latin one,
    // so letters such as the Lithuanian ones are drawn in Kanit too.
    const QFont f = theme::kanit(400, 20);
    // Checked first because at(1) below needs a second family in the list.
    QCOMPARE(f.families().size() >= 2, true);
    // Narrows a copy of the font to its second family; with the full list, fromFont() would
    // resolve to the latin face.
    const QRawFont ext = QRawFont::fromFont([&] {
        QFont e = f;
        e.setFamilies({f.families().at(1)});
        return e;
    }());
    QVERIFY2(ext.familyName().startsWith(QStringLiteral("Kanit LatinExt")), qPrintable(ext.familyName()));
    QVERIFY(ext.supportsCharacter(QChar(0x0105))); // ą
    QVERIFY(ext.supportsCharacter(QChar(0x0161))); // š
}

void TstTheme::bebasNeueFromTheAssets()
{
    // Registers the file directly to learn the family name stored in it, which bebasNeueFamily()
    // must match for lookups to work. A font that can't be loaded gives -1.
    const int id = QFontDatabase::addApplicationFont(assets::filePath(QStringLiteral("fonts/bebas-neue/BebasNeue-Regular.otf")));
    QVERIFY(id >= 0);
    QVERIFY(QFontDatabase::applicationFontFamilies(id).contains(theme::bebasNeueFamily()));
    const QRawFont raw = QRawFont::fromFont(theme::bebasNeue(20));
    QCOMPARE(raw.familyName(), theme::bebasNeueFamily());
}

void TstTheme::buttonStyleValues()
{
    const ButtonStyle s = buttonStyle();
    // QMargins takes left, top, right, bottom: 15 at the sides, 8 above and below.
    QCOMPARE(s.padding, QMargins(15, 8, 15, 8));
    QColor overlay = theme::color(theme::ColorRole::Accent);
    // QColor keeps 16 bits per channel and compares them exactly, so the style must set its alpha
    // as the same fraction. An 8-bit alpha of 0x40 is stored as 0x4040, while 0.25 gives 0x4000,
    // and the two are not equal.
    overlay.setAlphaF(0.25);
    QCOMPARE(s.hoverOverlay, overlay);
    QCOMPARE(s.pressOverlay, overlay);
    QVERIFY(s.splashColor.isValid());
}

void TstTheme::iconsTheScreensUse()
{
    // Title bar, tabs, configuration and adjustment tabs, side menu, profile manager, table,
    // notices.
    const QStringList filled{QStringLiteral("build"), QStringLiteral("equalizer"), QStringLiteral("download"),
                             QStringLiteral("upload"), QStringLiteral("menu"), QStringLiteral("power_input"),
                             QStringLiteral("keyboard_arrow_up"), QStringLiteral("keyboard_arrow_down"),
                             QStringLiteral("arrow_drop_down"), QStringLiteral("close"), QStringLiteral("restore"),
                             QStringLiteral("add"), QStringLiteral("done"), QStringLiteral("error"),
                             QStringLiteral("search")};
    // The styles are looked up separately: "download" is in both lists and must exist in each.
    const QStringList outlined{QStringLiteral("folder_open"), QStringLiteral("save"), QStringLiteral("delete"),
                               QStringLiteral("download"), QStringLiteral("warning_amber")};
    for (const QString &n : filled)
        QVERIFY2(theme::hasIcon(n, theme::IconStyle::Filled), qPrintable(n));
    for (const QString &n : outlined)
        QVERIFY2(theme::hasIcon(n, theme::IconStyle::Outlined), qPrintable(n));
    QVERIFY(QFile::exists(assets::filePath(QStringLiteral("icons/LICENSE"))));
}

void TstTheme::iconTintAndDisabledGrey()
{
    const QColor accent = theme::color(theme::ColorRole::Accent);
    const QIcon icon = theme::icon(QStringLiteral("menu"), accent);
    QVERIFY(!icon.isNull());
    // Gathers the colours of fully opaque pixels only. Antialiased edges are partly transparent,
    // and their colour can shift by rounding when alpha is multiplied in and out.
    auto inkColours = [](const QImage &img) {
        QSet<QRgb> seen;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() == 255)
                    seen.insert(c.rgb());
            }
        }
        return seen;
    };
    const QSet<QRgb> normal = inkColours(icon.pixmap(QSize(48, 48)).toImage());
    // Equality with a one-colour set also fails for a blank pixmap, whose set would be empty.
    QCOMPARE(normal, QSet<QRgb>{accent.rgb()});
    const QSet<QRgb> disabled = inkColours(icon.pixmap(QSize(48, 48), QIcon::Disabled).toImage());
    // The disabled pixmap must carry the theme's fixed grey, not a faded version of the accent.
    QCOMPARE(disabled, QSet<QRgb>{QColor::fromRgba(theme::disabledIconRgb).rgb()});
}

void TstTheme::unknownIconIsNull()
{
    QVERIFY(theme::icon(QStringLiteral("no_such_icon"), Qt::black).isNull());
    QVERIFY(!theme::hasIcon(QStringLiteral("no_such_icon")));
}

void TstTheme::flagForEveryCountry()
{
    QFile f(assets::filePath(QStringLiteral("countries.json")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject countries = QJsonDocument::fromJson(f.readAll()).object();
    // A file that does not parse gives an empty object, and the loop below would then pass without
    // checking a flag.
    QVERIFY(countries.size() > 200);
    for (const QString &code : countries.keys()) {
        const QIcon flag = theme::flag(code);
        QVERIFY2(!flag.isNull(), qPrintable(code));
    }
    // By the first two characters, without regard to case.
    QVERIFY(!theme::flag(QStringLiteral("lt")).isNull());
    QVERIFY(!theme::flag(QStringLiteral("LTU")).isNull());
    // One character is too short for a country code, and QQ has no flag; both must give a null
    // icon.
    QVERIFY(theme::flag(QStringLiteral("X")).isNull());
    QVERIFY(theme::flag(QStringLiteral("QQ")).isNull());
    // A non-null icon may still fail to draw, so one flag is rendered to pixels.
    QVERIFY(!theme::flag(QStringLiteral("LT")).pixmap(QSize(32, 24)).isNull());
    QVERIFY(QFile::exists(assets::filePath(QStringLiteral("flags/LICENSE"))));
}

void TstTheme::pieceworkShadowMatchesWhole_data()
{
    // Box, radius and blur are in logical units; dpr sets how many device pixels each unit covers.
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<qreal>("blur");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("section card") << QSizeF(940, 380) << 12.0 << 10.0 << 1.0;
    QTest::newRow("tile") << QSizeF(40, 34) << 4.0 << 4.0 << 1.0;
    QTest::newRow("wide, sharp corners") << QSizeF(600, 90) << 0.0 << 20.0 << 1.0;
    QTest::newRow("no blur") << QSizeF(200, 100) << 8.0 << 0.0 << 1.0;
    QTest::newRow("high density") << QSizeF(300, 160) << 16.0 << 12.0 << 2.0;
    QTest::newRow("just past the patch") << QSizeF(80, 80) << 16.0 << 6.0 << 1.0;
}

// A large shadow is drawn in nine pieces from a small blurred box; it must look the same as
// the one blurred whole, seams and corners included.
void TstTheme::pieceworkShadowMatchesWhole()
{
    QFETCH(QSizeF, box);
    QFETCH(qreal, radius);
    QFETCH(qreal, blur);
    QFETCH(qreal, dpr);
    const QColor color(0, 0, 0, 60);
    const QPointF offset(0, 4);
    // Leaves 60 units on every side for the blur and the offset. The "high density" row gives (300
    // + 120) x 2 by (160 + 120) x 2, so 840 x 560 pixels.
    const QSize canvas = ((box + QSizeF(120, 120)) * dpr).toSize();
    auto render = [&](bool whole) {
        QImage img(canvas, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter opens, so that both renderings draw in logical units.
        img.setDevicePixelRatio(dpr);
        // A new QImage has undefined contents, which would show up as false differences.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF at(QPointF(60, 60), box);
        if (whole)
            theme::paintBoxShadowWhole(p, at, radius, color, offset, blur);
        else
            theme::paintBoxShadow(p, at, radius, color, offset, blur);
        return img;
    };
    const QImage whole = render(true);
    const QImage pieces = render(false);
    int worst = 0;
    QPoint where;
    for (int y = 0; y < canvas.height(); ++y) {
        // The format stores one 32-bit value per pixel, so a scan line can be read as an array of
        // QRgb.
        const QRgb *a = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(pieces.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Alpha is enough: the shadow is black, so its premultiplied red, green and blue are 0
            // at any strength.
            const int d = qAbs(qAlpha(a[x]) - qAlpha(b[x]));
            if (d > worst) {
                worst = d;
                where = {x, y};
            }
        }
    }
    // One step of 255 is allowed for rounding. The position reported is in device pixels.
    QVERIFY2(worst <= 1, qPrintable(QStringLiteral("alpha differs by %1 at (%2, %3)").arg(worst).arg(where.x()).arg(where.y())));
    // And there is a shadow at all: full strength under the middle of the box.
    const QPoint middle = (QPointF(60 + box.width() / 2, 60 + box.height() / 2) * dpr).toPoint();
    // Two blank images would pass the comparison above; this requires the shadow's full alpha of
    // 60 at the centre.
    QCOMPARE(qAlpha(pieces.pixel(middle)), color.alpha());
}

void TstTheme::toolkitMenusAreCards()
{
    // A field's own Cut/Copy/Paste menu is painted from its palette (the Windows style takes
    // the window's colours): it must read as a card over the dark window.
    theme::install(*qApp);
    QLineEdit field;
    // createStandardContextMenu() hands the menu to the caller, who must delete it.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    // Polishing applies the style and its palette without opening a popup.
    menu->ensurePolished(); // as when it shows
    const QPalette pal = menu->palette();
    QCOMPARE(pal.color(QPalette::Active, QPalette::Window), theme::color(theme::ColorRole::Card));
    QCOMPARE(pal.color(QPalette::Active, QPalette::WindowText), theme::textStyle(theme::TextRole::TitleMedium).color);
    // A palette holds separate colours for each group, so a right Active colour says nothing about
    // Disabled.
    QCOMPARE(pal.color(QPalette::Disabled, QPalette::Window), theme::color(theme::ColorRole::Card));
    QCOMPARE(pal.color(QPalette::Active, QPalette::Highlight), theme::color(theme::ColorRole::Accent));
    // The application's own window colour stays the dark background; the card colour must apply to
    // the menu without replacing it.
    QCOMPARE(QApplication::palette().color(QPalette::Window), theme::color(theme::ColorRole::Background));
}

QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
