/*
 * Builds the side menu as a scrolling column of cards at the right edge and keeps it in step with
 * the session. Data comes in through four watchers, each of which calls one refresh method that
 * rewrites its widgets from the models. User actions go out through the connections made in the
 * constructor, mostly as tasks that run while the menu stays usable. Fixed texts are set in
 * retranslate(), so a change of language can repeat them. The information card and its picture
 * overlap, which no layout can do, so placeInfo() positions them by hand after each change that
 * can affect their size.
 */
#include "screens/sidemenu/MenuView.h"

#include "widgets/DrawerHandle.h"
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "gui/Watcher.h"
#include "core/UiServices.h"
#include "models/MainInfo.h"
#include "models/Temperature.h"
#include "screens/help/ManualViewer.h"
#include "widgets/Buttons.h"
#include "widgets/Card.h"
#include "widgets/DropdownSelector.h"
#include "widgets/countryPicker.h"
#include "screens/devicechooser/DeviceRow.h"
#include "screens/sidemenu/ReportDialog.h"
#include "report/InstallationReport.h"
#include "screens/adjustment/InstallationCheckModel.h"
#include "widgets/QuestionDialog.h"
#include "Languages.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace kestova {
namespace {

constexpr int columnMinimumWidth = 260;
constexpr int columnMargin = 10;
constexpr int cardRadius = 8;
constexpr int cardPadding = 14;
constexpr int pictureLeft = 6;
// The card begins half a picture below the picture's top, so the picture sits over its
// top left corner.
constexpr int pictureOverlap = MenuView::pictureSize / 2;
constexpr int resetIconSize = 18;
constexpr int visitsShown = 3;

// An unlisted code is returned as it is, so the selector still has something to show.
QString nativeName(const QString &code)
{
    for (const auto &l : i18n::languages())
        if (l.code == code)
            return l.nativeName;
    return code;
}

qreal pageTextScale() { return theme::clampedTextScale(1.2, 1.35); }

// The menu starts its operations without waiting for them: their failures are in the
// diagnostic log already, and what the user must see the operations show themselves (the unit
// check's "Device not found", the write's notices).
const TaskOptions unattended{.failure = TaskOptions::Failure::Quiet};

} // namespace

