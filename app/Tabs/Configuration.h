#pragma once

#include <QWidget>

namespace kestova {


class ConfigTab : public QWidget {
    Q_OBJECT
public:
    explicit ConfigTab(QWidget *parent = nullptr);

};

} // namespace kestova
