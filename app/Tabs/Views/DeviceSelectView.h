#pragma once

#include <QWidget>

namespace kestova {


class DeviceSelectView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceSelectView(QWidget *parent = nullptr);

};

} // namespace kestova
