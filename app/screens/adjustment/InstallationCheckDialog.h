#pragma once

#include "widgets/ModalDialog.h"

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QScrollArea;

namespace kestova {

class DropdownSelector;
class InstallationCheckModel;
class ResultTable;
class TextButton;
struct InstallationReport;

// The installation check: the rule set and the cable network's losses to the best and the
// worst outlet, then each channel graded against its signal type (a drop-down in its row that
// grades again at once), the band's spread and tilt, the rule set's own figures and the
// mobile-band warnings. `checked` is emitted after each check, for the chart's marks.
class InstallationCheckDialog : public ModalDialog {
    Q_OBJECT
public:
    InstallationCheckDialog(std::shared_ptr<InstallationCheckModel> model, QWidget *host);

    QComboBox *ruleSetBox() const { return m_rules; }
    QDoubleSpinBox *bestLossBox() const { return m_best; }
    QDoubleSpinBox *worstLossBox() const { return m_worst; }
    TextButton *checkButton() const { return m_check; }
    TextButton *closeButton() const { return m_close; }
    QLabel *statusLabel() const { return m_status; }
    ResultTable *table() const { return m_table; }
    QLabel *bandLabel() const { return m_band; }
    QLabel *warningsLabel() const { return m_warnings; }
    QLabel *notesLabel() const { return m_notes; }
    // The signal type drop-down of a row of the table (none before a check).
    DropdownSelector *signalBox(int row) const;

    // Runs a check with what the dialog shows.
    void runCheck();
    void showReport(const InstallationReport &report);

signals:
    void checked();

private:
    std::shared_ptr<InstallationCheckModel> m_model;
    QComboBox *m_rules = nullptr;
    QDoubleSpinBox *m_best = nullptr;
    QDoubleSpinBox *m_worst = nullptr;
    TextButton *m_check = nullptr;
    TextButton *m_close = nullptr;
    QLabel *m_status = nullptr;
    ResultTable *m_table = nullptr;
    QLabel *m_band = nullptr;
    QLabel *m_warnings = nullptr;
    QLabel *m_notes = nullptr;
    QScrollArea *m_details = nullptr; // the band, the warnings and the notes
    QString m_shownRules; // the rule set of the report shown
};

} // namespace kestova
