#pragma once

#include <QWidget>

namespace kestova {


class Adjustment : public QWidget {
    Q_OBJECT
public:
    explicit Adjustment(QWidget *parent = nullptr);

};

} // namespace kestova
