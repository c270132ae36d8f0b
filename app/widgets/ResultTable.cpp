#include "widgets/ResultTable.h"

#include "gui/Theme.h"
#include "widgets/Buttons.h"
#include "widgets/QuestionDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace kestova {

namespace resultdialog {

qreal textScale() { return theme::clampedTextScale(QuestionDialog::minTextScale, QuestionDialog::maxTextScale); }

QVBoxLayout *column(QWidget *dialog, const QString &title, qreal scale)
{
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(25, 10, 24, 8);
    layout->setSpacing(8);
    auto *heading = new QLabel(dialog);
    theme::setStyledText(heading, title, theme::TextRole::HeadlineMedium, scale);
    layout->addWidget(heading);
    return layout;
}

QLabel *statusLine(QWidget *dialog, qreal scale)
{
    auto *status = new QLabel(dialog);
    status->setWordWrap(true);
    theme::applyTextStyle(status, theme::TextRole::TitleSmall, scale);
    status->setMinimumWidth(560);
    return status;
}

QProgressBar *progressLine(QWidget *dialog)
{
    auto *progress = new QProgressBar(dialog);
    progress->setTextVisible(false);
    progress->setFixedHeight(6);
    progress->setRange(0, 0);
    progress->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 3px; background: #D5E0E0; }"
                                           "QProgressBar::chunk { border-radius: 3px; background: %1; }")
                                .arg(theme::color(theme::ColorRole::Accent).name()));
    return progress;
}

TextButton *actionButton(const QString &text, qreal scale, QWidget *dialog)
{
    auto *button = new TextButton(text, theme::TextRole::HeadlineSmall, plainTextButtonStyle(), scale, dialog);
    button->setTextColor(theme::color(theme::ColorRole::Accent));
    return button;
}

} // namespace resultdialog

ResultTable::ResultTable(const QStringList &headers, qreal textScale, QWidget *parent)
    : QTableWidget(0, int(headers.size()), parent)
{
    setHorizontalHeaderLabels(headers);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const theme::TextStyle &body = theme::textStyle(theme::TextRole::BodyMedium);
    const theme::TextStyle &head = theme::textStyle(theme::TextRole::TitleSmall);
    const QFont cellFont = body.font(textScale);
    setFont(cellFont);
    horizontalHeader()->setFont(head.font(textScale));
    verticalHeader()->setDefaultSectionSize(QFontMetrics(cellFont).height() + 6);
    const QString accent = theme::color(theme::ColorRole::Accent).name();
    setStyleSheet(QStringLiteral("QTableWidget { border: 1px solid #D5E0E0; border-radius: 6px; background: white;"
                                 " alternate-background-color: #F2F5F5; color: %1; }"
                                 "QTableWidget::item { padding: 0 8px; }"
                                 "QHeaderView::section { background: white; color: %2; border: none;"
                                 " border-bottom: 1px solid #D5E0E0; padding: 3px 8px; }"
                                 "QScrollBar:vertical { width: 8px; background: transparent; }"
                                 "QScrollBar::handle:vertical { background: %2; border-radius: 4px; min-height: 24px; }"
                                 "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }")
                      .arg(theme::color(theme::ColorRole::PageBackground).name(), accent));
}

void ResultTable::setRows(const QList<Row> &rows)
{
    setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const Row &row = rows[r];
        for (int c = 0; c < columnCount(); ++c) {
            auto *item = new QTableWidgetItem(row.cells.value(c));
            if (row.mark.isValid() && (row.markedColumn < 0 || row.markedColumn == c)) {
                item->setForeground(row.mark);
                QFont f = font();
                f.setWeight(QFont::Bold);
                item->setFont(f);
            }
            item->setData(Qt::UserRole, row.mark);
            item->setToolTip(item->text());
            setItem(r, c, item);
        }
    }
    updateGeometry();
}

QSize ResultTable::minimumSizeHint() const
{
    QSize size = QTableWidget::minimumSizeHint();
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c)
        width += std::max(horizontalHeader()->sectionSizeHint(c), sizeHintForColumn(c));
    size.setWidth(std::max(size.width(), width));
    return size;
}

QStringList ResultTable::rowTexts(int row) const
{
    QStringList out;
    for (int c = 0; c < columnCount(); ++c)
        out.append(item(row, c) ? item(row, c)->text() : QString());
    return out;
}

QColor ResultTable::rowMark(int row) const
{
    return item(row, 0) ? item(row, 0)->data(Qt::UserRole).value<QColor>() : QColor();
}

void ResultTable::setVisibleRows(int rows)
{
    // Where the window is short the table gives up rows before anything else is squeezed.
    auto height = [this](int n) {
        return horizontalHeader()->sizeHint().height() + n * verticalHeader()->defaultSectionSize() + 2 * frameWidth() + 2;
    };
    setMinimumHeight(height(std::min(rows, 3)));
    setMaximumHeight(height(rows));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

} // namespace kestova
