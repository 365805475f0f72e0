<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>karven::AboutBox</name>
    <message>
        <source>About KARVEN</source>
        <translation>Über KARVEN</translation>
    </message>
    <message>
        <source>  Karven V%1</source>
        <translation>  Karven V%1</translation>
    </message>
    <message>
        <source>  for  Windows 3.x, &apos;95, NT and OS/2</source>
        <translation>  für  Windows 3.x, &apos;95, NT und OS/2</translation>
    </message>
    <message>
        <source>Creation Time Stamp</source>
        <translation>Erstellungszeitpunkt</translation>
    </message>
</context>
<context>
    <name>karven::CalendarDate</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The calendar&apos;s strip: the month&apos;s name, the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; ist kein gültiges Datum</translation>
    </message>
</context>
<context>
    <name>karven::CalendarWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Click to Set Day</source>
        <translation>Klicken, um den Tag zu wählen</translation>
    </message>
    <message>
        <source> Calendar Date</source>
        <translation> Kalenderdatum</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Close Calendar</source>
        <translation>Kalender schließen</translation>
    </message>
</context>
<context>
    <name>karven::HelpViewer</name>
    <message>
        <source>Karven Help</source>
        <translation>Karven-Hilfe</translation>
    </message>
</context>
<context>
    <name>karven::ListingCommands</name>
    <message>
        <source>Output to a File?</source>
        <translation>Ausgabe in eine Datei?</translation>
    </message>
    <message>
        <source>Output to File...</source>
        <translation>Ausgabe in Datei...</translation>
    </message>
    <message>
        <source>Windows INI Files (*.ini)|*.ini|All Files (*.*)|*.*</source>
        <translation>Windows-INI-Dateien (*.ini)|*.ini|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Error in opendialog startup!</source>
        <translation>Fehler beim Start des Öffnen-Dialogs!</translation>
    </message>
    <message>
        <source>Nothing selected!</source>
        <translation>Nichts ausgewählt!</translation>
    </message>
    <message>
        <source>Print/Write Section %1?</source>
        <translation>Abschnitt %1 drucken/schreiben?</translation>
    </message>
    <message>
        <source>Printing Section %1</source>
        <translation>Drucke Abschnitt %1</translation>
    </message>
    <message>
        <source>Error printing parameter list for Section %1

%2</source>
        <translation>Fehler beim Drucken der Parameterliste von Abschnitt %1

%2</translation>
    </message>
    <message>
        <source>Print/Write Section Headers?</source>
        <translation>Abschnittsköpfe drucken/schreiben?</translation>
    </message>
    <message>
        <source>Printing Section Headers for%1</source>
        <translation>Drucke Abschnittsköpfe für %1</translation>
    </message>
    <message>
        <source>Error printing Section Header list for %1

%2</source>
        <translation>Fehler beim Drucken der Abschnittskopfliste für %1

%2</translation>
    </message>
</context>
<context>
    <name>karven::PreferencesCommands</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kann nicht in %1 schreiben: %2</translation>
    </message>
