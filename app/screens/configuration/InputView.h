#pragma once

#include "widgets/Card.h"
#include "screens/configuration/ChannelSelection.h"

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAbstractButton;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace kestova {

class ConfigEditor;
class Input;
class RadioButtonGroup;
class Watcher;

// The tiles of an input's channels, five to a row, painted in one go.
class ChannelTiles : public QWidget {
    Q_OBJECT
public:
    static constexpr int columns = 5;
    static constexpr qreal tileMargin = 1.2;
    static constexpr qreal tileRadius = 4;

    explicit ChannelTiles(QWidget *parent = nullptr);

    void setLabels(const QStringList &labels);
    QStringList labels() const { return m_labels; }
    // The tiles that carry the mobile-band corner mark.
    void setMarked(const QList<bool> &marked);
    QList<bool> marked() const { return m_marked; }
    // Lays the tiles out for a width; the height follows from the rows.
    void setTileWidth(int width);
    int tileSize() const;
    QRect tileRect(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QStringList m_labels;
    QList<bool> m_marked;
    int m_width = 0;
};

// The card with an input's channel tiles; a click (or Enter) on it asks for the channel dialog.
class ChannelCard : public Card {
    Q_OBJECT
public:
    static constexpr int innerMargin = 2;
    static constexpr int shadowRoom = 4;

    explicit ChannelCard(QWidget *parent = nullptr);

    ChannelTiles *tiles() const { return m_tiles; }
    QScrollArea *scroller() const { return m_scroller; }
    // The card's painted size (the widget keeps room for its shadow around it).
    void setCardSize(const QSize &size);
    QSize cardSize() const { return m_cardSize; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void layoutTiles();

    QScrollArea *m_scroller = nullptr;
    ChannelTiles *m_tiles = nullptr;
    QSize m_cardSize;
    bool m_pressed = false;
};

// One input's column in a section card: its title, its DC supply choice (or a placeholder of
// the same height, so the channel areas of a section line up), and, for an input that carries
// channels, the "Channels" heading and the card of its channel tiles, which opens the channel
// dialog. Edits go into the input record and mark the configuration as changed.
class InputView : public QWidget {
    Q_OBJECT
public:
    static constexpr int titleSpaceDesktop = 16;
    static constexpr int titleSpaceTablet = 8;
    static constexpr int headingSpace = 4;
    static constexpr int dcSpaceBelow = 2;
    static constexpr int dcIconSize = 28;
    static constexpr int placeholderWidth = 20;

    InputView(std::shared_ptr<Input> input, std::shared_ptr<ConfigEditor> editor, QWidget *parent = nullptr);

    const std::shared_ptr<Input> &input() const { return m_input; }

    // The channel card's size in a window of the given size: 0.21 of its width (0.3 on
    // tablets) within 80 to 225, and 0.385 of its height (tablets: 0.31 above 400, else 0.26),
    // at least 80.
    static QSize channelCardSize(const QSize &windowSize);
    // Height of the DC control and of its placeholder at a text scale.
    static int dcControlHeight(qreal textScale);
    // The configuration tab's text scale: the home page's, like every other screen's.
    static constexpr qreal minTextScale = 1.2;
    static constexpr qreal maxTextScale = 1.35;
    static qreal textScale();
    void setWindowSize(const QSize &windowSize);

    QLabel *titleLabel() const { return m_title; }
    RadioButtonGroup *dcGroup() const { return m_dcGroup; }
    QWidget *dcControl() const { return m_dcControl; }
    bool hasDcPlaceholder() const { return m_dcPlaceholder; }
    QLabel *channelsHeading() const { return m_heading; }
    ChannelCard *channelCard() const { return m_card; }
    // Labels of the tiles shown, in order.
    QStringList tileLabels() const;

    // What a click on the channel card does; returns the dialog it opened.
    ChannelSelectionDialog *openChannelSelection();
    // "Find channels": the channel dialog, with the scan of the input's section started in it.
    ChannelSelectionDialog *findChannels();
    QAbstractButton *findButton() const;
    ChannelSelectionDialog *channelDialog() const { return m_dialog; }

private:
    void refreshChannels();
    void refreshDc();

    std::shared_ptr<Input> m_input;
    std::shared_ptr<ConfigEditor> m_editor;
    qreal m_textScale = 1.0;
    QLabel *m_title = nullptr;
    QWidget *m_dcControl = nullptr;
    bool m_dcPlaceholder = false;
    RadioButtonGroup *m_dcGroup = nullptr;
    QLabel *m_heading = nullptr;
    QAbstractButton *m_find = nullptr;
    ChannelCard *m_card = nullptr;
    QPointer<ChannelSelectionDialog> m_dialog;
};

} // namespace kestova
