#pragma once

#include "CliContext.h"

#include <QCoroTask>
#include <QList>
#include <functional>

namespace kestova::cli {

struct Command {
    QString name;
    QString synopsis;
    QString help;
    std::function<QCoro::Task<int>(Context)> run;
};

const QList<Command> &commands();
const Command *findCommand(const QString &name);

} // namespace kestova::cli
