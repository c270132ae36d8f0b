#include "Tabs/Views/DeviceSelectView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestova {

// Placeholder until the screen is built.
DeviceSelectView::DeviceSelectView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("DeviceSelectView"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

} // namespace kestova
