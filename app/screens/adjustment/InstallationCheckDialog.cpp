/*
 * Builds the dialog that checks a site's channels and shows how each one grades at the outlets.
 * The constructor lays out the inputs, the table and the scrolling texts, with the results still
 * hidden. runCheck hands the chosen rules and losses to the model as a task, and the report goes
 * to showReport, which refills the table and the texts. A choice in a row's drop-down takes a
 * shorter path: the model grades the measured levels again and showReport shows the outcome. Both
 * paths rely on m_shownRules naming the rule set of the report shown.
 */
#include "screens/adjustment/InstallationCheckDialog.h"

#include "report/InstallationReport.h"
#include "screens/adjustment/InstallationCheckModel.h"
#include "widgets/ResultTable.h"
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "widgets/Buttons.h"
#include "widgets/DropdownSelector.h"
#include "widgets/QuestionDialog.h"
#include "widgets/Snackbar.h"
#include "widgets/countryPicker.h"
#include "core/Wording.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kestova {
namespace {

constexpr int visibleRows = 4; // the notes under the table need the rest of a low window
// Column places counted from 0 in the table's heading list; the cells filled in showReport follow
// the same order, so a column added or moved there means changing these too.
constexpr int signalColumn = 1;
constexpr int gradeColumn = 5;
const QColor warnColor(0xE6, 0x8A, 0x00); // amber

// Bare declarations without a selector: each caller puts them inside its own rule, so the combo
// box can add padding for its arrow.
QString fieldStyle()
{
    return QStringLiteral("border: 1px solid #B0BEBE; border-radius: 6px; padding: 3px 4px; background: white; color: #2D3838;");
}

QDoubleSpinBox *lossBox(double value, qreal scale, QWidget *parent)
{
    // Range and decimals are set before the value, because setValue clamps and rounds to whatever
    // holds at that moment. A stored loss of 75 would show as 60.
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(0, 60);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" dB"));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignRight);
    box->setValue(value);
    box->setFont(theme::textStyle(theme::TextRole::TitleMedium).font(scale));
    box->setStyleSheet(QStringLiteral("QDoubleSpinBox { %1 }").arg(fieldStyle()));
    return box;
}

// The band, the warnings and the notes under the table: as tall as they need where the window
// allows, else they scroll (a site can put many channels in a mobile band).
class DetailsArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Asks for the height the wrapped texts take at the present width. Until the layout has given
    // the viewport more than 100 pixels, its width says nothing useful, so the content's own hint
    // stands in. The content widget and its layout must be set before this is called.
    QSize sizeHint() const override
    {
        const QWidget *content = widget();
        const int width = viewport()->width() > 100 ? viewport()->width() : content->sizeHint().width();
        const int h = content->layout()->hasHeightForWidth() ? content->layout()->heightForWidth(width) : content->sizeHint().height();
        return {content->sizeHint().width(), h + 2 * frameWidth()};
    }
    // Two lines of text are enough to shrink to: in a low window the area gives up height first
    // and scrolls.
    QSize minimumSizeHint() const override { return {100, 2 * fontMetrics().lineSpacing()}; }
};

QLabel *caption(const QString &text, qreal scale, QWidget *parent)
{
    auto *label = new QLabel(parent);
    theme::setStyledText(label, text, theme::TextRole::TitleSmall, scale);
    return label;
}

} // namespace

