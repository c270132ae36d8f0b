// Writes the installer's manual in one language as a PDF, at build time:
//   kestova-manual-pdf LANGUAGE OUT.pdf
#include "report/ManualPdf.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    // It draws into a file, never on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kestova-manual-pdf LANGUAGE OUT.pdf\n");
        return 2;
    }
    try {
        kestova::writeManualPdf(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "kestova-manual-pdf: %s\n", e.what());
        return 1;
    }
    return 0;
}
