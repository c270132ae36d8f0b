#include "widgets/countryPicker.h"

#include "gui/Retranslate.h"
#include "core/Assets.h"
#include "core/Json.h"
#include "core/Log.h"
#include "gui/Platform.h"
#include "gui/Theme.h"
#include "gui/WindowMetrics.h"
#include "widgets/shiftFixer.h"
#include "Languages.h"

#include <QApplication>
#include <QCollator>
#include <QHash>
#include <QFile>
#include <QFuture>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace kestova {
namespace {

// Sizes of the picker as the side menu asks for them.
constexpr qreal pickerWidthShare = 0.55;
constexpr qreal pickerHeightShare = 0.90;
constexpr qreal touchPickerWidthShare = 0.85;
constexpr qreal touchPickerHeightShare = 0.95;
constexpr qreal pickerMinTextScale = 1.15;
constexpr qreal pickerMaxTextScale = 1.4;
constexpr QRgb deepOrange = 0xFFFF5722;
constexpr QSize listFlagSize{32, 24};

constexpr bool touchPlatform = !isDesktopPlatform;

QString stripPlus(const QString &s) { return s.startsWith(QLatin1Char('+')) ? s.mid(1) : s; }

QList<Country> loadCountries()
{
    QList<Country> out;
    try {
        const QByteArray text = assets::read(QStringLiteral("assets/countries.json"));
        const Json doc = Json::parse(text.constData(), text.constData() + text.size());
        if (!doc.is_object())
            throw std::runtime_error("not an object");
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const QString code = QString::fromStdString(it.key()).trimmed();
            const Json &entry = it.value();
            if (code.isEmpty() || !entry.is_object())
                continue;
            Country c;
            c.code = code.toUpper();
            if (auto n = entry.find("name"); n != entry.end() && n->is_string())
                c.name = QString::fromStdString(n->get<std::string>());
            if (auto d = entry.find("dialCode"); d != entry.end() && d->is_string())
                c.dialCode = QString::fromStdString(d->get<std::string>());
            if (c.name.isEmpty())
                c.name = c.code;
            out.append(c);
        }
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Country list not loaded: %1").arg(QString::fromUtf8(e.what())));
    }
    return out;
}

// Language -> ISO code -> name, from the generated asset; empty when it cannot be read.
using Names = QHash<QString, QHash<QString, QString>>;
Names loadNames()
{
    Names out;
    try {
        const Json doc = parseJson(assets::read(QStringLiteral("assets/countryNames.json")));
        if (!doc.is_object())
            return out;
        for (auto lang = doc.begin(); lang != doc.end(); ++lang) {
            if (!lang.value().is_object())
                continue;
            auto &names = out[QString::fromStdString(lang.key())];
            for (auto it = lang.value().begin(); it != lang.value().end(); ++it) {
                if (it.value().is_string())
                    names.insert(QString::fromStdString(it.key()).toUpper(), QString::fromStdString(it.value().get<std::string>()));
            }
        }
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Country names not loaded: %1").arg(QString::fromUtf8(e.what())));
    }
    return out;
}

const Names &names()
{
    static const Names table = loadNames();
    return table;
}

QImage drawFlag(const QString &path, QSize size, qreal dpr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QSvgRenderer renderer(f.readAll());
    if (!renderer.isValid())
        return {};
    const QSize px = (QSizeF(size) * dpr).toSize();
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QSizeF drawn = renderer.defaultSize();
    drawn.scale(QSizeF(px), Qt::KeepAspectRatio);
    renderer.render(&p, QRectF((px.width() - drawn.width()) / 2, (px.height() - drawn.height()) / 2, drawn.width(),
                               drawn.height()));
    p.end();
    img.setDevicePixelRatio(dpr);
    return img;
}

QString flagPath(const QString &code) { return assets::filePath(QStringLiteral("flags/%1.svg").arg(code.left(2).toLower())); }

} // namespace

// Countries ---------------------------------------------------------------------------------

namespace countries {

const QList<Country> &all()
{
    static const QList<Country> list = loadCountries();
    return list;
}

std::optional<Country> find(const QString &code)
{
    const QString wanted = code.left(2);
    if (wanted.isEmpty())
        return std::nullopt;
    for (const Country &c : all()) {
        if (c.code.compare(wanted, Qt::CaseInsensitive) == 0)
            return c;
    }
    return std::nullopt;
}

QString displayName(const Country &country) { return displayName(country, i18n::current()); }

QString displayName(const Country &country, const QString &language)
{
    if (language == QLatin1String("en"))
        return country.name;
    const QString name = names().value(language).value(country.code);
    return name.isEmpty() ? country.name : name;
}

bool matches(const Country &country, const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    if (country.name.contains(t, Qt::CaseInsensitive) || displayName(country).contains(t, Qt::CaseInsensitive))
        return true;
    if (country.code.startsWith(t, Qt::CaseInsensitive))
        return true;
    const QString digits = stripPlus(t);
    return !digits.isEmpty() && stripPlus(country.dialCode).startsWith(digits);
}

} // namespace countries

