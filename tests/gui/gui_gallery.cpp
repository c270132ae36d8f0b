// Renders the shared widgets of the window to PNG files at their real size, over a window of
// the tool's size (1024 x 480), so they can be looked at:
//   QT_QPA_PLATFORM=offscreen build/tests/gui/gui_gallery OUTPUT_DIR

#include "Languages.h"
#include "gui/Theme.h"
#include "WidgetServices.h"
#include "widgets/Buttons.h"
#include "widgets/Card.h"
#include "widgets/QuestionDialog.h"
#include "widgets/RadioButton.h"
#include "widgets/Snackbar.h"
#include "widgets/loader.h"
#include "widgets/selectable_item.h"
#include "widgets/shiftFixer.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>

using namespace kestova;

namespace {

// Set once in main() before the first save(), which builds its paths from it.
QString outDir;

// Takes the name without its extension. grab() paints w together with its child widgets, so
// passing the window pictures whatever is laid over it as a child, while passing the panel
// pictures the panel alone.
void save(QWidget *w, const QString &name)
{
    // Lets pending layout and paint events run before the grab. The 50 ms add to whatever the
    // caller has already waited: the overlay, shown 400 ms before its save(), is grabbed at about
    // 450 ms.
    QCoreApplication::processEvents();
    QTest::qWait(50);
    const QString path = QDir(outDir).filePath(name + QStringLiteral(".png"));
    w->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// A stand-in for the home page: title bar colour above the page background and a white card.
QWidget *makeWindow()
{
    // Created without a parent, so the caller owns it; main() deletes it at the end, and its
    // labels, card and layouts go with it.
    auto *window = new QWidget;
    window->resize(1024, 480);
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Background));
    window->setPalette(pal);
    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(5, 5, 5, 5);
    // The home page's own tab name, so every language's pictures read as the window does.
    auto *title = new QLabel(QCoreApplication::translate("kestova::HomePage", "Configuration"), window);
    theme::applyTextStyle(title, theme::TextRole::DisplayLarge, 1.2);
    column->addWidget(title);
    auto *card = new Card(window, 4, Qt::white);
    auto *inner = new QVBoxLayout(card);
    auto *heading = new QLabel(QStringLiteral("Input 1"), card);
    theme::applyTextStyle(heading, theme::TextRole::HeadlineSmall, 1.2);
    inner->addWidget(heading);
    // The stretch takes up the card's spare height, which keeps the heading at its top.
    inner->addStretch(1);
    // With stretch factor 1 against the title's 0, the card gets the height the title leaves.
    column->addWidget(card, 1);
    window->show();
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // KESTOVA_LANGUAGE=de: the pictures in that language.
    kestova::i18n::apply(qEnvironmentVariable("KESTOVA_LANGUAGE"));
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Writing an image does not create missing directories, so the output path has to exist before
    // the first save().
    QDir().mkpath(outDir);
    theme::install(app);

    // The title is translated once, when its label is built, so the language must be applied
    // before this call.
    QWidget *window = makeWindow();
    WidgetServices services = installWidgetServices(window);

    // Questions
    for (Question q : {Question::Exit, Question::Close, Question::DeviceConnection}) {
        // open() returns at once, which lets the code below take the picture and close the dialog
        // itself.
        auto *d = QuestionDialog::create(q, {}, window);
        d->open();
        // The file name comes from the dialog's title, lower-cased and with underscores for
        // spaces: a title "Close window" would give question_close_window.
        save(window, QStringLiteral("question_%1").arg(QuestionDialog::text(q).title.toLower().replace(' ', '_')));
        // Closed before the next one is created, so that each picture shows a single question.
        d->reject();
        QCoreApplication::processEvents();
    }

    // Snackbars
    services.notices->showNotice(QStringLiteral("Success"), QStringLiteral("Profile saved"));
    // The slide lasts slideMs; the extra 50 ms let it finish, so the bar is pictured at rest.
    QTest::qWait(Snackbar::slideMs + 50);
    save(window, QStringLiteral("snackbar_success"));
    // Shown without dismissing the success notice first; only the notice current after the second
    // picture is dismissed by hand.
    services.notices->showNotice(QStringLiteral("Error"), QStringLiteral("Failed to write Channels"));
    QTest::qWait(Snackbar::slideMs + 50);
    save(window, QStringLiteral("snackbar_error"));
    services.notices->current()->dismiss();

