/*
 * Builds the main screen inside a zooming drawer and swaps its body between configuration tabs and
 * a device chooser as the send flow's values change. The constructor makes the widgets first and
 * then watches the flow. Each change of configLoaded, readingDevice or sections runs refreshBody,
 * which picks the body, swaps the widgets and then reports a new state through bodyChanged.
 * Reading, sending, tab changes and back requests run as tasks, with their follow-up in callbacks.
 * The editor and adjustment model belong to the page, so tabs can be dropped and rebuilt around
 * them. PageSwitcher lays the tab pages side by side and slides between them.
 */
#include "screens/home/HomePage.h"

#include "widgets/PillTabBar.h"
#include "widgets/ZoomDrawer.h"
#include "screens/adjustment/AdjustModel.h"
#include "screens/adjustment/Adjustment.h"
#include "screens/configuration/ConfigEditor.h"
#include "screens/configuration/ConfigTab.h"
#include "screens/devicechooser/DeviceSelectView.h"
#include "screens/home/SendFlow.h"
#include "screens/sidemenu/MenuView.h"
#include "screens/profiles/ProfileTableView.h"
#include "core/Assets.h"
#include "core/Log.h"
#include "gui/Retranslate.h"
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "gui/Watcher.h"
#include "models/Section.h"
#include "widgets/Buttons.h"
#include "widgets/Card.h"
#include "widgets/QuestionDialog.h"
#include "widgets/countryPicker.h"
#include "widgets/Snackbar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace kestova {

namespace {

constexpr int cardMargin = 4;
constexpr qreal cardRadius = 4;
// The body card while a read is in progress: white at 60 %.
const QColor readingCardColor(255, 255, 255, 153);

// The logo of the title bar, drawn to fit its box.
class LogoBox : public QWidget {
public:
    explicit LogoBox(QWidget *parent) : QWidget(parent), m_svg(assets::filePath(QStringLiteral("assets/orvelLogo.svg")))
    {
        setObjectName(QStringLiteral("logo"));
        setFixedWidth(HomePage::logoBoxWidth);
        if (!m_svg.isValid())
            logLine(QStringLiteral("Logo not loaded: assets/orvelLogo.svg"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // An unreadable logo leaves the box blank, but its fixed width remains, so the tab bar
        // keeps its place.
        if (!m_svg.isValid())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QSizeF s = m_svg.defaultSize();
        // 14 pixels of the height stay free. In a box of 60 by 56 a logo of 120 by 60 must fit 60
        // by 42, so it becomes 60 by 30 and is drawn at x 0, y 13.
        s.scale(QSizeF(width(), height() - 14), Qt::KeepAspectRatio);
        m_svg.render(&p, QRectF((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height()));
    }

private:
    QSvgRenderer m_svg;
};

} // namespace

// HomePage ----------------------------------------------------------------------------------

HomePage::HomePage(const CoreSession &core, QWidget *parent)
    : QWidget(parent), m_core(core), m_flow(std::make_shared<SendFlow>()), m_editor(std::make_shared<ConfigEditor>(core)),
      m_adjustModel(std::make_shared<AdjustModel>(*core.channels, *core.product))
{
    setObjectName(QStringLiteral("homePage"));
    setProperty("textScale", textScale());
    m_drawer = new ZoomDrawer(this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_drawer);

    m_main = new QWidget;
    m_main->setObjectName(QStringLiteral("mainScreen"));
    m_main->setAutoFillBackground(true);
    QPalette pal = m_main->palette();
    pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Background));
    m_main->setPalette(pal);
    auto *column = new QVBoxLayout(m_main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTitleBar());
    m_bodyArea = new QWidget(m_main);
    m_bodyArea->setObjectName(QStringLiteral("body"));
    auto *bodyLayout = new QVBoxLayout(m_bodyArea);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    column->addWidget(m_bodyArea, 1);
    m_drawer->setMainScreen(m_main);