InstallationCheckDialog::InstallationCheckDialog(std::shared_ptr<InstallationCheckModel> model, QWidget *host)
    : ModalDialog(host), m_model(std::move(model))
{
    setCornerRadius(10);
    setBarrierDismissible(true);
    const qreal scale = resultdialog::textScale();

    QVBoxLayout *layout = resultdialog::column(this, tr("Installation check"), scale);

    // Rule set and losses, with the button that runs the check.
    auto *inputs = new QHBoxLayout;
    inputs->setSpacing(8);
    m_rules = new QComboBox(this);
    m_rules->addItems(m_model->ruleSets());
    // A name that is not in the list leaves the selection as it is, on the first rule set.
    m_rules->setCurrentText(m_model->defaultRuleSet());
    m_rules->setFont(theme::textStyle(theme::TextRole::TitleMedium).font(scale));
    m_rules->setStyleSheet(QStringLiteral("QComboBox { %1 padding-right: 18px; }").arg(fieldStyle()));
    // Read once, as the dialog opens; a unit without remembered losses starts from the defaults of
    // OutletLoss.
    const auto loss = m_model->storedLoss().value_or(OutletLoss{});
    m_best = lossBox(loss.best, scale, this);
    m_worst = lossBox(loss.worst, scale, this);
    m_best->setAccessibleName(tr("Loss to the best outlet"));
    m_worst->setAccessibleName(tr("Loss to the worst outlet"));
    inputs->addWidget(caption(tr("Rules"), scale, this));
    inputs->addWidget(m_rules);
    inputs->addSpacing(8);
    inputs->addWidget(caption(tr("Loss to the best outlet"), scale, this));
    inputs->addWidget(m_best);
    inputs->addWidget(caption(tr("worst"), scale, this));
    inputs->addWidget(m_worst);
    inputs->addStretch(1);
    m_check = resultdialog::actionButton(tr("Check"), scale, this);
    inputs->addWidget(m_check);
    layout->addLayout(inputs);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    theme::applyTextStyle(m_status, theme::TextRole::TitleSmall, scale);
    m_status->setText(tr("Levels at the outlets: the unit's output less the cable network's loss."));
    layout->addWidget(m_status);

    m_table = new ResultTable({tr("Channel"), tr("Signal"), tr("Output"), tr("Best outlet"), tr("Worst outlet"), tr("Grade"),
                               tr("Why")},
                              scale, this);
    m_table->setVisibleRows(visibleRows);
    // A reason is read in full: the last column wraps and its rows grow to fit (an installer
    // with a tablet cannot hover for a tooltip).
    m_table->setWordWrap(true);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Rows of differing heights: a tall one scrolls into view smoothly, not a whole row at a time.
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setMinimumWidth(820);
    // Sized to its drop-downs once there are rows.
    m_table->horizontalHeader()->setSectionResizeMode(signalColumn, QHeaderView::Fixed);
    // There are no rows before a check; showReport brings the table into view.
    m_table->hide();
    layout->addWidget(m_table);

    auto *details = m_details = new DetailsArea(this);
    details->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, so its labels wrap there instead of needing the
    // horizontal bar that is switched off below.
    details->setWidgetResizable(true);
    details->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    details->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The second selector reaches the body widget inside the viewport, which would otherwise paint
    // its own background over the dialog's.
    details->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                                          "QScrollBar:vertical { width: 8px; background: transparent; }"
                                          "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 24px; }"
                                          "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }")
                               .arg(theme::color(theme::ColorRole::Accent).name()));
    auto *detailsBody = new QWidget(details);
    auto *detailsColumn = new QVBoxLayout(detailsBody);
    detailsColumn->setContentsMargins(0, 0, 0, 0);
    // The same spacing as the dialog's column, so the texts look as if they stood in it directly.
    detailsColumn->setSpacing(layout->spacing());
    details->setWidget(detailsBody);
    layout->addWidget(details);

    m_band = new QLabel(detailsBody);
    theme::applyTextStyle(m_band, theme::TextRole::TitleSmall, scale);
    m_band->hide();
    detailsColumn->addWidget(m_band);
    m_warnings = new QLabel(detailsBody);
    m_warnings->setWordWrap(true);
    theme::applyTextStyle(m_warnings, theme::TextRole::TitleSmall, scale);
    // Taken after the text style is applied, so that only the text colour differs from it.
    QPalette warnPal = m_warnings->palette();
    warnPal.setColor(QPalette::WindowText, warnColor);
    m_warnings->setPalette(warnPal);
    m_warnings->hide();
    detailsColumn->addWidget(m_warnings);
    m_notes = new QLabel(detailsBody);
    m_notes->setWordWrap(true);
    theme::applyTextStyle(m_notes, theme::TextRole::TitleSmall, scale);
    m_notes->hide();
    detailsColumn->addWidget(m_notes);
    // Takes up the height left over when the area is taller than its texts, which keeps them at
    // the top.
    detailsColumn->addStretch(1);

    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    m_close = resultdialog::actionButton(tr("Close"), scale, this);
    actions->addWidget(m_close);
    layout->addLayout(actions);

    connect(m_check, &QAbstractButton::clicked, this, &InstallationCheckDialog::runCheck);
    connect(m_close, &QAbstractButton::clicked, this, [this] { accept(); });
    // The worst outlet is never nearer than the best.
    connect(m_best, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        // The two handlers set each other off but stop at once, as equal values change nothing.
        // With 10 and 20, raising the best to 25 moves the worst to 25, whose handler finds 25 >
        // 25 false. This needs both boxes to share one range and one number of decimals.
        if (m_worst->value() < v)
            m_worst->setValue(v);
    });
    // The other direction: with 10 and 20, lowering the worst to 5 pulls the best down to 5.
    connect(m_worst, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (m_best->value() > v)
            m_best->setValue(v);
    });
}