// One information line: a label and its value in two text styles on one baseline; a value
// too long for the line is cut with an ellipsis.
class InfoLine : public QWidget {
public:
    InfoLine(QString label, QWidget *parent) : QWidget(parent), m_label(std::move(label))
    {
        // The fonts are taken once, here, while the colours are looked up at each paint.
        m_labelFont = theme::textStyle(theme::TextRole::TitleSmall).font(MenuView::lineTextScale);
        m_valueFont = theme::textStyle(theme::TextRole::LabelLarge).font(MenuView::lineTextScale);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void setValue(const QString &value)
    {
        // An unchanged value costs neither a new layout nor a repaint, which matters because
        // refreshInfo() sets all lines when one source changes.
        if (value == m_value)
            return;
        m_value = value;
        // The size hint depends on the text, so the layout has to be told as well as the painter.
        updateGeometry();
        update();
    }
    QString text() const { return m_label + m_value; }
    void setLabel(const QString &label)
    {
        m_label = label;
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QFontMetrics lf(m_labelFont);
        const QFontMetrics vf(m_valueFont);
        // A little slack: advances are rounded, and the value must not be cut at its own width.
        return {lf.horizontalAdvance(m_label) + vf.horizontalAdvance(m_value) + 2, qMax(lf.height(), vf.height()) + 2};
    }
    // Just the label is claimed as the minimum: a narrow column may squeeze the value, which
    // paintEvent() then cuts, but not the label.
    QSize minimumSizeHint() const override { return {QFontMetrics(m_labelFont).horizontalAdvance(m_label), sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QFontMetrics lf(m_labelFont);
        const QFontMetrics vf(m_valueFont);
        const int ascent = qMax(lf.ascent(), vf.ascent());
        // Centres the taller font's height and puts both texts on the larger ascent. With heights
        // 16 and 18, ascents 13 and 14 and a widget 20 high, the baseline is (20 - 18) / 2 + 14 =
        // 15.
        const int baseline = (height() - qMax(lf.height(), vf.height())) / 2 + ascent;
        p.setFont(m_labelFont);
        p.setPen(theme::textStyle(theme::TextRole::TitleSmall).color);
        p.drawText(0, baseline, m_label);
        const int x = lf.horizontalAdvance(m_label);
        p.setFont(m_valueFont);
        p.setPen(theme::textStyle(theme::TextRole::LabelLarge).color);
        // The value gets what the label leaves: 80 pixels of 200 after a label of 120. A label
        // wider than the widget would give a negative width, hence the floor of 0.
        p.drawText(x, baseline, vf.elidedText(m_value, Qt::ElideRight, qMax(0, width() - x)));
    }

private:
    QString m_label;
    QString m_value;
    QFont m_labelFont;
    QFont m_valueFont;
};

namespace {

QByteArray drawReport(const ReportData &data) { return renderReport(data, reportPageSize()); }

// The check made last in this window goes into the report of the same unit.
void addSessionCheck(ReportData &data)
{
    const auto &check = InstallationCheckModel::sessionCheck();
    // With no check made, or one made on a unit with another serial number, the report data stays
    // as it came.
    if (!check || check->serial != data.serialNumber)
        return;
    addCheck(data, check->report, check->rules, Wording::Translated);
    ReportCheck::Session session;
    session.loss = check->loss;
    session.overall = gradeName(check->report.overall());
    session.band = InstallationCheckModel::bandText(check->report, check->rules);
    session.warnings = InstallationCheckModel::warningTexts(check->report);
    session.when = check->when;
    // This writes into data.check, so addCheck() has to come before it.
    data.check->session = session;
}

} // namespace

MenuView::MenuView(const CoreSession &core, DrawerHandle &drawer, QWidget *parent)
    : QWidget(parent), m_drawer(drawer), m_model(core), m_records(drawReport, addSessionCheck)
{
    // The widgets are created first, mostly without texts, then connected, then watched. The texts
    // and the first refresh come last because they use the widgets and the watchers.
    const qreal scale = pageTextScale();
    const QColor accent = theme::color(theme::ColorRole::Accent);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                                           "QScrollBar:vertical { width: 6px; background: transparent; }"
                                           "QScrollBar::handle:vertical { background: rgba(255,255,255,90); border-radius: 3px; }"
                                           "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"));
    m_column = new QWidget;
    m_column->setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(columnMargin, 6, columnMargin, columnMargin);
    column->setSpacing(10);

    // 1. Close.
    auto *top = new QHBoxLayout;
    top->addStretch(1);
    m_help = new IconButton(QStringLiteral("help"), Qt::white, 24, theme::IconStyle::Filled, m_column);
    top->addWidget(m_help);
    m_close = new IconButton(QStringLiteral("close"), Qt::white, 24, theme::IconStyle::Filled, m_column);
    top->addWidget(m_close);
    column->addLayout(top);

    // 2. and 3. The information card with the picture over its top left corner.
    m_infoArea = new QWidget(m_column);
    // The area has no layout of its own, so its resizes are caught in eventFilter() to place the
    // card and the picture again.
    m_infoArea->installEventFilter(this);
    m_infoCard = new Card(m_infoArea, cardRadius, theme::color(theme::ColorRole::Card));
    auto *info = new QVBoxLayout(m_infoCard);
    info->setContentsMargins(cardPadding, 8, cardPadding, 12);
    info->setSpacing(3);
    m_heading = new QLabel(m_infoCard);
    m_heading->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(m_heading, theme::TextRole::HeadlineSmall, scale);
    m_heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->addWidget(m_heading);
    // These six lines and the highest temperature after them make seven entries in m_lines. Their
    // positions must match the labels in retranslate() and the values in refreshInfo(), where the
    // highest temperature has index 6.
    for (int i = 0; i < 6; ++i) {
        auto *line = new InfoLine(QString(), m_infoCard);
        info->addWidget(line);
        m_lines.append(line);
    }
    auto *highest = new QHBoxLayout;
    highest->setSpacing(0);
    auto *highestLine = new InfoLine(QString(), m_infoCard);
    // An expanding line would push the reset button to the far edge. With this policy the button
    // follows the text, and the stretch after it takes the remaining width.
    highestLine->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_lines.append(highestLine);
    highest->addWidget(highestLine);
    m_reset = new IconButton(QStringLiteral("restore"), accent, resetIconSize, theme::IconStyle::Filled, m_infoCard);
    m_reset->setPadding(3);
    highest->addWidget(m_reset);
    highest->addStretch(1);
    info->addLayout(highest);