    m_drawer->bind(m_drawerHandle);
    m_menu = new MenuView(m_core, m_drawerHandle);
    m_menu->setObjectName(QStringLiteral("menuView"));
    m_drawer->setMenuScreen(m_menu);

    // The title bar, body area and drawer must exist by now, because these callbacks use them
    // without a check. The first body comes from the direct refreshBody call below.
    m_watcher = watch(this, [this] { refreshBody(); }, m_flow->configLoaded(), m_flow->readingDevice(), m_flow->sections());
    watch(this, [this] { m_offline->setVisible(m_flow->unitLost().value()); }, m_flow->unitLost());
    refreshBody();
    updateActions();
}

// Members such as m_drawerHandle are destroyed after this body but before QWidget deletes the
// child widgets. Left to its parent, the menu would outlive the handle it was given.
HomePage::~HomePage()
{
    // The side menu holds a reference to the drawer's operations: it goes first.
    delete m_menu;
}

qreal HomePage::textScale() { return theme::clampedTextScale(minTextScale, maxTextScale); }

void HomePage::retranslateTitleBar()
{
    //: Tab: choosing channels, levels, equalizer and DC supply.
    m_tabBar->setTabText(0, tr("Configuration"));
    //: Tab: the measured channel levels against their targets.
    m_tabBar->setTabText(1, tr("Adjust"));
    m_read->setToolTip(tr("Read Parameters"));
    m_send->setToolTip(tr("Send Parameters"));
    m_profiles->setToolTip(tr("Profile Manager"));
    //: Opens the side menu with the unit's information.
    m_menuButton->setToolTip(tr("Main Info"));
}

void HomePage::changeEvent(QEvent *e)
{
    // Until buildTitleBar has made the tab bar there is nothing to translate. The "Offline" label
    // is not part of retranslateTitleBar, as its texts are set through setTrText and setTrToolTip.
    if (e->type() == QEvent::LanguageChange && m_tabBar)
        retranslateTitleBar();
    QWidget::changeEvent(e);
}

QWidget *HomePage::buildTitleBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("titleBar"));
    bar->setFixedHeight(titleBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 8, 0);
    row->setSpacing(0);

    row->addWidget(new LogoBox(bar));
    row->addSpacing(logoGap);
    // The order fixes the tab indexes used throughout: 0 is Configuration and 1 is Adjust.
    // buildTabs must add its pages in the same order. The texts start empty and are filled in by
    // retranslateTitleBar.
    m_tabBar = new PillTabBar({{QStringLiteral("build"), QString()}, {QStringLiteral("equalizer"), QString()}},
                              bar);
    m_tabBar->setTextScale(textScale());
    connect(m_tabBar, &PillTabBar::tabChosen, this, &HomePage::chooseTab);
    row->addWidget(m_tabBar, 0, Qt::AlignVCenter);
    row->addStretch(1);

    // Adds each button at the end of the row, so the order of the calls is the order on screen.
    // Without a focus policy, a click leaves the keyboard focus where it was.
    auto action = [&](const QString &name, const QString &icon, theme::IconStyle style, const QString &tip) {
        auto *b = new IconButton(icon, Qt::white, 24, style, bar);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b, 0, Qt::AlignVCenter);
        return b;
    };
    // A unit pulled while nothing ran: the screens show what it last held until one is back.
    m_offline = new QLabel(bar);
    m_offline->setObjectName(QStringLiteral("offlineMark"));
    //: In the title bar once the unit was unplugged.
    setTrText(m_offline, QT_TRANSLATE_NOOP("Screens", "Offline"));
    //: Tooltip of "Offline" in the title bar.
    setTrToolTip(m_offline, QT_TRANSLATE_NOOP("Screens", "The unit is not connected: the screens show what it last held"));
    m_offline->setFont(theme::textStyle(theme::TextRole::TitleMedium).font(textScale()));
    m_offline->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: 6px; padding: 2px 10px; }")
                                 .arg(Snackbar::errorColor.name()));
    m_offline->hide();
    row->addWidget(m_offline, 0, Qt::AlignVCenter);
    row->addSpacing(12);
    m_read = action(QStringLiteral("readButton"), QStringLiteral("download"), theme::IconStyle::Filled, QString());
    m_send = action(QStringLiteral("sendButton"), QStringLiteral("upload"), theme::IconStyle::Filled, QString());
    m_profiles = action(QStringLiteral("profilesButton"), QStringLiteral("folder_open"), theme::IconStyle::Outlined,
                        QString());
    m_menuButton = action(QStringLiteral("menuButton"), QStringLiteral("menu"), theme::IconStyle::Filled, QString());
    // Runs only after the tab bar and all four buttons exist, since it uses each of them without a
    // null check.
    retranslateTitleBar();

    connect(m_read, &QAbstractButton::clicked, this,
            [this] { runTask(this, m_flow->read()); });
    connect(m_send, &QAbstractButton::clicked, this, &HomePage::sendParameters);
    connect(m_profiles, &QAbstractButton::clicked, this, &HomePage::openProfileManager);
    connect(m_menuButton, &QAbstractButton::clicked, this, [this] {
        if (m_drawerHandle.isOpen())
            m_drawerHandle.close();
        else
            m_drawerHandle.open();
    });
    return bar;
}

