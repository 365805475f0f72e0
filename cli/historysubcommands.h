#pragma once

#include "invocation.h"

namespace karven::cli {

// The change log of one file, and the editor's Undo and Redo over it.

// log FILE: the log's lines of the file, comment lines included, in log order.
int printLog(Invocation& c);
// undo FILE: reverses the latest logged change of the file.
int undo(Invocation& c);
// redo FILE: applies the latest undone change of the file again.
int redo(Invocation& c);

} // namespace karven::cli