    m_picture = new QLabel(m_infoArea);
    m_picture->setFixedSize(pictureSize, pictureSize);
    m_picture->setAlignment(Qt::AlignCenter);
    // The picture lies over the card, so mouse events pass through it to what is beneath.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->hide();
    column->addWidget(m_infoArea);

    // 4. The country.
    m_countryCard = new Card(m_column, cardRadius, theme::color(theme::ColorRole::Card));
    auto *country = new QHBoxLayout(m_countryCard);
    country->setContentsMargins(cardPadding, 6, 6, 6);
    country->setSpacing(4);
    m_chooseCountry = new QLabel(m_countryCard);
    m_chooseCountry->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(m_chooseCountry, theme::TextRole::TitleSmall, lineTextScale);
    country->addWidget(m_chooseCountry);
    m_countryButton = new CountryButton(lineTextScale, m_countryCard);
    m_countryButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Stays hidden until refreshCountry() finds a country code.
    m_countryButton->hide();
    country->addWidget(m_countryButton, 1, Qt::AlignLeft);
    // Reserves the height of the button plus the top and bottom margins, 6 + 6, so the card does
    // not jump when the button appears: a button 40 high gives a card of at least 52.
    m_countryCard->setMinimumHeight(m_countryButton->sizeHint().height() + 12);
    column->addWidget(m_countryCard);

    // The window's language, each named in its own.
    m_languageCard = new Card(m_column, cardRadius, theme::color(theme::ColorRole::Card));
    auto *language = new QHBoxLayout(m_languageCard);
    language->setContentsMargins(cardPadding, 6, 6, 6);
    language->setSpacing(6);
    m_languageLabel = new QLabel(m_languageCard);
    m_languageLabel->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(m_languageLabel, theme::TextRole::TitleSmall, lineTextScale);
    language->addWidget(m_languageLabel);
    QStringList names;
    for (const auto &l : i18n::languages())
        names << l.nativeName;
    m_language = new DropdownSelector(names, nativeName(m_model.language()), theme::TextRole::TitleMedium,
                                      lineTextScale, m_languageCard);
    m_language->setObjectName(QStringLiteral("languageChooser"));
    language->addWidget(m_language);
    language->addStretch(1);
    column->addWidget(m_languageCard);

    // 5. The records.
    m_recordsCard = new Card(m_column, cardRadius, theme::color(theme::ColorRole::Card));
    auto *records = new QVBoxLayout(m_recordsCard);
    records->setContentsMargins(cardPadding, 6, 8, 10);
    records->setSpacing(4);
    // One above the other: side by side they do not fit the column in every language.
    auto *actions = new QVBoxLayout;
    actions->setSpacing(0);
    m_report = new TextButton(QString(), theme::TextRole::TitleSmall, plainTextButtonStyle(),
                              lineTextScale, m_recordsCard);
    m_report->setTextColor(accent);
    m_folder = new TextButton(QString(), theme::TextRole::TitleSmall, plainTextButtonStyle(),
                              lineTextScale, m_recordsCard);
    m_folder->setTextColor(accent);
    actions->addWidget(m_report, 0, Qt::AlignLeft);
    actions->addWidget(m_folder, 0, Qt::AlignLeft);
    records->addLayout(actions);
    m_folderLine = new QLabel(m_recordsCard);
    m_folderLine->setTextFormat(Qt::PlainText);
    m_folderLine->setWordWrap(true);
    theme::applyTextStyle(m_folderLine, theme::TextRole::LabelLarge, 1.0);
    records->addWidget(m_folderLine);
    const auto box = [&](const QString &text) {
        auto *b = new QCheckBox(text, m_recordsCard);
        theme::applyTextStyle(b, theme::TextRole::TitleSmall, lineTextScale);
        records->addWidget(b);
        return b;
    };
    m_changes = box(QString());
    m_verify = box(QString());
    m_visitsHeading = new QLabel(m_recordsCard);
    m_visitsHeading->setTextFormat(Qt::PlainText);
    m_visitsHeading->setWordWrap(true);
    theme::applyTextStyle(m_visitsHeading, theme::TextRole::TitleSmall, lineTextScale);
    records->addWidget(m_visitsHeading);
    // The labels are made once and reused: refreshRecords() fills them and hides those without a
    // visit.
    for (int i = 0; i < visitsShown; ++i) {
        auto *line = new QLabel(m_recordsCard);
        line->setTextFormat(Qt::PlainText);
        // A visit of the shared folder says so: a long line wraps rather than widen the column.
        line->setWordWrap(true);
        theme::applyTextStyle(line, theme::TextRole::LabelLarge, 1.0);
        records->addWidget(line);
        m_visitLines.append(line);
    }
    column->addWidget(m_recordsCard);
    column->addStretch(1);
    // The scroll area takes ownership of the column, which was created without a parent.
    m_scroll->setWidget(m_column);

