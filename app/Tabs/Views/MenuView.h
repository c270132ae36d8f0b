#pragma once

#include <QWidget>

namespace kestova {

struct DrawerController;
class MenuView : public QWidget {
    Q_OBJECT
public:
    explicit MenuView(DrawerController &drawer, QWidget *parent = nullptr);

private:
    DrawerController &m_drawer;
};

} // namespace kestova
