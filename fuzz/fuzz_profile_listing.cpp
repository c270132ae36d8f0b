// The profile listing's test of a file's bytes: no profile, a profile and its description,
// or a profile that cannot be listed, and never anything else.

#include "FuzzCommon.h"

#include "Services/fileManagment.h"

using namespace kestova;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    const auto summary = FileManager::summarize(bytes);
    const bool looksLikeOne = FileManager::isValidFile(QString::fromUtf8(bytes));
    if (looksLikeOne != (summary.kind != FileManager::ProfileSummary::NotProfile))
        fuzz::broken("the summary disagrees with the profile test");
    if (summary.kind == FileManager::ProfileSummary::Broken && summary.problem.isEmpty())
        fuzz::broken("a broken profile without a reason");
    return 0;
}