    // The selector reports the shown name, so it is mapped back to its code through the list that
    // supplied the names. The names must differ from one another for this to pick one language.
    connect(m_language, &DropdownSelector::chosen, this, [this](const QString &name) {
        for (const auto &l : i18n::languages())
            if (l.nativeName == name)
                m_model.setLanguage(l.code);
    });
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        // The handle's close function may be unset, in which case the click does nothing.
        if (m_drawer.close)
            m_drawer.close();
    });
    // A broken exchange is shown as the notice "Error"; a refusal the model shows itself.
    connect(m_reset, &QAbstractButton::clicked, this, [this] { runTask(this, m_model.resetTemperature()); });
    connect(m_countryButton, &QAbstractButton::clicked, this, [this] { openPicker(); });
    connect(m_report, &QAbstractButton::clicked, this, [this] { exportReport(); });
    connect(m_folder, &QAbstractButton::clicked, this, [this] { chooseSharedFolder(); });
    connect(m_help, &QAbstractButton::clicked, this, [this] { ManualViewer::showPage(QStringLiteral("index"), this); });
    // The setting is written just when the box differs from it, so a box brought in line with its
    // setting causes no write.
    connect(m_changes, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_records.showsChangesBeforeSend())
            m_records.setShowsChangesBeforeSend(on);
    });
    connect(m_verify, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_records.verifiesWrites())
            m_records.setVerifiesWrites(on);
    });

    // The same source may feed several watchers: a new identity refreshes the information, the
    // picture, the country and the records, each on its own.
    m_infoWatcher = watch(this, [this] { refreshInfo(); }, m_model.identity(), m_model.temperature());
    m_pictureWatcher = watch(this, [this] { refreshPicture(); }, m_model.supportedDevices(), m_model.identity());
    // The country changes inside the record as well as with it: the record's own country is
    // watched anew whenever the record is replaced.
    m_countryWatcher = new Watcher(this, [this] { refreshCountry(); });
    m_recordsWatcher = watch(this, [this] { refreshRecords(); }, m_model.identity(), RecordsModel::visitsKept(),
                             m_records.configLoaded());
    // Labels and headings come first, then refreshNow() fills in the data through the watchers
    // created above.
    retranslate();
    refreshNow();
}

namespace {

// A path that wraps after its separators: a long one would widen the column past the window.
QString breakablePath(const QString &folder)
{
    QString path = QDir::toNativeSeparators(folder);
    const QChar separator = QDir::separator();
    // A zero-width space after each separator gives the label a place to wrap without a visible
    // mark. The result is for display and no longer works as a path, which is why the tooltip in
    // refreshRecords() uses the plain form.
    path.replace(separator, QString(separator) + QChar(0x200B));
    return path;
}

} // namespace

void MenuView::retranslate()
{
    // Each text set here has to be safe to set again, since this runs at construction and after
    // each change of language.
    m_close->setToolTip(tr("Close"));
    m_heading->setText(tr("Information:"));
    const QStringList labels{tr("Device: "), tr("Device firmware: "), tr("Device sub-firmware: "),
                             tr("Hardware version: "), tr("Device S/N: "), tr("Device temperature: "),
                             //: The highest temperature the unit has recorded; the reset button follows.
                             tr("Highest Device temp.: ")};
    // value() yields an empty string past the end of the list, so a line without a label would be
    // blank rather than an error.
    for (int i = 0; i < m_lines.size(); ++i)
        m_lines[i]->setLabel(labels.value(i));
    m_reset->setToolTip(tr("Reset the highest temperature"));
    m_chooseCountry->setText(tr("Choose country:"));
    //: The window's language, chosen in the side menu.
    m_languageLabel->setText(tr("Language:"));
    //: Button: writes the installation report (PDF).
    m_report->setText(tr("Export report"));
    //: Button: chooses a folder shared with colleagues for profiles and visits.
    m_folder->setText(tr("Shared folder"));
    //: Button: opens the installer's manual.
    m_help->setToolTip(tr("Help"));
    // Copied from the tooltip, so it must follow the line that sets it.
    m_help->setAccessibleName(m_help->toolTip());
    m_changes->setText(tr("Show changes before Send"));
    m_verify->setText(tr("Verify after Send"));
    m_visitsHeading->setText(tr("Last visits:"));
    {
        // Setting the selector's value is not a choice by the user: with its signals blocked, it
        // cannot come back through the chosen handler as another setLanguage().
        const QSignalBlocker block(m_language);
        m_language->setValue(nativeName(m_model.language()));
    }
    // The folder line and the "No visits recorded" text are translated in there, so they need
    // renewing too. New label texts can also change the card's size hint, hence the placement
    // after it.
    refreshRecords();
    placeInfo();
}

