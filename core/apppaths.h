#pragma once

#include <QString>
#include <QStringList>

namespace karven {

// Where the program's own files live. Built once at start-up from the executable's path
// and the environment; tests build one over temp folders.
struct AppPaths
{
    QString programFile;    // absolute path of the running executable
    QString settingsFolder; // $XDG_CONFIG_HOME/karven
    // Why there is no settings folder (see karven::settingsFolder); empty when there is one.
    QString settingsFolderProblem = QString();

    static AppPaths forProgram(const QString& programFile);

    QString programFolder() const;
    QString programFileName() const;
    // The settings file; its existence decides between a normal start and the first run.
    QString settingsFile() const;
    // The help file of the program's language (uiLanguage), else the English one: next to the
    // executable, else in the installed data folder; empty when neither place holds one.
    QString helpFile() const;
    // The same for a language ("de", "de_AT": KARVEN_de_AT.HLP, then KARVEN_de.HLP); English
    // (KARVENE.HLP) for an empty language or one without a help file.
    QString helpFile(const QString& language) const;
    // The folder of the program's catalogs (karven_de.qm): translations/ next to the
    // executable (the build folder), else the installed data folder's translations/, seen
    // from the programs' folder or from the helpers'; empty when there is none.
    QString translationsFolder() const;
    // karven-ini's printing helper: next to the executable (the build folder), else in the
    // installed helper folder (../libexec/karven); the one next to it when neither holds it,
    // so that the failed start names the usual place.
    QString printHelper() const;
    // True when the program runs from an installation: its English help file is not beside
    // it but in the installed data folder.
    bool isInstalled() const;
    // The change log used when the settings name none: "karven.log", whichever program asks,
    // next to the executable when that folder is writable and not an installation's program
    // folder (/usr/bin, ~/.local/bin), else in the settings folder.
    QString defaultLogFile() const;
    // KARVEN.ERR, by the same rule.
    QString errorLogFile() const;

private:
    QString writableProgramFolderOrSettings() const;
};

// The settings folder: $XDG_CONFIG_HOME/karven (default ~/.config/karven), created with mode
// 0700 when missing, and so is every missing folder above it. Empty, with the reason in why (may
// be null), when the variable that names it is not valid UTF-8.
QString settingsFolder(QString* why = nullptr);

// Replaces the extension of the path's file name (the text after its last ".", a leading
// dot not counting) or appends one; dots in folder names are never touched.
QString replaceExtension(const QString& path, const QString& extension);

// True when the path's file name ends in ".ini", letter case ignored.
bool hasIniExtension(const QString& path);

bool isFolderWritable(const QString& folder);

} // namespace karven
