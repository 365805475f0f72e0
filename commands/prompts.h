#pragma once

#include "busycursor.h"
#include "fileprompts.h"
#include "fontprompts.h"
#include "inputprompts.h"
#include "messageprompts.h"
#include "printprompts.h"

namespace karven {

// Everything a command may ask or tell the user, split by concern so that each command
// takes only the interfaces it uses. One object implements them all: QtPrompts with Qt
// dialogs in the program, ScriptedPrompts in the tests, which scripts the answers and reads
// back exactly what was shown.
class Prompts : public MessagePrompts,
                public FilePrompts,
                public FontPrompts,
                public InputPrompts,
                public BusyCursor,
                public PrintPrompts
{
};

} // namespace karven
