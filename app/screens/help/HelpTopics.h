#pragma once

#include <QString>

class QWidget;

namespace kestova {

// The manual's page for what has the focus: the innermost screen or dialog around `focus`
// that the manual has a page on ("levelling" for the level dialog); "index" for the rest.
QString helpPageFor(const QWidget *focus);

} // namespace kestova
