/*
 * Paints a tile whose colours follow a progress number from 0 to 1. A change of selection takes
 * effect at once in the state, while an animation moves the progress after it and requests a
 * repaint at each step. During a fade the two therefore disagree, and painting uses both.
 */
#pragma once

// A stand-in for the channel tile in grid tests, the benchmark and the demo picture: a
// rounded tile with a label, accent when selected, grey when it cannot be selected, and a
// 200 ms colour fade like the real tile.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWidget>

namespace kestova::test {

class PlaceholderCell : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected)
    Q_PROPERTY(bool selectable READ isSelectable CONSTANT)
public:
    // A tile created as selected starts at full progress, so it shows its final colour without a
    // fade and counts no change.
    PlaceholderCell(QString text, bool selected, bool selectable, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_text(std::move(text))
        , m_selected(selected)
        , m_selectable(selectable)
        , m_progress(selected ? 1.0 : 0.0)
    {
        m_fade.setDuration(200);
        m_fade.setEasingCurve(QEasingCurve::InOutQuad);
        connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_progress = v.toDouble();
            update();
        });
    }

    bool isSelected() const { return m_selected; }
    bool isSelectable() const { return m_selectable; }
    int selectedChanges() const { return m_selectedChanges; }

    void setSelected(bool selected)
    {
        if (selected == m_selected)
            return;
        m_selected = selected;
        ++m_selectedChanges;
        // start() does nothing on a running animation, so a fade under way must be stopped first.
        m_fade.stop();
        // Starting from the progress shown now avoids a jump: deselected at 0.4, the tile fades
        // from 0.4 to 0, still over the full duration.
        m_fade.setStartValue(m_progress);
        m_fade.setEndValue(selected ? 1.0 : 0.0);
        m_fade.start();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        static const QColor accent(0x14, 0x96, 0x96);
        static const QColor disabled(0x8c, 0xaa, 0xaa);
        const auto mix = [](const QColor &a, const QColor &b, double t) {
            return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                    float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                    float(a.blueF() + (b.blueF() - a.blueF()) * t));
        };
        // Only a selected tile that cannot be selected skips the mix and is flat grey.
        const QColor background = m_selectable || !m_selected ? mix(Qt::white, accent, m_progress) : disabled;
        const QColor text = m_selectable ? mix(accent, Qt::white, m_progress) : (m_selected ? Qt::white : disabled);
        const QColor border = m_selectable ? (m_selected ? background : text) : disabled;

        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The right and bottom insets are 2 larger, so the shadow, shifted by 2, still ends 1.5
        // inside the widget.
        const QRectF tile = QRectF(rect()).adjusted(1.5, 1.5, -3.5, -3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(tile.translated(2, 2), 4, 4);
        p.setPen(QPen(border, 1));
        p.setBrush(background);
        p.drawRoundedRect(tile, 4, 4);
        QFont f = font();
        // A widget 50 high has a tile of 45 and gets 16 pixel text; the minimum of 8 keeps the
        // size valid on tiny tiles.
        f.setPixelSize(std::max(8, int(tile.height() * 0.36)));
        f.setBold(true);
        p.setFont(f);
        p.setPen(text);
        p.drawText(tile, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    bool m_selected;
    bool m_selectable;
    double m_progress;
    int m_selectedChanges = 0;
    QVariantAnimation m_fade;
};

} // namespace kestova::test
