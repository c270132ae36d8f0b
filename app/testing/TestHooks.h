#pragma once

namespace kestova {

class WindowSession;

// The test variant of the window (kestova-test): the end-to-end probe when
// KESTOVA_TEST_PROBE_FD is set, the screenshot hooks when KESTOVA_SCREENSHOT_HOOKS is.
// The window that ships is built without them.
void installTestHooks(WindowSession &session);

} // namespace kestova
