/*
 * Keeps as many AdjustColumn widgets as asked for and lays them side by side without gaps; a new
 * count, a changed span and a resize all end in place().
 */
#include "screens/adjustment/AdjustRow.h"

#include "screens/adjustment/AdjustColumn.h"

namespace kestova {

AdjustRow::AdjustRow(QWidget *parent) : QWidget(parent) {}

void AdjustRow::setCount(int count)
{
    while (m_columns.size() > count)
        delete m_columns.takeLast();
    while (m_columns.size() < count) {
        auto *c = new AdjustColumn(this);
        m_columns.append(c);
        c->show();
    }
    updateGeometry();
    place();
}

void AdjustRow::setSpan(qreal left, qreal width)
{
    // qFuzzyCompare compares relatively and fails against 0, hence the 1 added to both sides.
    if (qFuzzyCompare(left + 1, m_left + 1) && qFuzzyCompare(width + 1, m_width + 1))
        return;
    m_left = left;
    m_width = width;
    place();
}

QSize AdjustRow::sizeHint() const
{
    const int h = m_columns.isEmpty() ? 0 : m_columns.first()->sizeHint().height();
    return {0, h};
}

void AdjustRow::place()
{
    if (m_columns.isEmpty())
        return;
    const qreal span = m_width > 0 ? m_width : width();
    const qreal left = m_width > 0 ? m_left : 0;
    const qreal step = span / m_columns.size();
    for (int i = 0; i < m_columns.size(); ++i) {
        // Both edges are rounded, not the width, so neighbours meet: span 100 over 3 columns gives
        // edges 0, 33, 67, 100.
        const int x0 = qRound(left + i * step);
        const int x1 = qRound(left + (i + 1) * step);
        m_columns[i]->fitWidth(x1 - x0);
        m_columns[i]->setGeometry(x0, 0, x1 - x0, height());
    }
}

} // namespace kestova