void MenuView::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

MenuView::~MenuView()
{
    // A picker still open is ended together with the view, while the view's members still exist.
    if (m_picker)
        m_picker->reject();
}

void MenuView::refreshNow()
{
    // Runs the four refresh methods now instead of at the next change. The country watcher depends
    // on this: it is created with nothing to watch, and refreshCountry() gives it its sources.
    m_infoWatcher->refreshNow();
    m_pictureWatcher->refreshNow();
    m_countryWatcher->refreshNow();
    m_recordsWatcher->refreshNow();
}

void MenuView::refreshRecords()
{
    // setChecked() emits toggled when the state changes. Blocking it keeps a refresh from running
    // the handlers that store the settings.
    const QSignalBlocker changes(m_changes);
    const QSignalBlocker verify(m_verify);
    m_changes->setChecked(m_records.showsChangesBeforeSend());
    m_verify->setChecked(m_records.verifiesWrites());
    const QString folder = m_records.sharedFolder();
    m_folderLine->setText(folder.isEmpty() ? tr("Profiles and visits: this computer")
                                           : tr("Profiles and visits: %1").arg(breakablePath(folder)));
    m_folderLine->setToolTip(folder.isEmpty() ? QString() : QDir::toNativeSeparators(folder));
    const QStringList lines = m_records.lastVisits(visitsShown);
    for (int i = 0; i < m_visitLines.size(); ++i) {
        // There may be fewer visits than labels, and value() then gives an empty text, which hides
        // the label. One visit fills the first label and hides the other two; no visit puts the
        // replacement text in the first.
        QString text = lines.value(i);
        if (i == 0 && lines.isEmpty())
            text = tr("No visits recorded");
        m_visitLines[i]->setText(text);
        m_visitLines[i]->setToolTip(text);
        m_visitLines[i]->setVisible(!text.isEmpty());
    }
}

