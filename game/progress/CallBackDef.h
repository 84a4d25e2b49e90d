#pragma once
// A listener entry: a target node and its member function, called with a null
// node and a pointer to the announced value. The target is held weakly, so a
// destroyed listener is skipped, never called.
#include "engine/core/Callback.h"

using CallBackDef = stage::Callback;
