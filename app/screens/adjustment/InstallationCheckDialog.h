#pragma once

#include "widgets/ModalDialog.h"

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace kestova {

class InstallationCheckModel;
class ResultTable;
class TextButton;
struct InstallationReport;

// The installation check: the rule set and the cable network's losses to the best and the
// worst outlet, then each channel graded, the band's spread and tilt and the mobile-band
// warnings. `checked` is emitted after each check, for the chart's marks.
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
};

} // namespace kestova