void MenuView::exportReport()
{
    // Runs in stages, each started from the previous one's result: the dialog for the texts, the
    // file chooser, the export task and the closing dialog. Giving up at either of the first two
    // ends it without a report.
    runTask(this, ReportDialog::ask(m_installer, m_site, window()), [this](const std::optional<ReportDialog::Answer> &answer) {
        if (!answer)
            return;
        // Kept in the view, so the next report offers the same texts again. They are remembered
        // even if the file chooser is then cancelled.
        m_installer = answer->installer;
        m_site = answer->site;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString suggested =
            QDir(documents).filePath(tr("Report %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
        QString path = QFileDialog::getSaveFileName(this, tr("Export report"), suggested, QStringLiteral("PDF (*.pdf)"));
        if (path.isEmpty())
            return; // cancelled
        // A name typed without the ending gets it, so "site" becomes "site.pdf", while "Site.PDF"
        // is kept because case is ignored. The final path is copied into both functions below,
        // which run after this one has returned.
        if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        // The read and the measuring take a while: the overlay shows meanwhile.
        runTask(this, [this, path, texts = *answer] { return m_records.exportReport(path, texts.installer, texts.site); },
                {.overlay = true}, [this, path](bool saved) {
                    if (saved)
                        (new ReportSavedDialog(path, window()))->open();
                });
    });
}

void MenuView::chooseSharedFolder()
{
    // The chooser starts in the folder now in use, or in the home folder when none is set.
    const QString current = m_records.sharedFolder();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Shared folder for profiles and visits"),
                                                             current.isEmpty() ? QDir::homePath() : current);
    if (folder.isEmpty())
        return; // cancelled: nothing changes
    // The model answers with the text of the problem, and an empty text means the folder was
    // accepted. On a problem the labels are left as they were.
    if (const QString problem = m_records.setSharedFolder(folder); !problem.isEmpty()) {
        ui::notices().showNotice(QStringLiteral("Error"), problem);
        return;
    }
    ui::notices().showNotice(QStringLiteral("Success"), tr("Profiles and visits are kept in the shared folder"));
    // The records watcher follows the identity, the visits and the loaded configuration but not
    // the folder, so the folder line is renewed by hand.
    refreshRecords();
}

void MenuView::refreshInfo()
{
    const auto record = m_model.identity().value();
    const auto temperature = m_model.temperature().value();
    // Takes the place of a missing record, so the lines fall back to default values instead of
    // keeping those of the previous unit. The local record keeps the object alive while the
    // reference below is used.
    const MainInfo empty;
    const MainInfo &m = record ? *record : empty;
    const int current = temperature ? temperature->currTemp : 0;
    const int highest = temperature ? temperature->maxResTemp : 0;
    // The order is that of the labels in retranslate(): index 3, for example, pairs the hardware
    // version with its label.
    const QStringList values{m.modelName,
                             m.softVersion,
                             m.broadcomVersion,
                             m.hardVersion,
                             m.serialNumber,
                             QStringLiteral("%1°C").arg(current),
                             QStringLiteral("%1°C ").arg(highest)};
    for (int i = 0; i < m_lines.size(); ++i)
        m_lines[i]->setValue(values.value(i));
    placeInfo();
}

void MenuView::refreshPicture()
{
    const QString path = m_model.picturePath();
    // The pixmap is null both when the catalogue has no path and when the picture cannot be
    // produced. Either way the picture is hidden and its path forgotten.
    const QPixmap pm = path.isEmpty() ? QPixmap() : devicePicture(path, QSize(pictureSize, pictureSize), devicePixelRatioF());
    m_picturePath = pm.isNull() ? QString() : path;
    m_picture->setPixmap(pm);
    m_picture->setVisible(!pm.isNull());
    // The heading moves aside for the picture, and the lines start below it.
    if (pm.isNull()) {
        m_heading->setContentsMargins(0, 0, 0, 4);
        m_heading->setMinimumHeight(0);
    } else {
        // The margin counts from the card's inner edge, so the padding is subtracted. Were the
        // picture 80 wide, it would be 6 + 80 + 6 - 14 = 78: the heading then starts at 14 + 78 =
        // 92, 6 pixels past the picture's right edge at 86.
        m_heading->setContentsMargins(pictureLeft + pictureSize + 6 - cardPadding, 0, 0, 0);
        // The height of the part of the picture that reaches into the card. It keeps the first
        // information line below the picture even when the heading's text is lower than that.
        m_heading->setMinimumHeight(pictureSize - pictureOverlap);
    }
    placeInfo();
}

void MenuView::refreshCountry()
{
    const auto record = m_model.identity().value();
    // The list of sources is rebuilt at each refresh. Without clearing it first, the country of a
    // replaced record would stay watched and each refresh would add the sources again.
    m_countryWatcher->unwatchAll();
    m_countryWatcher->watch(m_model.identity());
    if (record)
        m_countryWatcher->watch(record->country);
    const QString code = record ? record->country.value() : QString();
    // No record and a record without a country look the same here: the button disappears, and the
    // label beside it remains.
    if (code.isEmpty()) {
        m_countryButton->hide();
        return;
    }
    m_countryButton->setCountry(code);
    m_countryButton->show();
}

CountryPicker *MenuView::openPicker()
{
    // While a picker is open, a second request returns it instead of stacking another on top.
    if (m_picker)
        return m_picker;
    auto *picker = new CountryPicker(this);
    m_picker = picker;
    connect(picker, &CountryPicker::chosen, this, [this](const QString &code) { chooseCountry(code); });
    picker->open();
    // Done after opening, so that typing goes straight into the search field.
    picker->searchField()->setFocus(Qt::OtherFocusReason);
    return picker;
}

void MenuView::chooseCountry(const QString &code)
{
    const std::optional<Country> country = countries::find(code);
    // A code the country list does not know is shown as it stands, in the question and in the
    // notice.
    const QString name = country ? countries::displayName(*country) : code;
    // Not waited for: the change shows its own overlay and notices, and the menu follows the
    // identity record.
    const auto change = [this, code, name] { runTask(this, m_model.changeCountry(code, name), unattended); };
    QString question;
    // The unit comes first because its question also names the cleared channels. With neither case
    // the question stays empty, and the change starts without asking.
    if (m_model.countryChangeWritesUnit())
        question = tr("Change the country to %1? Every input's channels are cleared and the unit is rewritten now.").arg(name);
    else if (m_model.countryChangeClearsChannels())
        question = tr("Change the country to %1? Every input's channels are cleared.").arg(name);
    // This is true just with a unit attached, so the first question is already there for the
    // sentence to follow.
    if (m_model.countryChangeSendsUnsentChanges())
        question += QLatin1Char(' ') + tr("The changes not yet sent are written with it.");
    if (question.isEmpty()) {
        change();
        return;
    }
    // The answer arrives after this method has returned. The callback therefore holds its own copy
    // of the function, with the code and the name inside it.
    runTask(this, QuestionDialog::ask(tr("Change the country?"), question, window()),
            [change](bool yes) {
                if (yes)
                    change();
            });
}

QStringList MenuView::infoLines() const
{
    QStringList out;
    // Gives label and value in full, even where the painted value is cut with an ellipsis.
    for (const InfoLine *l : m_lines)
        out.append(l->text());
    return out;
}

// Tests the label's own hidden flag rather than isVisible(), so the answer holds while the menu
// itself is not on screen.
bool MenuView::pictureShown() const { return !m_picture->isHidden(); }

// Null stands for no country to show, as refreshCountry() hides the button then.
CountryButton *MenuView::countryButton() const { return m_countryButton->isHidden() ? nullptr : m_countryButton; }

QAbstractButton *MenuView::closeButton() const { return m_close; }

QAbstractButton *MenuView::resetButton() const { return m_reset; }

QAbstractButton *MenuView::reportButton() const { return m_report; }

QAbstractButton *MenuView::folderButton() const { return m_folder; }

QAbstractButton *MenuView::helpButton() const { return m_help; }

QWidget *MenuView::column() const { return m_scroll; }

QStringList MenuView::visitLines() const
{
    QStringList out;
    for (const QLabel *l : m_visitLines) {
        // Skips the unused labels. With no visits the list therefore holds one entry, the
        // replacement text.
        if (!l->isHidden())
            out.append(l->text());
    }
    return out;
}

void MenuView::paintEvent(QPaintEvent *)
{
    // The panel is the column's strip, the window's height; the drawer's grey page shows
    // around the zoomed screen beside it.
    QPainter p(this);
    p.fillRect(QRect(m_scroll->x(), 0, width() - m_scroll->x(), height()), QColor::fromRgba(theme::drawerPanelRgb));
}

void MenuView::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeColumn();
}

