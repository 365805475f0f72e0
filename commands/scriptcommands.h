#pragma once

#include "core/apppaths.h"
#include "textprinter.h"

#include <QStringList>
#include <QTextStream>

namespace karven {

// The scripting companion "karven-ini": keyed access to INI files from the shell, over the
// same core as the editor. Returns the exit status: 0 success, 1 a failed operation (its
// message on err), 2 bad arguments (a usage line on err). "find" searches any file for a
// text instead: 1 there means that no file matched.
// printer: the printer text device for "print" (null: printing is not available).
int runKarvenIni(const QStringList& arguments, QTextStream& out, QTextStream& err,
                 const AppPaths& paths, TextPrinter* printer = nullptr);

// The subcommand that the arguments name, after the options; empty when there is none. The
// program needs a printer (and Qt Gui) for "print" only.
QString subcommandOf(const QStringList& arguments);

} // namespace karven
