#pragma once

#include "models/SupportedDevice.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class QLabel;

namespace kestova {

// A model's picture (an asset, SVG or bitmap) drawn inside a box, keeping its proportions;
// null when the asset is missing or unreadable.
QPixmap devicePicture(const QString &imagePath, QSize box, qreal dpr = 1.0);

// One catalogue entry as a card: the model's picture over the card's left part, then the
// model name, "Features:" and the feature lines. The card takes the accent's tint while the
// pointer is over it; pressing it (at pointer down) says so, and the chooser applies the
// model's default profile.
class DeviceRow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize pictureSize{92, 100};
    static constexpr int minimumHeight = 75;
    static constexpr qreal radius = 8;
    static constexpr qreal hoverTint = 0.60;
    static inline const QString featuresHeading = QStringLiteral("Features:");

    DeviceRow(SupportedDevice supportedDevice, qreal textScale, QWidget *parent = nullptr);

    const SupportedDevice &supportedDevice() const { return m_device; }
    bool isHovered() const { return m_hovered; }
    bool hasPicture() const;
    // The feature lines as shown, in order.
    QStringList featureLines() const;

signals:
    // A press began on the card: its default profile is to be applied.
    void pressed();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void apply();
    QRectF cardRect() const;

    SupportedDevice m_device;
    QLabel *m_picture = nullptr;
    QList<QLabel *> m_features;
    bool m_hovered = false;
};

} // namespace kestova