// Tabs win over a running read: if showsTabs() is true while the unit is still being read, the
// body is Tabs, not Reading. The widgets are swapped before m_body changes and the signal goes
// out, so a listener finds the new body in place.
void HomePage::refreshBody()
{
    const bool tabs = m_flow->showsTabs();
    const bool reading = m_flow->readingDevice().value();
    const Body before = m_body;
    if (tabs)
        showTabs();
    else
        showChooser(reading);
    m_body = tabs ? Body::Tabs : (reading ? Body::Reading : Body::Chooser);
    if (!m_drawer->isClosed())
        m_drawer->refreshSnapshot();
    // m_body starts as Chooser, so a first body that is also the chooser would look like no
    // change. m_bodyBuilt makes that first one count.
    if (!m_bodyBuilt || before != m_body) {
        m_bodyBuilt = true;
        emit bodyChanged(m_body);
    }
}

// Does nothing when the pages exist, so it can be called on every refresh. The new pages stay
// hidden and outside the body layout until showTabs puts them there.
void HomePage::buildTabs()
{
    if (m_pages)
        return;
    m_pages = new PageSwitcher(m_bodyArea);
    m_pages->setObjectName(QStringLiteral("tabPages"));
    m_pages->hide();
    m_configTab = new ConfigTab(m_editor);
    m_configTab->setObjectName(QStringLiteral("configTab"));
    m_adjustment = new Adjustment(m_adjustModel);
    m_adjustment->setObjectName(QStringLiteral("adjustmentTab"));
    m_pages->addPage(m_configTab);
    m_pages->addPage(m_adjustment);
    // Must follow addPage, because an index without a page is ignored. Rebuilt tabs thus open on
    // the tab chosen earlier, without a slide.
    m_pages->setCurrentIndex(m_selectedIndex, false);
}

// Hides the pages at once but deletes them from the event loop, as the call may come from a signal
// of a widget inside them. Clearing the pointers now lets buildTabs make a new set straight away.
void HomePage::dropTabs()
{
    if (!m_pages)
        return;
    m_pages->hide();
    m_pages->deleteLater();
    m_pages = nullptr;
    m_configTab = nullptr;
    m_adjustment = nullptr;
}

void HomePage::showTabs()
{
    if (m_card) {
        m_card->hide();
        m_card->deleteLater();
        m_card = nullptr;
        m_chooser = nullptr;
    }
    buildTabs();
    // isHidden() tells whether the pages themselves were hidden, whatever their parents do.
    // isVisible() would also be false while the window is not yet shown, and the pages would be
    // added again.
    if (!m_pages->isHidden())
        return;
    // The card of the chooser had set margins of 4 on every side; the tabs use the full area.
    m_bodyArea->layout()->setContentsMargins(0, 0, 0, 0);
    m_bodyArea->layout()->addWidget(m_pages);
    m_pages->show();
}

