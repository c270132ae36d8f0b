#include "Tabs/Configuration.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestova {

// Placeholder until the screen is built.
ConfigTab::ConfigTab(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("ConfigTab"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

} // namespace kestova
