#pragma once

#include "CliContext.h"

#include <QCoroTask>
#include <QList>
#include <functional>

namespace kestova::cli {

struct Command {
    QString name;
    QString synopsis;
    const char *help; // in English, marked for translation
    std::function<QCoro::Task<int>(Context)> run;
    bool usesUnits = true; // needs the catalogue to find or check a unit
};

const QList<Command> &commands();
const Command *findCommand(const QString &name);

} // namespace kestova::cli