// FlagCache ---------------------------------------------------------------------------------

FlagCache::FlagCache()
{
    // At most two threads: on a two-core machine the UI keeps a core of its own.
    m_pool.setMaxThreadCount(qMax(1, qMin(2, QThread::idealThreadCount() - 1)));
}

FlagCache::~FlagCache() { m_pool.waitForDone(); }

FlagCache &FlagCache::instance()
{
    // A child of the application: its drawings end before it goes.
    static FlagCache *cache = [] {
        auto *c = new FlagCache;
        c->setParent(qApp);
        return c;
    }();
    return *cache;
}

QString FlagCache::key(const QString &code, QSize size, qreal dpr)
{
    return QStringLiteral("%1/%2x%3@%4").arg(code.left(2).toLower()).arg(size.width()).arg(size.height()).arg(dpr);
}

QPixmap FlagCache::pixmap(const QString &code, QSize size, qreal dpr)
{
    const QString k = key(code, size, dpr);
    if (auto it = m_done.constFind(k); it != m_done.constEnd())
        return *it;
    if (m_pending.contains(k) || m_missing.contains(k))
        return {};
    const QString path = flagPath(code);
    if (!QFile::exists(path)) {
        m_missing.insert(k);
        return {};
    }
    m_pending.insert(k);
    const QString c = code.left(2).toUpper();
    (void)QtConcurrent::run(&m_pool, [this, k, c, path, size, dpr] {
        QImage img = drawFlag(path, size, dpr);
        QMetaObject::invokeMethod(
            this,
            [this, k, c, img = std::move(img)] {
                m_pending.remove(k);
                if (img.isNull()) {
                    m_missing.insert(k);
                    return;
                }
                m_done.insert(k, QPixmap::fromImage(img));
                emit ready(c);
            },
            Qt::QueuedConnection);
    });
    return {};
}

QPixmap FlagCache::pixmapNow(const QString &code, QSize size, qreal dpr)
{
    const QString k = key(code, size, dpr);
    if (auto it = m_done.constFind(k); it != m_done.constEnd())
        return *it;
    const QImage img = drawFlag(flagPath(code), size, dpr);
    if (img.isNull())
        return {};
    const QPixmap pm = QPixmap::fromImage(img);
    m_done.insert(k, pm);
    return pm;
}

void FlagCache::waitForDrawings()
{
    m_pool.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// CountryListModel --------------------------------------------------------------------------

CountryListModel::CountryListModel(QSize flagSize, QObject *parent) : QAbstractListModel(parent), m_flagSize(flagSize)
{
    setFilter(QString());
    connect(&FlagCache::instance(), &FlagCache::ready, this, [this](const QString &code) {
        for (int row = 0; row < m_rows.size(); ++row) {
            if (countries::all().at(m_rows[row]).code == code) {
                const QModelIndex i = index(row);
                emit dataChanged(i, i, {Qt::DecorationRole});
                return;
            }
        }
    });
}

void CountryListModel::setFilter(const QString &text)
{
    QList<int> rows;
    const QList<Country> &all = countries::all();
    for (int i = 0; i < all.size(); ++i) {
        // Only two-letter codes: the list also knows some longer ones that are no country.
        if (all[i].code.size() < 3 && countries::matches(all[i], text))
            rows.append(i);
    }
    // In the order of the names as they read in the window's language (English too: the
    // country file is in the order of the codes).
    {
        QCollator collator{QLocale()};
        QHash<int, QString> shown;
        for (int i : rows)
            shown.insert(i, countries::displayName(all[i]));
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return collator.compare(shown[a], shown[b]) < 0; });
    }
    m_filter = text;
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString CountryListModel::codeAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? countries::all().at(m_rows[row]).code : QString();
}

int CountryListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant CountryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Country &c = countries::all().at(m_rows[index.row()]);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return countries::displayName(c);
    case Qt::DecorationRole: {
        const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
        QPixmap pm = FlagCache::instance().pixmap(c.code, m_flagSize, dpr);
        if (pm.isNull()) {
            // Keeps the names in line while the flag is drawn.
            pm = QPixmap((QSizeF(m_flagSize) * dpr).toSize());
            pm.setDevicePixelRatio(dpr);
            pm.fill(Qt::transparent);
        }
        return pm;
    }
    case CodeRole:
        return c.code;
    default:
        return {};
    }
}