// Starting a read from visible tabs drops them and builds a hidden set. Further refreshes during
// the read keep that set. If the read ends without tabs to show, the next call with reading false
// drops it and makes a chooser.
void HomePage::showChooser(bool reading)
{
    // Tabs that were shown go. While a read runs, new ones are built ahead, hidden, and follow
    // the records as they come in: showing them when the first section is in then costs no
    // frame of its own.
    if (m_pages && (!reading || !m_pages->isHidden()))
        dropTabs();
    // One card serves both the chooser and the reading state; between them only its colour and
    // content change.
    if (!m_card) {
        m_card = new Card(m_bodyArea, cardRadius, theme::color(theme::ColorRole::Card));
        m_card->setObjectName(QStringLiteral("bodyCard"));
        auto *inner = new QVBoxLayout(m_card);
        inner->setContentsMargins(0, 0, 0, 0);
        auto *bodyLayout = static_cast<QVBoxLayout *>(m_bodyArea->layout());
        bodyLayout->addWidget(m_card);
        m_bodyArea->layout()->setContentsMargins(cardMargin, cardMargin, cardMargin, cardMargin);
    }
    m_card->setColor(reading ? readingCardColor : theme::color(theme::ColorRole::Card));
    if (reading) {
        if (m_chooser) {
            m_chooser->hide();
            m_chooser->deleteLater();
            m_chooser = nullptr;
        }
    } else if (!m_chooser) {
        // A new chooser each time it comes back, with its own scroll position.
        m_chooser = new DeviceSelectView(m_core, m_card);
        m_chooser->setObjectName(QStringLiteral("deviceSelectView"));
        m_card->layout()->addWidget(m_chooser);
        m_card->layout()->setAlignment(m_chooser, Qt::AlignCenter);
    }
    if (reading)
        buildTabs();
}

// While a read runs this can be a page built ahead and still hidden; it is null only when no tabs
// exist.
QWidget *HomePage::currentPage() const
{
    return m_pages ? m_pages->page(m_pages->currentIndex()) : nullptr;
}

// Choices made while an earlier one is still being handled are dropped. The tab moves only after
// the adjustment step has finished. Choosing the current tab still runs that step but changes no
// index.
void HomePage::chooseTab(int index)
{
    if (index < 0 || index > 1 || m_tabChanging)
        return;
    m_tabChanging = true;
    runTask(this, m_flow->adjustBeforeTab(index), [this, index] {
        m_tabChanging = false;
        if (index != m_selectedIndex)
            setSelectedIndex(index);
    });
}

// The index is kept even when no pages exist, and buildTabs applies it later. The signal comes
// last, when the tab bar, pages and buttons already agree.
void HomePage::setSelectedIndex(int index)
{
    m_selectedIndex = index;
    m_tabBar->setCurrentIndex(index, true);
    if (m_pages)
        m_pages->setCurrentIndex(index, true);
    updateActions();
    emit selectedIndexChanged(index);
}

void HomePage::updateActions()
{
    m_profiles->setEnabled(m_selectedIndex == 0);
}

// The tab index is taken when the send is requested, so changing tabs while the question is open
// does not alter what send() is given. A refusal ends here with nothing sent.
void HomePage::sendParameters()
{
    // The question about what will change comes first, without the overlay; the overlay comes
    // before the first exchange.
    runTask(this, m_flow->confirm(), [this, index = m_selectedIndex](bool confirmed) {
        if (confirmed)
            runTask(this, [flow = *m_flow, index] { return flow.send(index); }, {.overlay = true});
    });
}

void HomePage::openProfileManager()
{
    // The disabled button does not cover direct calls, so the tab is checked again.
    // m_profileManager turns null by itself when the dialog is deleted, which allows the next
    // opening.
    if (m_selectedIndex != 0 || m_profileManager)
        return;
    // The listing starts first and the table fills row by row while it runs.
    m_profileManager = ProfileManagerDialog::openWithListing(m_core, this);
}

