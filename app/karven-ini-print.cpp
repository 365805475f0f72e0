// karven-ini's printing: "karven-ini print" runs this program with its own arguments, so that
// only printing loads Qt Gui. It runs the same subcommands over a printer text device.

#include "cli/karvenini.h"
#include "core/fileio.h"
#include "core/translations.h"
#include "print/qtprinter.h"

#include <QGuiApplication>

namespace {

// A session without a desktop has no runtime folder; printing does not need one.
void dropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                              const QString& message)
{
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(dropRuntimeFolderWarning);
    karven::catchFileSizeSignal();
    // Never a display: the pages are drawn off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would act on its own options among the arguments ("-reverse", "-platform NAME", ...)
    // and take them out: it sees none, so that each argument means what it did to karven-ini.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(karven::textFromArgument(argv[i]));
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto translations = karven::installTranslations(QCoreApplication::applicationFilePath());
    const karven::AppPaths paths =
        karven::AppPaths::forProgram(QCoreApplication::applicationFilePath());
    karven::QtTextPrinter printer(
        [&paths] { return karven::settingsPrintFont(paths.settingsFile()); });
    const int status = karven::runKarvenIni(arguments, out, err, paths, &printer);
    out.flush();
    err.flush();
    return status;
}
