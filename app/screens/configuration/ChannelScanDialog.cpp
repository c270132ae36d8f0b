/*
 * Shows a scan of one input's section and offers the channels it found as a selection. start()
 * wires the model's progress to the dialog, opens it and launches the scan as a task. The scan
 * ends in showResult(), which fills the table and works out m_found, or in showStopped() when no
 * result came. The selection leaves the dialog only through the Use button, which hands m_found to
 * the caller's callback. m_running tells a scan under way from a finished one.
 */
#include "screens/configuration/ChannelScanDialog.h"

#include "widgets/ResultTable.h"
#include "screens/configuration/ChannelScanModel.h"
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "models/Input.h"
#include "widgets/Buttons.h"
#include "widgets/QuestionDialog.h"
#include "widgets/Snackbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace kestova {
namespace {

constexpr int visibleRows = 7;

} // namespace

ChannelScanDialog::ChannelScanDialog(std::shared_ptr<ChannelScanModel> model, std::shared_ptr<Input> input,
                                     std::set<int> unselectable, int room, QWidget *host)
    : ModalDialog(host), m_model(std::move(model)), m_input(std::move(input)), m_unselectable(std::move(unselectable)),
      m_room(room)
{
    setCornerRadius(10);
    const qreal scale = resultdialog::textScale();

    // Reads m_input because the parameter of the same purpose was moved from in the initialiser
    // list and is null by now.
    QVBoxLayout *layout = resultdialog::column(this, tr("Find channels: %1").arg(m_input->title), scale);
    m_status = resultdialog::statusLine(this, scale);
    layout->addWidget(m_status);
    m_progress = resultdialog::progressLine(this);
    layout->addWidget(m_progress);

    m_table = new ResultTable({tr("Channel"), tr("MHz"), tr("Level"), tr("On air"), tr("Mobile band")}, scale, this);
    m_table->setVisibleRows(visibleRows);
    m_table->hide();
    layout->addWidget(m_table);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(16);
    actions->addStretch(1);
    m_cancel = resultdialog::actionButton(tr("Cancel"), scale, this);
    m_close = resultdialog::actionButton(tr("Close"), scale, this);
    m_use = resultdialog::actionButton(tr("Use found channels"), scale, this);
    // All three sit in the row from the start. Hidden buttons take no room in the layout, so the
    // later change from Cancel to Close and Use needs only visibility.
    for (TextButton *b : {m_cancel, m_close, m_use})
        actions->addWidget(b);
    m_close->hide();
    m_use->hide();
    layout->addLayout(actions);

    // Only asks the model to stop. The dialog stays open until the scan has ended and its result
    // is shown.
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        m_model->cancel();
        m_cancel->setEnabled(false);
        m_status->setText(tr("Cancelling: the unit's own channels are written back first"));
    });
    connect(m_close, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(m_use, &QAbstractButton::clicked, this, [this] {
        // The callback gets a reference to the dialog's own set, so it runs before accept() closes
        // the dialog.
        if (m_onUse)
            m_onUse(m_found);
        accept();
    });
    showProgress(nullptr);
}

ChannelScanDialog *ChannelScanDialog::start(std::shared_ptr<Input> input, std::set<int> unselectable, int room,
                                            QWidget *host, OnUse onUse, std::shared_ptr<ChannelScanModel> model)
{
    // A caller may pass its own model; otherwise one is made for the registered session.
    if (!model)
        model = std::make_shared<ChannelScanModel>(SiteSession::registered());
    auto *dialog = new ChannelScanDialog(model, input, std::move(unselectable), room, host);
    // Set before the scan starts, so it is in place by the time the Use button can appear.
    dialog->m_onUse = std::move(onUse);
    // Turns null when the dialog is deleted, which lets the scan go on and report to nobody.
    QPointer<ChannelScanDialog> guard(dialog);
    model->onProgress = [guard](const jobs::Progress &p) {
        if (guard)
            guard->showProgress(&p);
    };
    dialog->open();
    TaskOptions options;
    // The model lives until the scan (and its write-back) ends, whatever becomes of the dialog.
    options.finally = [model, guard] {
        model->onProgress = {};
        // True when the task ended without showResult() having run.
        if (guard && guard->m_running)
            guard->showStopped();
    };
    // The closure shares ownership of the input, so the scan does not depend on the dialog to keep
    // it.
    runTask(dialog, [model, input] { return model->run(input); }, std::move(options),
            [guard](const ScanResult &r) {
                if (guard)
                    guard->showResult(r);
            });
    return dialog;
}

void ChannelScanDialog::showProgress(const jobs::Progress *p)
{
    m_status->setText(ChannelScanModel::progressText(p));
    // Without a total the bar keeps its range, since 0 to 0 would turn a QProgressBar into a busy
    // indicator.
    if (p && p->total > 0) {
        m_progress->setRange(0, p->total);
        m_progress->setValue(p->done);
    }
}

void ChannelScanDialog::showResult(const ScanResult &result)
{
    m_running = false;
    m_status->setText(ChannelScanModel::summary(result, *m_input));
    m_progress->hide();
    QList<ResultTable::Row> rows;
    for (const ChannelScanModel::Row &r : ChannelScanModel::rows(result, *m_input)) {
        ResultTable::Row row;
        row.cells = {r.channel, r.mhz, r.level, r.onAir ? tr("on air") : tr("-"), r.mobileBand};
        // The colour doubles as the on-air flag: the partition below tests only whether a mark is
        // valid. Rows off, on, off, on come out as 2, 4, 1, 3.
        if (r.onAir)
            row.mark = theme::color(theme::ColorRole::Accent);
        rows.append(row);
    }
    // Channels on air first, then the rest, each in plan order.
    std::stable_partition(rows.begin(), rows.end(), [](const ResultTable::Row &r) { return r.mark.isValid(); });
    m_table->setRows(rows);
    m_table->setVisible(!rows.isEmpty());
    // A scan that was cancelled or failed proposes nothing, even if its rows show channels on air.
    m_found = result.outcome == jobs::Outcome::Done ? ChannelScanModel::proposal(result, *m_input, m_unselectable, m_room)
                                                          : std::set<int>{};
    m_cancel->hide();
    m_close->show();
    // Needs m_found from above. Channels are offered only when there are some and the result also
    // reports the unit as restored.
    m_use->setVisible(!m_found.empty() && result.restored);
    relayout();
}

void ChannelScanDialog::showStopped()
{
    // m_found is still empty and the Use button still hidden here, so Close is the one button
    // left.
    m_running = false;
    m_status->setText(tr("The scan stopped."));
    m_progress->hide();
    m_cancel->hide();
    m_close->show();
    relayout();
}

void ChannelScanDialog::backRequested()
{
    if (m_running)
        m_cancel->click();
    else
        reject();
}

} // namespace kestova
