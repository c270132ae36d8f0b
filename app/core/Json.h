#pragma once

#include "core/JsonFwd.h"

#include <nlohmann/json.hpp>
