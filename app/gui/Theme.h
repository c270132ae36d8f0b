#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

class QApplication;
class QLabel;
class QPainter;
class QRectF;
class QWidget;

namespace kestova {

// The one theme of the window: colour roles, text-style roles, fonts and icons. Screens
// refer to colours and text styles by role; the values live here only.
namespace theme {

enum class ColorRole {
    Accent,            // selected tabs, highlighted titles, dropdown arrows, scrollbars, channel tiles
    Disabled,          // channel tiles that cannot be selected
    Background,        // title bar and the background of both tabs
    PageBackground,
    Card,
    Focus,
    FloatingButtonForeground,
};

enum class TextRole {
    DisplayLarge,
    DisplayMedium,
    DisplaySmall,
    HeadlineMedium,
    HeadlineSmall,
    TitleLarge,
    TitleMedium,
    TitleSmall,
    BodyLarge,
    BodyMedium,
    LabelLarge,
};

struct TextStyle {
    TextRole role = TextRole::BodyMedium;
    qreal size = 14;       // logical pixels at text scale 1
    int weight = 400;      // 100 to 900
    QColor color;
    qreal lineHeight = 0;  // multiple of the size; 0 where the theme sets none

    // The style's Kanit face at size x textScale (pixel size rounded).
    QFont font(qreal textScale = 1.0) const;
    // Line spacing in pixels for the scaled size: lineHeight x size, or the font's own.
    qreal lineSpacing(qreal textScale = 1.0) const;
};

// Role names as the screens write them: "accent", "page background", "display large",
// "title medium", ... (lower case, words separated by one blank).
QString roleName(ColorRole role);
QString roleName(TextRole role);
QStringList colorRoleNames();
QStringList textRoleNames();

QColor color(ColorRole role);
const TextStyle &textStyle(TextRole role);

// Lookup by role name; empty for a name that is no role of the theme.
std::optional<QColor> findColor(const QString &roleName);
std::optional<TextStyle> findTextStyle(const QString &roleName);

// Colours that sit beside the roles: greyed icon buttons, the drawer's page behind the
// zoomed screen and the menu's panel on it.
inline constexpr QRgb disabledIconRgb = 0xFF757575;
inline constexpr QRgb drawerPageRgb = 0xFF9E9E9E;
inline constexpr QRgb drawerPanelRgb = 0xFF1A1E20;

// Text scale. The platform's factor (1 on the desktop) is clamped per screen into ranges
// such as 1.15 to 1.35; tests and accessibility may set the platform's factor.
qreal platformTextScale();
void setPlatformTextScale(qreal factor);
qreal clampedTextScale(qreal lowest, qreal highest);

// Fonts from the asset root: Kanit (the faces of the text styles) and Bebas Neue. Returns
// the files that could not be loaded; the theme then falls back to the platform's sans font.
QStringList loadFonts();
// Loads them again after the system's font set changed: the font database is read anew.
QStringList reloadFonts();
bool fontsLoaded();
// Kanit at a weight (400, 500, 600, 700, 800; others snap to the nearest face), pixel size.
QFont kanit(int weight, int pixelSize);
// Bebas Neue at a pixel size.
QFont bebasNeue(int pixelSize);
QString bebasNeueFamily();

// Sets fonts, the application font and a palette built from the roles. Call once, after the
// QApplication exists and before the first window is shown.
void install(QApplication &app);

// Applies a text style to a widget: font and text colours of its palette.
void applyTextStyle(QWidget *widget, TextRole role, qreal textScale = 1.0);
// Sets a label's text in a text style; a text of several lines gets the style's line height.
void setStyledText(QLabel *label, const QString &text, TextRole role, qreal textScale = 1.0);

// Material Design icon by name ("download", "folder_open"), drawn in one colour; disabled
// buttons show it in the grey of disabled icons. A name that is not shipped gives a null
// icon and one diagnostic line.
enum class IconStyle { Filled, Outlined };
QIcon icon(const QString &name, const QColor &color, IconStyle style = IconStyle::Filled,
           const QColor &disabledColor = QColor::fromRgba(disabledIconRgb));
bool hasIcon(const QString &name, IconStyle style = IconStyle::Filled);
QString iconPath(const QString &name, IconStyle style = IconStyle::Filled);

// The 4:3 flag of a country by ISO code (case-insensitive); null when none is shipped.
QIcon flag(const QString &isoCode);

// A soft box shadow behind a rounded rectangle: colour, offset and blur as the screens give
// them (spread 0). Cheap enough for grids of tiles.
void paintBoxShadow(QPainter &p, const QRectF &box, qreal radius, const QColor &color,
                    QPointF offset, qreal blur);
// The same shadow blurred at full size in one piece: what paintBoxShadow draws for small boxes,
// and the reference its pieced-together form for large ones is held to.
void paintBoxShadowWhole(QPainter &p, const QRectF &box, qreal radius, const QColor &color,
                         QPointF offset, qreal blur);

} // namespace theme

// The shared style of flat text buttons (side menu's country button, channel dialog).
struct ButtonStyle {
    QMargins padding;     // inner space around the label
    QColor hoverOverlay;  // drawn over the button while hovered
    QColor pressOverlay;  // drawn over the button while pressed
    QColor splashColor;   // the ink splash that grows from the press point
    qreal radius = 4;     // corner radius of the overlays
};

// 15 left and right, 8 top and bottom; accent at 25 % as hover and press overlay; ink splash.
ButtonStyle buttonStyle();
// What a plain text button looks like where the screens ask for no shared style.
ButtonStyle plainTextButtonStyle();

} // namespace kestova
