#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>

class QScrollArea;

namespace kestova {

class ConfigEditor;
struct CoreSession;
class SectionView;

// The row of section cards. Each card gets a share of the width in proportion to its weight;
// a card that would get less than its content needs gets that, and the others share the rest.
class SectionRow : public QWidget {
    Q_OBJECT
public:
    explicit SectionRow(QWidget *parent = nullptr);

    void setSections(const QList<SectionView *> &sections);
    QList<SectionView *> sections() const { return m_sections; }

    // Widths of cards with these weights and least widths in a row of `total` pixels.
    static QList<int> shareWidths(int total, const QList<int> &weights, const QList<int> &leastWidths);
    // The least width of the row: every card at its least width.
    int leastWidth() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    // The cards' least widths changed: the row may have to grow or shrink.
    void leastWidthChanged();

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool event(QEvent *e) override;

private:
    void place();
    QList<SectionView *> m_sections;
};

// The configuration tab: one card per section, side by side in a horizontal scroller, rebuilt
// whenever the sections are read or loaded anew. Every edit goes into the controllers' records
// and marks the configuration as changed; nothing is sent to the unit from here.
class ConfigTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int marginSide = 5;
    static constexpr int marginBottom = 5;
    static constexpr int scrollbarThickness = 8;
    static constexpr int rowInset = 12; // the row is the window width less this, on the desktop

    // With an editor of its own over the session (tests, galleries).
    explicit ConfigTab(const CoreSession &core, QWidget *parent = nullptr);
    explicit ConfigTab(std::shared_ptr<ConfigEditor> editor, QWidget *parent = nullptr);

    QScrollArea *scroller() const { return m_scroller; }
    SectionRow *row() const { return m_row; }
    QList<SectionView *> sectionViews() const;

    // Width of the row for a window of the given width (before it grows to fit its content):
    // the window width less 12 on the desktop, four thirds of it on tablets.
    static int rowWidthFor(int windowWidth);
    // The size of the window the tab is shown in; sizes of cards and tiles follow it.
    QSize windowSize() const;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void rebuild();
    void placeRow();
    void followWindow();

    std::shared_ptr<ConfigEditor> m_editor;
    QScrollArea *m_scroller = nullptr;
    SectionRow *m_row = nullptr;
    QSize m_appliedWindowSize;
};

} // namespace kestova
