#pragma once

// The application icon; also the window class icon.
#define IDI_APP_ICON 101
