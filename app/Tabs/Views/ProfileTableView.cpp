#include "Tabs/Views/ProfileTableView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestova {

// Placeholder until the screen is built.
ProfileTableView::ProfileTableView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("ProfileTableView"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

} // namespace kestova

namespace kestova {
void ProfileTableView::askToClose() { emit closeRequested(); }
} // namespace kestova
