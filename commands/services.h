#pragma once

#include "appexception.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "prompts.h"

namespace karven {

// What every command needs besides the state it works on.
struct Services
{
    Prompts& prompts;
    AppException& errors;
    const AppPaths& paths;
    const Clock& clock;
};

} // namespace karven
