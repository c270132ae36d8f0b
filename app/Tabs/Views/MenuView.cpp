#include "Tabs/Views/MenuView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestova {

// Placeholder until the screen is built.
MenuView::MenuView(DrawerController &drawer, QWidget *parent)
    : QWidget(parent), m_drawer(drawer)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("MenuView"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

} // namespace kestova