// CountryPicker -----------------------------------------------------------------------------

CountryPicker::CountryPicker(QWidget *host) : ModalDialog(host)
{
    setCornerRadius(10);
    setBarrierDismissible(true);
    const qreal scale = theme::clampedTextScale(pickerMinTextScale, pickerMaxTextScale);
    const theme::TextStyle &nameStyle = theme::textStyle(theme::TextRole::TitleMedium);
    const QColor accent = theme::color(theme::ColorRole::Accent);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 10, 10, 12);
    column->setSpacing(8);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    auto *icon = new QLabel(content);
    const int iconPx = qRound(24 * scale);
    icon->setPixmap(theme::icon(QStringLiteral("warning"), QColor::fromRgba(deepOrange), theme::IconStyle::Outlined)
                        .pixmap(QSize(iconPx, iconPx), devicePixelRatioF()));
    icon->setFixedSize(iconPx, iconPx);
    titleRow->addWidget(icon);
    auto *title = new QLabel(content);
    setTrText(title, QT_TRANSLATE_NOOP("Screens", " Changing country will reset the channel list!"));
    title->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(title, theme::TextRole::TitleMedium, scale);
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    m_close = new IconButton(QStringLiteral("close"), nameStyle.color, 24, theme::IconStyle::Filled, content);
    setTrToolTip(m_close, QT_TRANSLATE_NOOP("Screens", "Close"));
    titleRow->addWidget(m_close);
    column->addLayout(titleRow);

    m_search = new QLineEdit(content);
    setTrText(m_search, QT_TRANSLATE_NOOP("Screens", "Search..."));
    m_search->setClearButtonEnabled(true);
    m_search->setFont(nameStyle.font(scale));
    m_search->addAction(theme::icon(QStringLiteral("search"), QColor(0x80, 0x80, 0x80)), QLineEdit::LeadingPosition);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #B0BEBE; border-radius: 6px; padding: 5px 4px;"
                                           " background: white; color: #2D3838; }"
                                           "QLineEdit:focus { border: 2px solid %1; padding: 4px 3px; }")
                                .arg(accent.name()));
    m_search->installEventFilter(this);
    column->addWidget(m_search);

    m_listArea = new QStackedWidget(content);
    m_model = new CountryListModel(listFlagSize, this);
    m_list = new QListView(m_listArea);
    m_list->setModel(m_model);
    m_list->setIconSize(listFlagSize);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setFont(nameStyle.font(scale));
    QColor hover = accent;
    hover.setAlphaF(0.12);
    QColor selected = accent;
    selected.setAlphaF(0.25);
    const auto rgba = [](const QColor &c) {
        return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
    };
    m_list->setStyleSheet(
        QStringLiteral("QListView { background: white; color: %1; outline: none; }"
                       "QListView::item { padding: 6px 4px; border-radius: 4px; }"
                       "QListView::item:hover { background: %2; }"
                       "QListView::item:selected { background: %3; color: %1; }"
                       "QScrollBar:vertical { width: 8px; background: transparent; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %4; border-radius: 4px; min-height: 30px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(nameStyle.color.name(QColor::HexArgb), rgba(hover), rgba(selected), accent.name()));
    m_listArea->addWidget(m_list);

    m_none = new QLabel(m_listArea);
    setTrText(m_none, QT_TRANSLATE_NOOP("Screens", "No country found."));
    m_none->setAlignment(Qt::AlignCenter);
    theme::applyTextStyle(m_none, theme::TextRole::TitleMedium, scale);
    m_listArea->addWidget(m_none);
    column->addWidget(m_listArea, 1);

    // The right Shift never reaches the search field or the list.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ShiftRightFixer(content, this));

    connect(m_close, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) { applyFilter(text); });
    connect(m_list, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { choose(i.row()); });
    connect(m_list, &QAbstractItemView::activated, this, [this](const QModelIndex &i) { choose(i.row()); });
}

QSize CountryPicker::maximumDialogSize(const QSize &windowSize) const
{
    const qreal w = touchPlatform ? touchPickerWidthShare : pickerWidthShare;
    const qreal h = touchPlatform ? touchPickerHeightShare : pickerHeightShare;
    return QSize(int(windowSize.width() * w), int(windowSize.height() * h));
}

QSize CountryPicker::sizeHint() const
{
    // As large as the window allows: a long list to scroll.
    const QWidget *w = window();
    if (barrier())
        w = barrier();
    const QSize area = w ? w->size() : WindowMetrics::initialSize;
    return maximumDialogSize(area).expandedTo(QSize(320, 240));
}

