#include "kestova_engine.h"
#include "kestova_serial_plugin.h"