</context>
<context>
    <name>karven::PreferencesDialog</name>
    <message>
        <source>Karven Preferences</source>
        <translation>Karven-Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Adjust Listbox Bottom</source>
        <translation>Listen&amp;ende anpassen</translation>
    </message>
    <message>
        <source>Prompt for &amp;Backup</source>
        <translation>Nach &amp;Sicherung fragen</translation>
    </message>
    <message>
        <source>Prompt for &amp;Comments</source>
        <translation>Nach &amp;Kommentar fragen</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>&amp;Hinweise zeigen</translation>
    </message>
    <message>
        <source>Show Status &amp;Bar</source>
        <translation>Status&amp;leiste zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Speed Buttons</source>
        <translation>Sy&amp;mbolleiste zeigen</translation>
    </message>
    <message>
        <source>Params &amp;Follow</source>
        <translation>Parameter &amp;folgen</translation>
    </message>
    <message>
        <source>Conflict Chec&amp;king</source>
        <translation>Konflikt&amp;prüfung</translation>
    </message>
    <message>
        <source>Name of Custom Command </source>
        <translation>Name des eigenen Befehls </translation>
    </message>
    <message>
        <source>Command Startup Mode</source>
        <translation>Startmodus des Befehls</translation>
    </message>
    <message>
        <source>Custom Command Path Specification</source>
        <translation>Pfadangabe des eigenen Befehls</translation>
    </message>
    <message>
        <source>Command Line Parameters</source>
        <translation>Befehlszeilenparameter</translation>
    </message>
    <message>
        <source>Master Logfile</source>
        <translation>Hauptprotokolldatei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pick/Enter|Select or type in name of executable</source>
        <translation>Wählen/Eingeben|Namen des Programms wählen oder eingeben</translation>
    </message>
    <message>
        <source>Editor Startup|Startup condition of editor</source>
        <translation>Editorstart|Startzustand des Editors</translation>
    </message>
    <message>
        <source>Program Path|Full path including drive for custom command</source>
        <translation>Programmpfad|Vollständiger Pfad des eigenen Befehls</translation>
    </message>
    <message>
        <source>Parameters|Filename or other command line arguments and options</source>
        <translation>Parameter|Dateiname oder andere Argumente und Optionen der Befehlszeile</translation>
    </message>
    <message>
        <source>Follow/Precede|Parameters follow or precede the filename in command</source>
        <translation>Folgen/Vorangehen|Die Parameter folgen dem Dateinamen im Befehl oder gehen ihm voran</translation>
    </message>
    <message>
        <source>Check Instances|Check to see if previous instance already running</source>
        <translation>Instanzen prüfen|Prüfen, ob eine frühere Instanz bereits läuft</translation>
    </message>
</context>
<context>
    <name>karven::PrintCommands</name>
    <message>
        <source>   FileName = %1</source>
        <translation>   Dateiname = %1</translation>
    </message>
    <message>
        <source>Printing was stopped</source>
        <translation>Der Druck wurde abgebrochen</translation>
    </message>
    <message>
        <source>Error Printing text.

%1</source>
        <translation>Fehler beim Drucken des Textes.

%1</translation>
    </message>
    <message>
        <source>No file to print!</source>
        <translation>Keine Datei zum Drucken!</translation>
    </message>
    <message>
        <source>Print %1?</source>
        <translation>%1 drucken?</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <translation>Drucke %1</translation>
    </message>
    <message>
        <source>Unable to print %1: %2</source>
        <translation>Kann %1 nicht drucken: %2</translation>
    </message>
    <message>
        <source>Print KARVEN Logfile?</source>
        <translation>KARVEN-Protokolldatei drucken?</translation>
    </message>
    <message>
        <source>Logfile %1 does not exist!</source>
        <translation>Protokolldatei %1 existiert nicht!</translation>
    </message>
    <message>
        <source>Printing KARVEN Logfile</source>
        <translation>Drucke KARVEN-Protokolldatei</translation>
    </message>
    <message>
        <source>Logfile = %1</source>
        <translation>Protokolldatei = %1</translation>
    </message>
    <message>
        <source>Print  Active KARVEN Screen?</source>
        <translation>Aktiven KARVEN-Bildschirm drucken?</translation>
    </message>
    <message>
        <source>Generating active screen print...</source>
        <translation>Erzeuge Druck des aktiven Bildschirms...</translation>
    </message>
    <message>
        <source>Unable to print the screen: %1</source>
        <translation>Kann den Bildschirm nicht drucken: %1</translation>
    </message>
</context>
<context>
    <name>karven::PrintScreen</name>
    <message>
        <source>No window is active</source>
        <translation>Kein Fenster ist aktiv</translation>
    </message>
</context>
<context>
    <name>karven::QtPrompts</name>
    <message>
        <source>%1
