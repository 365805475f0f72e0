#include "commands/scriptcommands.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status =
        karven::runKarvenIni(app.arguments().mid(1), out, err,
                             karven::AppPaths::forProgram(QCoreApplication::applicationFilePath()));
    out.flush();
    err.flush();
    return status;
}