void InstallationCheckDialog::runCheck()
{
    // Keeps a second click from starting another check while one is running; the closing step
    // below enables the button again after success and failure alike.
    m_check->setEnabled(false);
    m_status->setText(tr("Measuring the channels"));
    // Turns null when the dialog is destroyed, so the closing step can tell that there is no
    // button or label left to update.
    QPointer<InstallationCheckDialog> guard(this);
    TaskOptions options;
    // The closing step holds its own reference to the model, which keeps it alive for that long
    // even if the dialog goes first.
    auto model = m_model;
    options.finally = [guard, model] {
        if (!guard)
            return;
        guard->m_check->setEnabled(true);
        // A failure shows its notice; the dialog says the check did not finish.
        if (guard->m_status->text() == tr("Measuring the channels"))
            guard->m_status->setText(tr("The check did not finish."));
    };
    // Read before the task starts: the boxes stay editable during the measurement, and a change
    // made then must not reach this check.
    const QString rules = m_rules->currentText();
    const OutletLoss loss{m_best->value(), m_worst->value()};
    runTask(this, [model, rules, loss] { return model->run(rules, loss); }, std::move(options),
            [this, rules](const InstallationReport &report) {
                // Set before showReport, which loads the rules by this name; the drop-downs it
                // creates grade with it too.
                m_shownRules = rules;
                showReport(report);
            });
}

// Null where the row does not exist or holds no drop-down, since the cast passes a null widget
// through.
DropdownSelector *InstallationCheckDialog::signalBox(int row) const
{
    return qobject_cast<DropdownSelector *>(m_table->cellWidget(row, signalColumn));
}