This file is read-only.
Use a different file name.</source>
        <translation>%1
Diese Datei ist schreibgeschützt.
Bitte einen anderen Dateinamen wählen.</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Create the file?</source>
        <translation>%1
Diese Datei existiert nicht.
Datei anlegen?</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>karven::QtTextPrinter</name>
    <message>
        <source>Cannot print to %1: %2</source>
        <translation>Kann nicht nach %1 drucken: %2</translation>
    </message>
    <message>
        <source>Cannot start a print job on %1</source>
        <translation>Kann keinen Druckauftrag auf %1 starten</translation>
    </message>
    <message>
        <source>The print job on %1 failed</source>
        <translation>Der Druckauftrag auf %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The printer %1 could not start a new page</source>
        <translation>Der Drucker %1 konnte keine neue Seite beginnen</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Es ist kein Drucker installiert</translation>
    </message>
    <message>
        <source>The printer %1 is not installed</source>
        <translation>Der Drucker %1 ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>karven::SplashScreen</name>
    <message>
        <source>   KARVEN V%1 </source>
        <translation>   KARVEN V%1 </translation>
    </message>
    <message>
        <source>INI file editor</source>
        <translation>INI-Datei-Editor</translation>
    </message>
</context>
<context>
    <name>karven::SystemFacts</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>Company = %1</source>
        <translation>Firma = %1</translation>
    </message>
    <message>
        <source>User Name = %1</source>
        <translation>Benutzername = %1</translation>
    </message>
    <message>
        <source>ScreenSaverDelay = %1 min</source>
        <translation>Bildschirmschoner nach = %1 min</translation>
    </message>
    <message>
        <source>Windows path = %1</source>
        <translation>Windows-Pfad = %1</translation>
    </message>
    <message>
        <source>Windows System path = %1</source>
        <translation>Windows-Systempfad = %1</translation>
    </message>
</context>
<context>
    <name>karven::SystemStatistics</name>
    <message>
        <source>Dos Version = %1</source>
        <translation>DOS-Version = %1</translation>
    </message>
    <message>
        <source>Windows Version = %1</source>
        <translation>Windows-Version = %1</translation>
    </message>
</context>
<context>
    <name>karven::SystemStatisticsWindow</name>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>List Fonts</source>
        <translation>Schriften auflisten</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>List Printers</source>
        <translation>Drucker auflisten</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>List Environment</source>
        <translation>Umgebung auflisten</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Fakten</translation>
    </message>
    <message>
        <source>Additional Facts</source>
        <translation>Weitere Fakten</translation>
    </message>
    <message>
        <source>KARVEN System Statistics</source>
        <translation>KARVEN-Systemstatistik</translation>
    </message>
    <message>
        <source>GDI</source>
        <translation>GDI</translation>
    </message>
    <message>
        <source>SYS</source>
        <translation>SYS</translation>
    </message>
    <message>
        <source>USR</source>
        <translation>USR</translation>
    </message>
    <message>
        <source>FreeMem (kb)</source>
        <translation>Freier Speicher (kB)</translation>
    </message>
    <message>
        <source>MaxBlock (kb)</source>
        <translation>Größter Block (kB)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the listing</source>
        <translation>Die Liste drucken</translation>
    </message>
    <message>
        <source>Free file handles|Free file handles of the program: 1 - open files / their limit</source>
        <translation>Freie Dateihandles|Freie Dateihandles des Programms: 1 - offene Dateien / ihre Grenze</translation>
    </message>
    <message>
        <source>Available memory|Available memory: MemAvailable / MemTotal</source>
        <translation>Verfügbarer Speicher|Verfügbarer Speicher: MemAvailable / MemTotal</translation>
    </message>
    <message>
        <source>Idle processor|Idle processor time over the last second</source>
        <translation>Freier Prozessor|Leerlaufzeit des Prozessors in der letzten Sekunde</translation>
    </message>
</context>
</TS>