// With a unit selected, or with no configuration loaded, the exit question is asked. Only a loaded
// configuration without a unit goes back to the chooser.
QCoro::Task<bool> HomePage::onWillPop()
{
    const bool unit = m_flow->unitSelected();
    const bool loaded = m_flow->configLoaded().value();
    if (unit || !loaded) {
        // The coroutine is suspended while the question is open, so a second back request can
        // arrive here and must not open another.
        if (m_exitQuestion)
            co_return false; // already asking
        QPointer<HomePage> self(this);
        auto *question = QuestionDialog::create(Question::Exit, {}, this);
        question->setObjectName(QStringLiteral("exitQuestion"));
        // The question is accepted before exitConfirmed goes out, since a receiver may close the
        // window. The guarded pointer covers a page that is already gone.
        question->setOnConfirm([self, question] {
            question->accept();
            if (self)
                emit self->exitConfirmed();
        });
        m_exitQuestion = question;
        question->open();
        const int result = co_await question->closed();
        // The confirm callback has already acted on a "Yes". Nothing after the wait touches the
        // page, which may have been destroyed meanwhile.
        Q_UNUSED(result);
    } else {
        // A configuration without a unit (from a profile): back to the device chooser.
        m_flow->leaveConfiguration();
    }
    co_return false;
}

void HomePage::handleBack()
{
    if (m_drawer->isOpen())
        m_drawerHandle.close();
    else
        runTask(this, onWillPop());
}

void HomePage::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Back) {
        e->accept();
        handleBack();
        return;
    }
    QWidget::keyPressEvent(e);
}

// PageSwitcher ------------------------------------------------------------------------------

PageSwitcher::PageSwitcher(QWidget *parent) : QWidget(parent)
{
    // m_position is the page index in view as a fraction, and m_current is the page it is heading
    // for. When a slide runs to its end, the position is set to exactly m_current and the pages
    // are placed once more with the animation stopped.
    m_slide.setDuration(HomePage::pageSlideMs);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_position = v.toReal();
        place();
    });
    connect(&m_slide, &QVariantAnimation::finished, this, [this] {
        m_position = m_current;
        place();
    });
}

void PageSwitcher::addPage(QWidget *page)
{
    // setParent gives the switcher ownership and also hides the page; place() then shows it if it
    // is in view.
    page->setParent(this);
    m_pages.append(page);
    place();
}

void PageSwitcher::setCurrentIndex(int index, bool animated)
{
    if (index < 0 || index >= count())
        return;
    m_current = index;
    // Stopping midway does not emit finished, so m_position stays where the slide had got to.
    // Going back to page 0 at position 0.4 slides from 0.4 to 0 without a jump. An invisible
    // switcher takes the new position at once.
    m_slide.stop();
    if (animated && m_position != index && isVisible()) {
        m_slide.setStartValue(m_position);
        m_slide.setEndValue(qreal(index));
        m_slide.start();
    } else {
        m_position = index;
    }
    place();
}

// With a width of 800 and position 0.25, page 0 lies at -200 and page 1 at 600, both visible. At
// position 1, page 0 is a full page away and is hidden.
void PageSwitcher::place()
{
    const int w = width();
    for (int i = 0; i < count(); ++i) {
        QWidget *p = m_pages.at(i);
        const qreal offset = (i - m_position) * w;
        p->setGeometry(int(std::lround(offset)), 0, w, height());
        // Pages out of sight are hidden: they take no input and cost no painting.
        p->setVisible(std::abs(i - m_position) < 1.0);
    }
    // page() gives null for an index without a page, so an empty switcher passes through here
    // unharmed.
    if (QWidget *current = page(m_current); current && !isMoving())
        current->setVisible(true);
}

// The pages are in no layout, so their size and offsets must be worked out again for each new
// width, even during a slide.
void PageSwitcher::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    place();
}

} // namespace kestova
