#pragma once

// The installation report of the unit attached: read when no configuration is in hand, every
// selected channel measured, the report's data gathered, drawn by the renderer handed in (the
// report library draws with QtGui), written to a file and kept as a visit. `kestova-cli report`
// and the window's side menu run it as it is.

#include "core/Files.h"
#include "core/Wording.h"
#include "jobs/Job.h"
#include "jobs/ReportData.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

namespace kestova {
class ProductController;
} // namespace kestova

namespace kestova::jobs {

struct ReportResult {
    bool written = false;
    // Why no report was written, worded; empty when the unit's check or read said why itself.
    QString failure;
    QString visitFailure; // why the visit could not be kept (the store's text); empty when kept
    std::optional<VisitRecord> visit; // the visit kept

    // "The report was written, but the visit could not be recorded: ..."; empty when it was.
    QString visitProblem(Wording wording) const;
};

class ReportJob : public JobControl {
public:
    using Renderer = std::function<QByteArray(const ReportData &)>;
    ReportJob(ProductController &product, Renderer render, Wording wording = Wording::Translated);

    QString installer;
    QString site;
    // What a face adds to the data before it is drawn (the window: its last check of the unit).
    std::function<void(ReportData &)> complete;
    // What to do when the file named is not a regular file (a pipe, /dev/stdout).
    files::SpecialTarget special = files::SpecialTarget::Refuse;

    QCoro::Task<ReportResult> run(std::filesystem::path file);

private:
    ProductController &m_product;
    Renderer m_render;
    const Wording m_wording;
};

} // namespace kestova::jobs
