#pragma once

#include "screens/adjustment/Adjustment.h"
#include "screens/configuration/ConfigTab.h"
#include "screens/devicechooser/DeviceSelectView.h"
#include "widgets/DrawerHandle.h"
#include "widgets/Card.h"
#include "widgets/QuestionDialog.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <memory>

class QLabel;

namespace kestova {

class AdjustModel;
class ConfigEditor;
struct CoreSession;
class IconButton;
class MenuView;
class PageSwitcher;
class PillTabBar;
class SendFlow;
class Watcher;
class ZoomDrawer;

// The one page of the window: a title bar with the logo, the tab bar and four actions; a body
// with either the two configuration tabs or the device chooser; the side menu in a zooming
// drawer; and the exit question. It finds SectionsController and ProductController in the
// registry when it is built.
class HomePage : public QWidget {
    Q_OBJECT
public:
    // The window's text scale factor is held within these on the desktop (1.15 on tablets).
    static constexpr qreal minTextScale = 1.2;
    static constexpr qreal maxTextScale = 1.35;
    static constexpr int titleBarHeight = 56;
    static constexpr int logoBoxWidth = 60;
    static constexpr int logoGap = 15;
    static constexpr int pageSlideMs = 300;

    enum class Body { Chooser, Reading, Tabs };

    // `core` outlives the page: the composition root's session.
    explicit HomePage(const CoreSession &core, QWidget *parent = nullptr);
    ~HomePage() override;

    static qreal textScale();

    int selectedIndex() const { return m_selectedIndex; }
    Body body() const { return m_body; }

    // Answers the platform's back request: the exit question, or back to the device chooser
    // when a configuration is shown without a unit. Always false: the page never closes itself.
    QCoro::Task<bool> onWillPop();
    // The back action (Escape, the Back key): closes an open drawer, else the back request.
    void handleBack();
    // The tab bar's choice: the adjustment step first for "Adjust", then the tab.
    void chooseTab(int index);
    // "Send Parameters".
    void sendParameters();
    // "Profile Manager": the profile list is refreshed and the manager opens over the page.
    void openProfileManager();

    DrawerHandle &drawerHandle() { return m_drawerHandle; }
    ZoomDrawer *drawer() const { return m_drawer; }
    PillTabBar *tabBar() const { return m_tabBar; }
    IconButton *readButton() const { return m_read; }
    IconButton *sendButton() const { return m_send; }
    IconButton *profilesButton() const { return m_profiles; }
    IconButton *menuButton() const { return m_menuButton; }
    // "Offline" in the title bar while the unit is gone.
    QLabel *offlineMark() const { return m_offline; }
    Card *bodyCard() const { return m_card; }
    DeviceSelectView *deviceSelectView() const { return m_chooser; }
    ConfigTab *configTab() const { return m_configTab; }
    Adjustment *adjustmentTab() const { return m_adjustment; }
    MenuView *menuView() const { return m_menu; }
    QuestionDialog *exitQuestion() const { return m_exitQuestion; }
    ModalDialog *profileManager() const { return m_profileManager; }
    // The tab page shown now (none while the chooser shows).
    QWidget *currentPage() const;

signals:
    // "Yes" to the exit question: the window closes.
    void exitConfirmed();
    void selectedIndexChanged(int index);
    void bodyChanged(HomePage::Body body);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    QWidget *buildTitleBar();
    void retranslateTitleBar();
    void refreshBody();
    void buildTabs();
    void dropTabs();
    void showTabs();
    void showChooser(bool reading);
    void setSelectedIndex(int index);
    void updateActions();

    const CoreSession &m_core;
    std::shared_ptr<SendFlow> m_flow;
    std::shared_ptr<ConfigEditor> m_editor;
    std::shared_ptr<AdjustModel> m_adjustModel;
    int m_selectedIndex = 0;
    bool m_tabChanging = false;
    Body m_body = Body::Chooser;
    bool m_bodyBuilt = false;
    DrawerHandle m_drawerHandle;

    ZoomDrawer *m_drawer = nullptr;
    QWidget *m_main = nullptr;
    QWidget *m_bodyArea = nullptr;
    PillTabBar *m_tabBar = nullptr;
    IconButton *m_read = nullptr;
    IconButton *m_send = nullptr;
    IconButton *m_profiles = nullptr;
    IconButton *m_menuButton = nullptr;
    QLabel *m_offline = nullptr;
    MenuView *m_menu = nullptr;

    // Body: tabs or chooser.
    PageSwitcher *m_pages = nullptr;
    QPointer<ConfigTab> m_configTab;
    QPointer<Adjustment> m_adjustment;
    QPointer<Card> m_card;
    QPointer<DeviceSelectView> m_chooser;

    QPointer<QuestionDialog> m_exitQuestion;
    QPointer<ModalDialog> m_profileManager;
    Watcher *m_watcher = nullptr;
};

// The tab pages side by side; the current one slides into view.
class PageSwitcher : public QWidget {
    Q_OBJECT
public:
    explicit PageSwitcher(QWidget *parent = nullptr);
    void addPage(QWidget *page);
    int count() const { return int(m_pages.size()); }
    QWidget *page(int index) const { return m_pages.value(index); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index, bool animated);
    bool isMoving() const { return m_slide.state() == QAbstractAnimation::Running; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void place();

    QList<QWidget *> m_pages;
    int m_current = 0;
    qreal m_position = 0;
    QVariantAnimation m_slide;
};

} // namespace kestova
