#include "cli/karvenini.h"
#include "core/fileio.h"
#include "core/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    // A file size limit fails a write with "File too large" instead of ending the program.
    karven::catchFileSizeSignal();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // From the bytes: Qt's own decoding turns those that are not UTF-8 into U+FFFD for good.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(karven::textFromArgument(argv[i]));
    // Messages, help and reports in the user's language; values, lines and documents are the
    // same in every language.
    const auto translations = karven::installTranslations(QCoreApplication::applicationFilePath());
    const karven::AppPaths paths =
        karven::AppPaths::forProgram(QCoreApplication::applicationFilePath());
    if (karven::subcommandOf(arguments) == QLatin1String("print")) {
        // Printing needs Qt Gui, whose loading would slow every other subcommand down: it
        // runs in a helper (next to this program in the build, in libexec when installed),
        // with the same arguments.
        const QString helper = paths.printHelper();
        const QByteArray path = QFile::encodeName(helper);
        ::execv(path.constData(), argv);
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        err << "karven-ini: "
            << QCoreApplication::translate("karven::KarvenIni", "cannot start %1: %2")
                   .arg(helper, reason)
            << '\n';
        return 1;
    }
    const int status = karven::runKarvenIni(arguments, out, err, paths);
    out.flush();
    err.flush();
    return status;
}