void MenuView::placeColumn()
{
    // A column at the panel's right edge, as wide as the part of the window that the drawer
    // uncovers.
    const QWidget *w = window();
    // Measured on the window rather than on this widget. The minimum raises a narrow result, and
    // the widget's own width limits both: with a share of 0.3, a window of 1000 gives 300, one of
    // 600 gives 260 instead of 180, and a widget 240 wide gives 240.
    const int windowWidth = w ? w->width() : width();
    const int wanted = qMax(columnMinimumWidth, qRound(windowWidth * columnShare));
    const int columnWidth = qMin(width(), wanted);
    m_scroll->setGeometry(width() - columnWidth, 0, columnWidth, height());
}

void MenuView::placeInfo()
{
    const int w = m_infoArea->width();
    const int cardHeight = m_infoCard->sizeHint().height();
    m_infoCard->setGeometry(0, pictureOverlap, w, cardHeight);
    m_picture->move(pictureLeft, 0);
    // The two overlap as siblings, so the picture has to be on top of the card.
    m_picture->raise();
    // Tells the column's layout how much room the pair needs: an overlap of 40 and a card of 200
    // make 240. If this resizes the area, eventFilter() calls this method again, and it settles
    // because the same values change nothing.
    m_infoArea->setMinimumHeight(pictureOverlap + cardHeight);
}

bool MenuView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_infoArea && event->type() == QEvent::Resize)
        placeInfo();
    // The event is passed on, so the area still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

} // namespace kestova