    // Loading overlay
    services.loader->showOverlay();
    QTest::qWait(400);
    save(window, QStringLiteral("loading_overlay"));
    services.loader->hideOverlay();
    QCoreApplication::processEvents();

    // Selection controls on a white card
    auto *panel = new Card(nullptr, 8, Qt::white);
    panel->resize(560, 330);
    auto *col = new QVBoxLayout(panel);
    col->setContentsMargins(16, 12, 16, 12);
    auto *g1 = new RadioButtonGroup({QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")},
                                    QStringLiteral("On"), {}, theme::TextRole::TitleMedium,
                                    GroupedButtonsOrientation::HORIZONTAL, QMargins(5, 0, 5, 0), 1.2, panel);
    // "Unknown" is not among this group's labels, which pictures a group whose value matches none
    // of its buttons.
    auto *g2 = new RadioButtonGroup({QStringLiteral("Off"), QStringLiteral("Auto")}, QStringLiteral("Unknown"), {},
                                    theme::TextRole::TitleMedium, GroupedButtonsOrientation::HORIZONTAL,
                                    QMargins(5, 0, 5, 0), 1.2, panel);
    col->addWidget(g1);
    col->addWidget(g2);
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    const QColor accent = theme::color(theme::ColorRole::Accent);
    const QColor disabled = theme::color(theme::ColorRole::Disabled);
    const QStringList labels{QStringLiteral("E5"), QStringLiteral("E6"), QStringLiteral("E21"), QStringLiteral("S34"),
                             QStringLiteral("K12"), QStringLiteral("E69"), QStringLiteral("S41"), QStringLiteral("E7")};
    QList<SelectableItem *> tiles;
    for (int i = 0; i < labels.size(); ++i) {
        // Odd tiles start selected, and tiles 4 and 5 cannot be selected, so the row shows all
        // four combinations: E5 is free, E6 selected, K12 blocked, and E69 both selected and
        // blocked.
        const bool selected = i % 2 == 1;
        const bool selectable = i < 4 || i >= 6;
        auto *tile = new SelectableItem(labels[i], accent, disabled, selected, selectable, panel);
        tile->setFixedSize(50, 50);
        grid->addWidget(tile, 0, i);
        tiles << tile;
    }
    col->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new TextButton(QStringLiteral("Clear all"), theme::TextRole::HeadlineMedium, buttonStyle(), 1.15, panel));
    // The stretch leaves "Clear all" at the left edge and pushes "Cancel" and "Accept" to the
    // right.
    buttons->addStretch(1);
    buttons->addWidget(new TextButton(QStringLiteral("Cancel"), theme::TextRole::HeadlineMedium, buttonStyle(), 1.15, panel));
    buttons->addSpacing(50);
    auto *accept = new TextButton(QStringLiteral("Accept"), theme::TextRole::HeadlineMedium, buttonStyle(), 1.15, panel);
    buttons->addWidget(accept);
    col->addLayout(buttons);
    auto *icons = new QHBoxLayout;
    for (const char *name : {"build", "equalizer", "download", "upload", "menu", "close", "restore", "power_input"})
        icons->addWidget(new IconButton(QString::fromLatin1(name), accent, 24, theme::IconStyle::Filled, panel));
    // The one outlined icon in the row, disabled so that this state is pictured beside the
    // enabled, filled ones.
    auto *off = new IconButton(QStringLiteral("folder_open"), accent, 24, theme::IconStyle::Outlined, panel);
    off->setEnabled(false);
    icons->addWidget(off);
    icons->addStretch(1);
    col->addLayout(icons);
    auto *edit = new QLineEdit(panel);
    edit->setPlaceholderText(QStringLiteral("Search..."));
    col->addWidget(new ShiftRightFixer(edit, panel));
    panel->show();
    save(panel, QStringLiteral("selection_controls"));
    // Half-way through the selection animation of the first tile.
    tiles[0]->setSelected(true);
    // Tile 0 was built unselected, so selecting it is a real change of state. The grab follows
    // after this wait plus the 50 ms inside save().
    QTest::qWait(SelectableItem::animationMs / 2);
    save(panel, QStringLiteral("selection_controls_animating"));

    // The services were installed on the window, so they are removed while it still exists.
    uninstallWidgetServices();
    delete panel;
    delete window;
    return 0;
}
