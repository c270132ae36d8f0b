#pragma once

#include <QFont>
#include <QProperty>
#include <QWidget>
#include <memory>

class QLabel;

namespace kestova {

class AdjustModel;
class Channel;
class IconButton;

// One channel's column: up, the adjustment, down.
class AdjustColumn : public QWidget {
public:
    explicit AdjustColumn(QWidget *parent);

    // The channel shown; a press of up or down trims it through the model.
    void bind(std::shared_ptr<Channel> channel, std::shared_ptr<AdjustModel> model);
    // Arrows narrower than their icon, and a smaller value, where the columns are crowded.
    void fitWidth(int width);

    IconButton *up() const { return m_up; }
    IconButton *down() const { return m_down; }
    QLabel *value() const { return m_value; }

private:
    IconButton *makeArrow(const QString &icon, const QColor &color);
    void step(bool up);
    void showValue();

    IconButton *m_up;
    IconButton *m_down;
    QLabel *m_value;
    QFont m_baseFont;
    std::shared_ptr<Channel> m_channel;
    std::shared_ptr<AdjustModel> m_model;
    QPropertyNotifier m_notifier;
};

} // namespace kestova