bool CountryPicker::showsNoneFound() const { return m_listArea->currentWidget() == m_none; }

QStringList CountryPicker::listedCodes() const
{
    QStringList out;
    for (int row = 0; row < m_model->rowCount(); ++row)
        out.append(m_model->codeAt(row));
    return out;
}

void CountryPicker::choose(int row)
{
    const QString code = m_model->codeAt(row);
    if (code.isEmpty() || isFinished())
        return;
    emit chosen(code);
    accept();
}

void CountryPicker::applyFilter(const QString &text)
{
    m_model->setFilter(text);
    const bool none = m_model->rowCount() == 0;
    m_listArea->setCurrentWidget(none ? static_cast<QWidget *>(m_none) : m_list);
    if (!none)
        m_list->scrollToTop();
}

bool CountryPicker::eventFilter(QObject *watched, QEvent *event)
{
    // From the search field, the arrow keys walk the list and Enter takes the current row.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && m_model->rowCount() > 0) {
            const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
            const int next = key->key() == Qt::Key_Down ? qMin(current + 1, m_model->rowCount() - 1) : qMax(current - 1, 0);
            m_list->setCurrentIndex(m_model->index(next));
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_list->currentIndex().isValid()) {
            choose(m_list->currentIndex().row());
            return true;
        }
    }
    return ModalDialog::eventFilter(watched, event);
}

// CountryButton -----------------------------------------------------------------------------

namespace {
constexpr QSize buttonFlagSize{24, 18};
constexpr int flagGap = 8;
constexpr int fadeWidth = 24;
} // namespace

CountryButton::CountryButton(qreal textScale, QWidget *parent) : InkButton(parent)
{
    setButtonStyle(buttonStyle());
    const theme::TextStyle &s = theme::textStyle(theme::TextRole::TitleMedium);
    setFont(s.font(textScale));
    setFocusPolicy(Qt::StrongFocus);
}

void CountryButton::setCountry(const QString &code)
{
    const QString cut = code.left(2);
    if (const auto c = countries::find(cut)) {
        m_code = c->code;
        m_label = countries::displayName(*c);
    } else {
        // A code the list does not know: shown as it is.
        m_code = cut.toUpper();
        m_label = m_code;
    }
    m_flag = theme::flag(m_code);
    setText(m_label);
    setAccessibleName(m_label);
    updateGeometry();
    update();
}

QSize CountryButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const int flag = m_flag.isNull() ? 0 : buttonFlagSize.width() + flagGap;
    const int w = flag + fm.horizontalAdvance(m_label);
    const int h = qMax(fm.height(), buttonFlagSize.height());
    return QSize(w, h).grownBy(m_style.padding);
}

QSize CountryButton::minimumSizeHint() const
{
    const int flag = m_flag.isNull() ? 0 : buttonFlagSize.width() + flagGap;
    return QSize(m_style.padding.left() + flag + fadeWidth + m_style.padding.right(), sizeHint().height());
}

void CountryButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintInk(p);
    const QRect inner = rect().marginsRemoved(m_style.padding);
    int x = inner.left();
    if (!m_flag.isNull()) {
        const QRect flagRect(x, inner.center().y() - buttonFlagSize.height() / 2 + 1, buttonFlagSize.width(),
                             buttonFlagSize.height());
        m_flag.paint(&p, flagRect);
        x += buttonFlagSize.width() + flagGap;
    }
    const QRect textRect(x, inner.top(), inner.right() - x + 1, inner.height());
    const QFontMetrics fm(font());
    const QColor color = theme::textStyle(theme::TextRole::TitleMedium).color;
    if (fm.horizontalAdvance(m_label) <= textRect.width()) {
        p.setPen(color);
        p.setFont(font());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_label);
        return;
    }
    // Too long: the line fades out at the right edge.
    QImage line(textRect.size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    line.setDevicePixelRatio(devicePixelRatioF());
    line.fill(Qt::transparent);
    {
        QPainter lp(&line);
        lp.setPen(color);
        lp.setFont(font());
        lp.drawText(QRect(QPoint(0, 0), textRect.size()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_label);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(textRect.width() - fadeWidth, 0, textRect.width(), 0);
        fade.setColorAt(0, Qt::black);
        fade.setColorAt(1, Qt::transparent);
        lp.fillRect(QRect(textRect.width() - fadeWidth, 0, fadeWidth, textRect.height()), fade);
    }
    p.drawImage(textRect.topLeft(), line);
}

void CountryButton::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange && !m_code.isEmpty())
        setCountry(m_code);
    InkButton::changeEvent(e);
}

} // namespace kestova
