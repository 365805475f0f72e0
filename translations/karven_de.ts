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
    <name>karven::LogViewer</name>
    <message>
        <source>Change log lines of the active file</source>
        <translation>Zeilen des Änderungsprotokolls zur aktiven Datei</translation>
    </message>
</context>
<context>
    <name>karven::MainWindow</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Eine Datei öffnen</translation>
    </message>
    <message>
        <source>Open + &amp;Search...</source>
        <translation>Öffnen + &amp;Suchen...</translation>
    </message>
    <message>
        <source>Search through a file containing...</source>
        <translation>Eine Datei nach einem Text durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;File String Search</source>
        <translation>&amp;Text in Dateien suchen</translation>
    </message>
    <message>
        <source>Search for string in file(s)</source>
        <translation>Text in Datei(en) suchen</translation>
    </message>
    <message>
        <source>Search &amp;Current File</source>
        <translation>Aktuelle Datei &amp;durchsuchen</translation>
    </message>
    <message>
        <source>Scan currently opened file</source>
        <translation>Die geöffnete Datei durchsuchen</translation>
    </message>
    <message>
        <source>for &amp;Section</source>
        <translation>nach &amp;Abschnitt</translation>
    </message>
    <message>
        <source>Scan INI files for matching section</source>
        <translation>Die INI-Datei nach einem passenden Abschnitt durchsuchen</translation>
    </message>
    <message>
        <source>for &amp;Parameter</source>
        <translation>nach &amp;Parameter</translation>
    </message>
    <message>
        <source>Scan for parameter or string in parameter section</source>
        <translation>Nach einem Parameter oder einem Text im Parameterabschnitt suchen</translation>
    </message>
    <message>
        <source>&amp;Entire File</source>
        <translation>&amp;Ganze Datei</translation>
    </message>
    <message>
        <source>Scan entire file for a string</source>
        <translation>Die ganze Datei nach einem Text durchsuchen</translation>
    </message>
    <message>
        <source>Send C&amp;urrent File</source>
        <translation>Aktuelle Datei s&amp;enden</translation>
    </message>
    <message>
        <source>Mail the active file to someone</source>
        <translation>Die aktive Datei per E-Mail versenden</translation>
    </message>
    <message>
        <source>File &amp;Management...</source>
        <translation>Datei&amp;verwaltung...</translation>
    </message>
    <message>
        <source>File management options</source>
        <translation>Optionen der Dateiverwaltung</translation>
    </message>
    <message>
        <source>&amp;Purge logfile (current)</source>
        <translation>Protokoll &amp;bereinigen (aktuelle Datei)</translation>
    </message>
    <message>
        <source>Purge the logfile of the current file&apos;s entries only</source>
        <translation>Nur die Einträge der aktuellen Datei aus dem Protokoll entfernen</translation>
    </message>
    <message>
        <source>Purge &amp;logfile (all files)</source>
        <translation>Protokoll leeren (&amp;alle Dateien)</translation>
    </message>
    <message>
        <source>Empty the contents of the logfile</source>
        <translation>Den Inhalt der Protokolldatei leeren</translation>
    </message>
    <message>
        <source>&amp;Check current file</source>
        <translation>Aktuelle Datei &amp;prüfen</translation>
    </message>
    <message>
        <source>Do a file scan checking for problems</source>
        <translation>Die Datei auf Probleme prüfen</translation>
    </message>
    <message>
        <source>&amp;Repair current file</source>
        <translation>Aktuelle Datei &amp;reparieren</translation>
    </message>
    <message>
        <source>Make corrections to file </source>
        <translation>Die Datei korrigieren </translation>
    </message>
    <message>
        <source>&amp;Delete current file</source>
        <translation>Aktuelle Datei &amp;löschen</translation>
    </message>
    <message>
        <source>Close and delete the current INI file</source>
        <translation>Die aktuelle INI-Datei schließen und löschen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>D&amp;rucken...</translation>
    </message>
    <message>
        <source>Printing options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Print &amp;Section Contents</source>
        <translation>Abschnitts&amp;inhalt drucken</translation>
    </message>
    <message>
        <source>Print the section and parameter list</source>
        <translation>Den Abschnitt und seine Parameterliste drucken</translation>
    </message>
    <message>
        <source>Print &amp;All Sections</source>
        <translation>&amp;Alle Abschnitte drucken</translation>
    </message>
    <message>
        <source>Print out all section headers</source>
        <translation>Alle Abschnittsköpfe drucken</translation>
    </message>
    <message>
        <source>&amp;Print INI file</source>
        <translation>INI-Datei &amp;drucken</translation>
    </message>
    <message>
        <source>Print INI file</source>
        <translation>INI-Datei drucken</translation>
    </message>
    <message>
        <source>Print &amp;Logfile</source>
        <translation>&amp;Protokolldatei drucken</translation>
    </message>
    <message>
        <source>Print the master logfile</source>
        <translation>Die Hauptprotokolldatei drucken</translation>
    </message>
    <message>
        <source>Prin&amp;t Main Screen</source>
        <translation>&amp;Hauptfenster drucken</translation>
    </message>
    <message>
        <source>Print main screen </source>
        <translation>Das Hauptfenster drucken </translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>Printer setup|Printer selection and configuration</source>
        <translation>Druckereinrichtung|Drucker wählen und einrichten</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset program values to startup values</source>
        <translation>Die Werte des Programms auf die Startwerte zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo|Reverse the latest logged change of the active file</source>
        <translation>Rückgängig|Die letzte protokollierte Änderung der aktiven Datei zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo|Apply the latest undone change again</source>
        <translation>Wiederherstellen|Die zuletzt zurückgenommene Änderung erneut anwenden</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Sort  Section List</source>
        <translation>Abschnittsliste &amp;sortieren</translation>
    </message>
    <message>
        <source>Sort list|Sort section list in alphabetic order</source>
        <translation>Liste sortieren|Die Abschnittsliste alphabetisch sortieren</translation>
    </message>
    <message>
        <source>S&amp;ort Parameter List</source>
        <translation>&amp;Parameterliste sortieren</translation>
    </message>
    <message>
        <source>Sort list|Sort parameter list in alphabetic order</source>
        <translation>Liste sortieren|Die Parameterliste alphabetisch sortieren</translation>
    </message>
    <message>
        <source>&amp;Fonts</source>
        <translation>Sch&amp;riften</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Save Settings on E&amp;xit</source>
        <translation>Einstellungen beim &amp;Beenden speichern</translation>
    </message>
    <message>
        <source>Save setup|Save Karven settings on exit</source>
        <translation>Einstellungen speichern|Die Einstellungen von Karven beim Beenden speichern</translation>
    </message>
    <message>
        <source>&amp;Logfile</source>
        <translation>&amp;Protokolldatei</translation>
    </message>
    <message>
        <source>Show Logfile</source>
        <translation>Protokolldatei zeigen</translation>
    </message>
    <message>
        <source>&amp;Files...</source>
        <translation>&amp;Dateien...</translation>
    </message>
    <message>
        <source>File List|View list of files containing...</source>
        <translation>Dateiliste|Die Liste der Dateien zeigen, die ... enthalten</translation>
    </message>
    <message>
        <source>Show File Info</source>
        <translation>Dateiinformation zeigen</translation>
    </message>
    <message>
        <source>Toggle Parameter List|Show the report text behind the parameter list</source>
        <translation>Parameterliste umschalten|Den Berichtstext hinter der Parameterliste zeigen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>View help file</source>
        <translation>Die Hilfedatei anzeigen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>See program information</source>
        <translation>Informationen über das Programm ansehen</translation>
    </message>
    <message>
        <source>&amp;File Info</source>
        <translation>&amp;Dateiinformation</translation>
    </message>
    <message>
        <source>Display information on current file</source>
        <translation>Informationen zur aktuellen Datei anzeigen</translation>
    </message>
    <message>
        <source>&amp;System Info</source>
        <translation>&amp;Systeminformation</translation>
    </message>
    <message>
        <source>Display system information</source>
        <translation>Systeminformationen anzeigen</translation>
    </message>
    <message>
        <source>Calen&amp;dar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Den Kalender öffnen</translation>
    </message>
    <message>
        <source>Log &amp;Errors</source>
        <translation>&amp;Fehler protokollieren</translation>
    </message>
    <message>
        <source>Write errors out to log file</source>
        <translation>Fehler in die Protokolldatei schreiben</translation>
    </message>
    <message>
        <source>Erase Section</source>
        <translation>Abschnitt löschen</translation>
    </message>
    <message>
        <source>Delete entire section</source>
        <translation>Den ganzen Abschnitt löschen</translation>
    </message>
    <message>
        <source>Add New Section</source>
        <translation>Neuen Abschnitt hinzufügen</translation>
    </message>
    <message>
        <source>Insert new section</source>
        <translation>Einen neuen Abschnitt einfügen</translation>
    </message>
    <message>
        <source>Sort Sections</source>
        <translation>Abschnitte sortieren</translation>
    </message>
    <message>
        <source>Alphabetic descending sort</source>
        <translation>Alphabetisch absteigend sortieren</translation>
    </message>
    <message>
        <source>Horiz Scroll</source>
        <translation>Horizontal blättern</translation>
    </message>
    <message>
        <source>Toggle horiz scrollbar on/off</source>
        <translation>Horizontale Bildlaufleiste ein/aus</translation>
    </message>
    <message>
        <source>String Search</source>
        <translation>Textsuche</translation>
    </message>
    <message>
        <source>String Search|Choose search pattern</source>
        <translation>Textsuche|Das Suchmuster wählen</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Protokoll zeigen</translation>
    </message>
    <message>
        <source>Display logfile for surrent file</source>
        <translation>Das Protokoll der aktuellen Datei anzeigen</translation>
    </message>
    <message>
        <source>Show List of Files</source>
        <translation>Dateiliste zeigen</translation>
    </message>
    <message>
        <source>Shiw list of files containing  a search string</source>
        <translation>Die Liste der Dateien zeigen, die einen Suchtext enthalten</translation>
    </message>
    <message>
        <source>Toggle Value</source>
        <translation>Wert umschalten</translation>
    </message>
    <message>
        <source>Quick toggle</source>
        <translation>Schnell umschalten</translation>
    </message>
    <message>
        <source>Insert Parameter</source>
        <translation>Parameter einfügen</translation>
    </message>
    <message>
        <source>Insert a new parameter</source>
        <translation>Einen neuen Parameter einfügen</translation>
    </message>
    <message>
        <source>Delete Parameter</source>
        <translation>Parameter löschen</translation>
    </message>
    <message>
        <source>Delete parameter and value</source>
        <translation>Parameter und Wert löschen</translation>
    </message>
    <message>
        <source>Sort Parameters</source>
        <translation>Parameter sortieren</translation>
    </message>
    <message>
        <source>Toggle horiz scroll on/off</source>
        <translation>Horizontales Blättern ein/aus</translation>
    </message>
    <message>
        <source>Display logfile for current file</source>
        <translation>Das Protokoll der aktuellen Datei anzeigen</translation>
    </message>
    <message>
        <source>Show list of files containing a search string</source>
        <translation>Die Liste der Dateien zeigen, die einen Suchtext enthalten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print listing to default printer</source>
        <translation>Die Liste auf dem Standarddrucker drucken</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Erase File Information</source>
        <translation>Die Dateiinformation löschen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open Ini File|Open a program initialization file</source>
        <translation>INI-Datei öffnen|Eine Initialisierungsdatei eines Programms öffnen</translation>
    </message>
    <message>
        <source>Exit| Terminate application</source>
        <translation>Beenden| Die Anwendung beenden</translation>
    </message>
    <message>
        <source>String Search|Search for string in file(s)</source>
        <translation>Textsuche|Text in Datei(en) suchen</translation>
    </message>
    <message>
        <source>Look for file|Search one file for a string</source>
        <translation>Datei durchsuchen|Eine Datei nach einem Text durchsuchen</translation>
    </message>
    <message>
        <source>Save| Save changes made to initialization file</source>
        <translation>Speichern| Die Änderungen in die Initialisierungsdatei schreiben</translation>
    </message>
    <message>
        <source>Sort  Sections|Sort section list in alphabetic order</source>
        <translation>Abschnitte sortieren|Die Abschnittsliste alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Sort  Params|Sort parameter list in alphabetic order</source>
        <translation>Parameter sortieren|Die Parameterliste alphabetisch sortieren</translation>
    </message>
    <message>
        <source>View Logfile|See Logfile and access  functions</source>
        <translation>Protokolldatei|Die Protokolldatei und ihre Funktionen ansehen</translation>
    </message>
    <message>
        <source>Custom Program|Execute custom program now</source>
        <translation>Eigenes Programm|Das eigene Programm jetzt ausführen</translation>
    </message>
    <message>
        <source>Send file|Mail current file to someone</source>
        <translation>Datei senden|Die aktuelle Datei per E-Mail versenden</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>SysInfo|Display system information and statistics</source>
        <translation>Systeminfo|Systeminformationen und -statistik anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New Section|Add a new section</source>
        <translation>Neuer Abschnitt|Einen neuen Abschnitt hinzufügen</translation>
    </message>
    <message>
        <source>Delete Section|Remove all parameters and values for section</source>
        <translation>Abschnitt löschen|Alle Parameter und Werte des Abschnitts entfernen</translation>
    </message>
    <message>
        <source>Add parameter|Insert a new parameter string</source>
        <translation>Parameter hinzufügen|Eine neue Parameterzeile einfügen</translation>
    </message>
    <message>
        <source>Delete Parameter|Remove parameter string</source>
        <translation>Parameter löschen|Die Parameterzeile entfernen</translation>
    </message>
    <message>
        <source>Scan for Section</source>
        <translation>Nach Abschnitt suchen</translation>
    </message>
    <message>
        <source>Scan for Parameter string</source>
        <translation>Nach Parameterzeile suchen</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 durchsuchen</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>File information</source>
        <translation>Dateiinformation</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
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
    <name>karven::ResultListWindow</name>
    <message>
        <source>Files containing the search string</source>
        <translation>Dateien, die den Suchtext enthalten</translation>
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
