#include "debug/DebugHandler.h"

DebugHandler::DebugHandler() = default;