void InstallationCheckDialog::showReport(const InstallationReport &report)
{
    // The report belongs to the rule set it was graded with, whatever the box shows now.
    if (m_shownRules.isEmpty())
        m_shownRules = m_rules->currentText();
    const RuleSet rules = RuleSet::load(m_shownRules);
    const qreal scale = resultdialog::textScale();
    // The table's rows keep this order, so one index serves both lists when the drop-downs are
    // placed below.
    const QList<InstallationCheckModel::Row> modelRows = InstallationCheckModel::rows(report);
    QList<ResultTable::Row> rows;
    for (const InstallationCheckModel::Row &r : modelRows) {
        ResultTable::Row row;
        // The signal cell stays without text because the drop-down is laid over it.
        row.cells = {r.channel, QString(), r.output, r.atBest, r.atWorst, InstallationCheckModel::gradeText(r.grade), r.why};
        if (r.grade != Grade::Pass) {
            row.mark = r.grade == Grade::Fail ? Snackbar::errorColor : warnColor;
            row.markedColumn = gradeColumn;
        }
        rows.append(row);
    }
    // Comes before the drop-downs: a cell widget can only be set in a row that exists.
    m_table->setRows(rows);
    // Each row's type as a drop-down: a choice grades the measured levels again at once.
    const QFontMetrics headerMetrics(m_table->horizontalHeader()->font());
    // The heading sets the least width: one of 40 pixels starts at 64, and the longest type may
    // widen it further down.
    int signalWidth = headerMetrics.horizontalAdvance(tr("Signal")) + 24;
    for (int i = 0; i < modelRows.size(); ++i) {
        auto *box = new DropdownSelector(rules.signalNames(), modelRows[i].signal, theme::TextRole::TitleSmall, scale);
        box->setAccessibleName(tr("Signal type of %1").arg(modelRows[i].channel));
        // The label and not the channel text, which may be a frequency: the model remembers types
        // by label.
        const QString label = modelRows[i].label;
        connect(box, &DropdownSelector::chosen, this, [this, label](const QString &type) {
            const QString ruleSet = m_shownRules;
            // showReport replaces the drop-downs, including the one whose signal is being handled
            // here. Queueing lets that signal return first, and with the dialog as context the
            // call is dropped if the dialog is destroyed in the meantime.
            QMetaObject::invokeMethod(
                this, [this, ruleSet, label, type] { showReport(m_model->setSignal(ruleSet, label, type)); }, Qt::QueuedConnection);
        });
        m_table->setCellWidget(i, signalColumn, box);
    }
    // Wide enough for the longest type in the drop-downs' own font, with the arrow.
    const QFontMetrics typeMetrics(theme::textStyle(theme::TextRole::TitleSmall).font(scale));
    // Measures the types on offer and not just those chosen, so the column keeps its width when a
    // choice changes.
    for (const QString &type : rules.signalNames())
        signalWidth = std::max(signalWidth, typeMetrics.horizontalAdvance(type) + DropdownSelector::arrowSize + 32);
    m_table->setColumnWidth(signalColumn, signalWidth);
    m_table->show();
    //: %1 is the rule set's title, %2 the overall grade (pass, warn, fail).
    m_status->setText(tr("%1. Result: %2").arg(ruleSetTitle(rules.title), InstallationCheckModel::gradeText(report.overall())));
    m_band->setText(InstallationCheckModel::bandText(report, rules));
    m_band->show();
    // The core names the unit's country by its code ("in DE"): a person reads its name.
    const auto country = countries::find(m_model->unitCountry());
    // Works on a copy, so the report itself keeps the country code.
    QList<Sentence> warnings = report.warnings;
    // Only a text argument that equals the code as a whole is replaced: with DE as the country,
    // "DE" becomes its name, while a longer text containing it stays. An unknown country leaves
    // the warnings as they are.
    for (Sentence &sentence : warnings)
        for (Sentence::Arg &arg : sentence.args)
            if (country && arg.kind == Sentence::Arg::Text && arg.text == country->code)
                arg.text = countries::displayName(*country);
    m_warnings->setText(worded(warnings, Wording::Translated).join(QLatin1Char('\n')));
    // Hides the label again when a report without warnings follows one that had some.
    m_warnings->setVisible(!report.warnings.isEmpty());
    m_notes->setText(InstallationCheckModel::notesText(rules));
    m_notes->show();
    // The area under the table asks for the height of its new texts.
    m_details->updateGeometry();
    // Follows the new texts, the column width and the geometry notice, as each of them changes the
    // room the dialog needs.
    relayout();
    // Sent after a regrade from a drop-down as well, so the chart's marks can follow a changed
    // type.
    emit checked();
}

} // namespace kestova
