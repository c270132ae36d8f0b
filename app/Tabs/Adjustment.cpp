#include "Tabs/Adjustment.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestova {

// Placeholder until the screen is built.
Adjustment::Adjustment(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Adjustment"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

} // namespace kestova
