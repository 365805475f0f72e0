#include "apppaths.h"

#include "core/installdirs.h"
#include "fileio.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace karven {

namespace {

// The texts' context in the catalogs.
struct AppPathsText
{
    Q_DECLARE_TR_FUNCTIONS(karven::AppPaths)
};

} // namespace

AppPaths AppPaths::forProgram(const QString& programFile)
{
    QString problem;
    const QString folder = karven::settingsFolder(&problem);
    return AppPaths{QFileInfo(programFile).absoluteFilePath(), folder, problem};
}

QString AppPaths::programFolder() const
{
    return QFileInfo(programFile).absolutePath();
}

QString AppPaths::programFileName() const
{
    return QFileInfo(programFile).fileName();
}

QString AppPaths::settingsFile() const
{
    // Never a file at the root for want of a folder.
    return settingsFolder.isEmpty() ? QString() : settingsFolder + QStringLiteral("/KARVEN.INI");
}

namespace {

// The two places of one of the program's own files: beside the program (the build folder)
// and where an installation keeps it, relative to the program's folder.
struct Places
{
    QString beside;
    QString installed;
};

Places placesOf(const QString& programFolder, const QString& installedFolder, const QString& name)
{
    return {programFolder + u'/' + name,
            QDir::cleanPath(programFolder + u'/' + installedFolder + u'/' + name)};
}

// The program's own language's help; the others' are KARVEN_<language>.HLP.
QString englishHelpName()
{
    return QStringLiteral("KARVENE.HLP");
}

Places helpPlaces(const QString& programFolder, const QString& name = englishHelpName())
{
    return placesOf(programFolder, installedDataFolder(), name);
}

} // namespace

QString AppPaths::helpFile() const
{
    return helpFile(uiLanguage());
}

QString AppPaths::helpFile(const QString& language) const
{
    // The language's own file, then its first part's ("de_AT", then "de"), then English.
    QStringList names;
    if (!language.isEmpty()) {
        names.append(QStringLiteral("KARVEN_") + language + QStringLiteral(".HLP"));
        const QString base = language.section(u'_', 0, 0);
        if (base != language)
            names.append(QStringLiteral("KARVEN_") + base + QStringLiteral(".HLP"));
    }
    names.append(englishHelpName());
    // Place by place, so that a build folder shows its own help, never an installed one.
    QStringList beside;
    QStringList installed;
    for (const QString& name : names) {
        const Places help = helpPlaces(programFolder(), name);
        beside.append(help.beside);
        installed.append(help.installed);
    }
    for (const QString& candidate : beside + installed) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

QString AppPaths::translationsFolder() const
{
    const QString name = QStringLiteral("translations");
    const Places fromPrograms = placesOf(programFolder(), installedDataFolder(), name);
    const Places fromHelpers = placesOf(programFolder(), installedDataFolderFromHelpers(), name);
    for (const QString& candidate :
         {fromPrograms.beside, fromPrograms.installed, fromHelpers.installed}) {
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return QString();
}

QString AppPaths::printHelper() const
{
    const Places helper =
        placesOf(programFolder(), installedHelperFolder(), QStringLiteral("karven-ini-print"));
    return !QFileInfo(helper.beside).isFile() && QFileInfo(helper.installed).isFile()
               ? helper.installed
               : helper.beside;
}

bool AppPaths::isInstalled() const
{
    const Places help = helpPlaces(programFolder());
    return !QFileInfo(help.beside).exists() && QFileInfo(help.installed).isFile();
}

QString AppPaths::writableProgramFolderOrSettings() const
{
    // An installation's program folder is shared by every program on the system (and root
    // may write /usr/bin): the user's files never go there.
    return isFolderWritable(programFolder()) && !isInstalled() ? programFolder() : settingsFolder;
}

QString AppPaths::defaultLogFile() const
{
    // One name for every program of the suite, so the editor and karven-ini share one log.
    return writableProgramFolderOrSettings() + QStringLiteral("/karven.log");
}

QString AppPaths::errorLogFile() const
{
    return writableProgramFolderOrSettings() + QStringLiteral("/KARVEN.ERR");
}

namespace {

// Makes the folder and every missing folder above it with mode 0700, whatever the umask, as the
// XDG base directory rules ask; folders that exist keep their mode.
void makePrivateFolders(const QByteArray& folder)
{
    struct stat st
    {
    };
    if (folder.isEmpty() || ::stat(folder.constData(), &st) == 0)
        return;
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash > 0)
        makePrivateFolders(folder.left(slash));
    // mkdir() takes the umask off 0700, never more open; chmod() then gives it 0700 itself.
    if (::mkdir(folder.constData(), 0700) == 0)
        (void)::chmod(folder.constData(), 0700);
}

} // namespace

QString settingsFolder(QString* why)
{
    if (why)
        why->clear();
    // From the bytes: a variable that is not UTF-8 would name another folder once decoded.
    QByteArray base = qgetenv("XDG_CONFIG_HOME");
    QByteArray variable = "XDG_CONFIG_HOME";
    if (base.isEmpty() || !base.startsWith('/')) {
        base = qgetenv("HOME");
        variable = "HOME";
        if (base.isEmpty())
            base = QFile::encodeName(QDir::homePath());
        base += "/.config";
    }
    const std::optional<QString> decoded = decodePath(base);
    if (!decoded) {
        if (why)
            *why = AppPathsText::tr("The settings folder cannot be used: $%1 (%2) is not valid "
                                    "UTF-8")
                       .arg(QString::fromLatin1(variable), escapedBytes(base));
        return QString();
    }
    const QString folder = *decoded + QStringLiteral("/karven");
    makePrivateFolders(QFile::encodeName(folder));
    return folder;
}

QString replaceExtension(const QString& path, const QString& extension)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot that starts the file name (".profile") marks no extension.
    if (dot > slash + 1)
        return path.left(dot + 1) + extension;
    return path + u'.' + extension;
}

bool hasIniExtension(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.size() > 4 && name.endsWith(u".ini", Qt::CaseInsensitive);
}

bool isFolderWritable(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

} // namespace karven
