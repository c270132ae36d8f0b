#pragma once

#include "screens/devicechooser/DeviceChooserModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QScrollArea;
class QScrollBar;
class QVBoxLayout;

namespace kestova {

class Card;
class DeviceRow;
class Watcher;

// The device chooser: one card per supported model under a pinned "Select Device" header.
// Pressing a card applies that model's default profile, so a configuration can be prepared
// with no unit attached.
class DeviceSelectView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceSelectView(const CoreSession &core, QWidget *parent = nullptr);

    static constexpr qreal widthShare = 0.70;  // of the window, at most
    static constexpr qreal heightShare = 0.70; // of the window, at most
    static constexpr int headerHeight = 45;
    static constexpr qreal radius = 15;
    static inline const QString title = QStringLiteral("Select Device");

    QList<DeviceRow *> rows() const { return m_rows; }
    QWidget *header() const { return m_header; }
    QScrollBar *scrollController() const;
    Card *card() const { return m_card; }

    QSize sizeHint() const override;
    // Rebuilds the rows at once instead of on the event loop.
    void refreshNow();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void rebuild();
    void placeCard();
    QSize largestCard() const;

    DeviceChooserModel m_model;
    Card *m_card = nullptr;
    QWidget *m_header = nullptr;
    QScrollArea *m_scroller = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QList<DeviceRow *> m_rows;
    Watcher *m_watcher = nullptr;
};

} // namespace kestova
