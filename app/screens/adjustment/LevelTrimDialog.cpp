/*
 * Shows one run of the level trim in a dialog, from its first measurement to the table of results.
 * start() builds the dialog, points the model's onProgress at it, opens it and launches the run as
 * a task. While the run lasts, showProgress() moves the status line and the bar; the end arrives
 * through showResult(), or through showStopped() when no result came. m_running separates the two
 * phases: it decides what back does and whether the ending still has to be shown.
 */
#include "screens/adjustment/LevelTrimDialog.h"

#include "screens/adjustment/LevelTrimModel.h"
#include "widgets/ResultTable.h"
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "widgets/Buttons.h"
#include "widgets/QuestionDialog.h"
#include "widgets/Snackbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kestova {
namespace {

constexpr int visibleRows = 7;

} // namespace

LevelTrimDialog::LevelTrimDialog(std::shared_ptr<LevelTrimModel> model, QWidget *host)
    : ModalDialog(host), m_model(std::move(model))
{
    setCornerRadius(10);
    const qreal scale = resultdialog::textScale();

    QVBoxLayout *layout = resultdialog::column(this, tr("Level channels"), scale);
    m_status = resultdialog::statusLine(this, scale);
    layout->addWidget(m_status);
    m_progress = resultdialog::progressLine(this);
    layout->addWidget(m_progress);

    m_table = new ResultTable({tr("Channel"), tr("Measured before"), tr("Trim before"), tr("Trim after"),
                               tr("Measured after")},
                              scale, this);
    m_table->setVisibleRows(visibleRows);
    m_table->hide();
    layout->addWidget(m_table);

    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    theme::applyTextStyle(m_note, theme::TextRole::TitleSmall, scale);
    // The palette is read back after the text style is applied, so only the text colour is
    // replaced and the rest of the palette stays as it was.
    QPalette notePal = m_note->palette();
    notePal.setColor(QPalette::WindowText, Snackbar::errorColor);
    m_note->setPalette(notePal);
    m_note->hide();
    layout->addWidget(m_note);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    m_cancel = resultdialog::actionButton(tr("Cancel"), scale, this);
    m_close = resultdialog::actionButton(tr("Close"), scale, this);
    m_close->hide();
    actions->addWidget(m_cancel);
    actions->addWidget(m_close);
    layout->addLayout(actions);

    connect(m_cancel, &QAbstractButton::clicked, this, &LevelTrimDialog::cancelRun);
    connect(m_close, &QAbstractButton::clicked, this, [this] { accept(); });
    // With no step to show yet, this only sets the opening status text and leaves the bar's range
    // alone.
    showProgress(nullptr);
}

LevelTrimDialog *LevelTrimDialog::start(std::shared_ptr<LevelTrimModel> model, QWidget *host, std::function<void()> done)
{
    auto *dialog = new LevelTrimDialog(model, host);
    // The run can outlast the dialog. A QPointer turns null when the dialog is deleted, so the
    // callbacks below test it before each use.
    QPointer<LevelTrimDialog> guard(dialog);
    model->onProgress = [guard](const jobs::Progress &p) {
        if (guard)
            guard->showProgress(&p);
    };
    dialog->open();
    TaskOptions options;
    // The model lives until its run ends, whatever becomes of the dialog.
    options.finally = [model, guard, done = std::move(done)] {
        model->onProgress = {};
        // m_running still set means showResult() has not run, so the dialog would otherwise keep
        // showing progress for a run that is over.
        if (guard && guard->m_running)
            guard->showStopped();
        // Outside the guard's test: the caller hears of the end even when the dialog is gone.
        if (done)
            done();
    };
    runTask(dialog, [model] { return model->run(); }, std::move(options),
            [guard](const TrimResult &r) {
                if (guard)
                    guard->showResult(r);
            });
    return dialog;
}

void LevelTrimDialog::showProgress(const jobs::Progress *p)
{
    m_status->setText(LevelTrimModel::progressText(p));
    // A total of 0 is skipped because QProgressBar takes the range 0 to 0 as a busy indicator.
    // With total 4 and done 1 the bar stands at a quarter.
    if (p && p->total > 0) {
        m_progress->setRange(0, p->total);
        m_progress->setValue(p->done);
    }
}

void LevelTrimDialog::showResult(const TrimResult &result)
{
    // Cleared first: from here back closes the dialog, and the task's ending no longer replaces
    // the result with the stopped text.
    m_running = false;
    m_status->setText(LevelTrimModel::summary(result, m_model->tolerance()));
    m_progress->hide();
    QList<ResultTable::Row> rows;
    bool anyAtLimit = false;
    for (const LevelTrimModel::Row &r : LevelTrimModel::rows(result)) {
        ResultTable::Row row;
        row.cells = {r.channel, r.measuredBefore, r.trimBefore, r.trimAfter, r.measuredAfter};
        if (r.atLimit) {
            row.mark = Snackbar::errorColor;
            anyAtLimit = true;
        }
        rows.append(row);
    }
    m_table->setRows(rows);
    // A result without rows leaves just the status line, not an empty table.
    m_table->setVisible(!rows.isEmpty());
    if (anyAtLimit) {
        m_note->setText(tr("Channels in red cannot reach their aim: their trim stands at its limit."));
        m_note->show();
    }
    m_cancel->hide();
    m_close->show();
    relayout();
}

void LevelTrimDialog::showStopped()
{
    m_running = false;
    m_status->setText(tr("Levelling stopped."));
    m_progress->hide();
    m_cancel->hide();
    m_close->show();
    relayout();
}

void LevelTrimDialog::backRequested()
{
    // During a run back only asks for the cancel; the dialog stays open to show how the run ended.
    if (m_running)
        cancelRun();
    else
        accept();
}

void LevelTrimDialog::cancelRun()
{
    m_model->cancel();
    m_cancel->setEnabled(false);
    m_status->setText(tr("Cancelling: the writes under way are finished first"));
}

} // namespace kestova
