#pragma once

namespace kestova::host {

// Gives the program's diagnostics a console: the one of the command prompt that started it,
// or a new one when it runs under a debugger. Started by double-click, it shows none.
void attachConsole();

} // namespace kestova::host
