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
    <name>karven::AppPaths</name>
    <message>
        <source>The settings folder cannot be used: $%1 (%2) is not valid UTF-8</source>
        <translation>Der Einstellungsordner kann nicht verwendet werden: $%1 (%2) ist kein gültiges UTF-8</translation>
    </message>
</context>
<context>
    <name>karven::BrowseCommands</name>
    <message>
        <source>SECTION :  %1   </source>
        <translation>ABSCHNITT :  %1   </translation>
    </message>
    <message>
        <source>PARAM :  %1</source>
        <translation>PARAM :  %1</translation>
    </message>
    <message>
        <source>Nothing selected!</source>
        <translation>Nichts ausgewählt!</translation>
    </message>
    <message>
        <source>File %1
does not exist!</source>
        <translation>Die Datei %1
existiert nicht!</translation>
    </message>
    <message>
        <source>Unable to read %1:
%2</source>
        <translation>Kann %1 nicht lesen:
%2</translation>
    </message>
    <message>
        <source>File %1 changed outside Karven</source>
        <translation>Die Datei %1 wurde außerhalb von Karven geändert</translation>
    </message>
    <message>
        <source>There are [ %1 ] sections</source>
        <translation>Es gibt [ %1 ] Abschnitte</translation>
    </message>
    <message>
        <source>Click on Parameter|Select parameter to populate value box</source>
        <translation>Parameter anklicken|Einen Parameter wählen, um das Wertefeld zu füllen</translation>
    </message>
    <message>
        <source>|%1 has { %2 } parameters</source>
        <translation>|%1 hat { %2 } Parameter</translation>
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
    <name>karven::ChangeLog</name>
    <message>
        <source>A logged line cannot hold a line break</source>
        <translation>Eine protokollierte Zeile kann keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>A logged line cannot hold a NUL byte: the change log is a text file</source>
        <translation>Eine protokollierte Zeile kann kein NUL-Byte enthalten: das Änderungsprotokoll ist eine Textdatei</translation>
    </message>
</context>
<context>
    <name>karven::ChangeLogWriter</name>
    <message>
        <source>Insert comment
%1</source>
        <translation>Kommentar einfügen
%1</translation>
    </message>
    <message>
        <source>Unable to write to the change log %1: %2

The change log is [Files] LogFileSpec in %3 (empty: the default log); Options &gt; Preferences &gt; Master Logfile changes it.</source>
        <translation>Kann nicht in das Änderungsprotokoll %1 schreiben: %2

Das Änderungsprotokoll ist [Files] LogFileSpec in %3 (leer: das vorgegebene Protokoll); Optionen &gt; Einstellungen... &gt; Hauptprotokolldatei ändert es.</translation>
    </message>
</context>
<context>
    <name>karven::CheckRepair</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kann nicht in %1 schreiben: %2</translation>
    </message>
</context>
<context>
    <name>karven::CommentPrompt</name>
    <message>
        <source>Log comment </source>
        <translation>Protokollkommentar </translation>
    </message>
</context>
<context>
    <name>karven::EditCommands</name>
    <message>
        <source>Post Changes to Section:[%1]  Param: (%2) New Value = &lt;%3&gt;?</source>
        <translation>Änderung speichern in Abschnitt:[%1]  Param: (%2) Neuer Wert = &lt;%3&gt;?</translation>
    </message>
    <message>
        <source>Add a New Section ?</source>
        <translation>Einen neuen Abschnitt hinzufügen?</translation>
    </message>
    <message>
        <source>Add Section: [%1]?</source>
        <translation>Abschnitt [%1] hinzufügen?</translation>
    </message>
    <message>
        <source>Remove entire Section:[%1]?</source>
        <translation>Ganzen Abschnitt:[%1] entfernen?</translation>
    </message>
    <message>
        <source>File is empty !

Add Items or Delete it !</source>
        <translation>Die Datei ist leer!

Einträge hinzufügen oder die Datei löschen!</translation>
    </message>
    <message>
        <source>Add a New Parameter to [%1] ?</source>
        <translation>Einen neuen Parameter zu [%1] hinzufügen?</translation>
    </message>
    <message>
        <source>Add Parameter {%1} = &lt;%2&gt; ?</source>
        <translation>Parameter {%1} = &lt;%2&gt; hinzufügen?</translation>
    </message>
    <message>
        <source>Error in parameter value found &apos;=&apos; !</source>
        <translation>Fehler im Parameter: &apos;=&apos; gefunden!</translation>
    </message>
    <message>
        <source>Delete Parameter [%1=%2]?</source>
        <translation>Parameter [%1=%2] löschen?</translation>
    </message>
</context>
<context>
    <name>karven::EditorArguments</name>
    <message>
        <source>unknown option &apos;%1&apos;
Try &apos;karven --help&apos;.</source>
        <translation>unbekannte Option &apos;%1&apos;
Versuchen Sie &apos;karven --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: karven [OPTION]... [FILE]
Edit the INI file FILE: its sections on the left, the selected section&apos;s key=value
lines on the right, the value below. Every change goes straight into the file and into
one change log, from which it can be undone.

  -h, --help     show this help and end
  -v, --version  show the version and end
  --             end of the options: a FILE that begins with &quot;-&quot; follows

The toolkit&apos;s own options are taken too (-platform NAME, -style NAME, -reverse, ...).
karven-ini changes INI files from scripts through the same change log.
See karven(1) and karven-ini(1).
</source>
        <translation>Aufruf: karven [OPTION]... [FILE]
Die INI-Datei FILE bearbeiten: links ihre Abschnitte, rechts die Zeilen key=value des
gewählten Abschnitts, darunter der Wert. Jede Änderung geht sofort in die Datei und in
ein Änderungsprotokoll, aus dem sie sich zurücknehmen lässt.

  -h, --help     diese Hilfe zeigen und enden
  -v, --version  die Version zeigen und enden
  --             Ende der Optionen: ein FILE, das mit &quot;-&quot; beginnt, folgt

Auch die Optionen des Toolkits gelten (-platform NAME, -style NAME, -reverse, ...).
karven-ini ändert INI-Dateien aus Skripten über dasselbe Änderungsprotokoll.
Siehe karven(1) und karven-ini(1).
</translation>
    </message>
</context>
<context>
    <name>karven::FileCheck</name>
    <message>
        <source>Comment: </source>
        <translation>Kommentar: </translation>
    </message>
    <message>
        <source>Multiple Sections :</source>
        <translation>Mehrfache Abschnitte :</translation>
    </message>
    <message>
        <source>Bad Section: </source>
        <translation>Fehlerhafter Abschnitt: </translation>
    </message>
    <message>
        <source>Bad or Empty Parameter: </source>
        <translation>Fehlerhafter oder leerer Parameter: </translation>
    </message>
    <message>
        <source>Active File Information</source>
        <translation>Information zur aktiven Datei</translation>
    </message>
    <message>
        <source>Path : %1</source>
        <translation>Pfad : %1</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <translation>Name : %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Datum : %1</translation>
    </message>
    <message>
        <source>Verification at %1</source>
        <translation>Geprüft am %1</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Zusammenfassung:</translation>
    </message>
    <message>
        <source>Total Blank Lines</source>
        <translation>Leerzeilen insgesamt</translation>
    </message>
    <message>
        <source>Total Comments</source>
        <translation>Kommentare insgesamt</translation>
    </message>
    <message>
        <source>Total Bad Sections</source>
        <translation>Fehlerhafte Abschnitte insgesamt</translation>
    </message>
    <message>
        <source>Total Blank Values</source>
        <translation>Leere Werte insgesamt</translation>
    </message>
    <message>
        <source>Possible Duplicate Sections</source>
        <translation>Mögliche doppelte Abschnitte</translation>
    </message>
    <message>
        <source>Total INI Lines</source>
        <translation>INI-Zeilen insgesamt</translation>
    </message>
    <message>
        <source>File Path   : %1</source>
        <translation>Dateipfad   : %1</translation>
    </message>
    <message>
        <source>File Name   : %1</source>
        <translation>Dateiname   : %1</translation>
    </message>
    <message>
        <source>File Size   : %1 bytes</source>
        <translation>Dateigröße  : %1 Bytes</translation>
    </message>
    <message>
        <source>Create Date : %1</source>
        <translation>Datum       : %1</translation>
    </message>
    <message>
        <source># of INI Sections    = %1</source>
        <translation>Anzahl INI-Abschnitte = %1</translation>
    </message>
    <message>
        <source># of INI Parameters  = %1</source>
        <translation>Anzahl INI-Parameter  = %1</translation>
    </message>
    <message>
        <source># of INI Comments    = %1</source>
        <translation>Anzahl INI-Kommentare = %1</translation>
    </message>
    <message>
        <source># of INI Blank Lines = %1</source>
        <translation>Anzahl INI-Leerzeilen = %1</translation>
    </message>
    <message>
        <source># of INI Lines Total = %1</source>
        <translation>INI-Zeilen insgesamt  = %1</translation>
    </message>
    <message>
        <source># of Lines in File = %1</source>
        <translation>Zeilen in der Datei = %1</translation>
    </message>
    <message>
        <source>The file is its own backup</source>
        <translation>Die Datei ist ihre eigene Sicherung</translation>
    </message>
    <message>
        <source>Unable to write to %1: The file was changed by another program during the repair</source>
        <translation>Kann nicht in %1 schreiben: Die Datei wurde während der Reparatur von einem anderen Programm geändert</translation>
    </message>
</context>
<context>
    <name>karven::FileCommands</name>
    <message>
        <source>%1  -  Active File -&gt; %2</source>
        <translation>%1  -  Aktive Datei -&gt; %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 not INI file process using 
%2?</source>
        <translation>%1 ist keine INI-Datei. Mit 
%2 bearbeiten?</translation>
    </message>
    <message>
        <source>%1

holds NUL bytes, which no INI file holds.

A change of a line that holds one is refused: the change log cannot hold it.</source>
        <translation>%1

enthält NUL-Bytes, die keine INI-Datei enthält.

Eine Änderung einer Zeile, die eines enthält, wird abgelehnt: das Änderungsprotokoll kann es nicht fassen.</translation>
    </message>
    <message>
        <source>Bad INI File!

No Sections Found!

Edit and fix using text editor!</source>
        <translation>Fehlerhafte INI-Datei!

Keine Abschnitte gefunden!

Bitte mit einem Texteditor bearbeiten und korrigieren!</translation>
    </message>
    <message>
        <source>Make backup copy</source>
        <translation>Sicherungskopie anlegen</translation>
    </message>
    <message>
        <source>Backup files *.BAK|*.BAK</source>
        <translation>Sicherungsdateien *.BAK|*.BAK</translation>
    </message>
    <message>
        <source>Backup file created!</source>
        <translation>Sicherungsdatei angelegt!</translation>
    </message>
    <message>
        <source>Initialization Files</source>
        <translation>Initialisierungsdateien</translation>
    </message>
    <message>
        <source>Windows INI Files (*.ini)|*.ini|All Files (*.*)|*.*</source>
        <translation>Windows-INI-Dateien (*.ini)|*.ini|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Kann %1 nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Unable to open %1: No such file or directory</source>
        <translation>Kann %1 nicht öffnen: Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>%1 not INI file process with program
%2?</source>
        <translation>%1 ist keine INI-Datei. Mit dem Programm
%2 bearbeiten?</translation>
    </message>
</context>
<context>
    <name>karven::FileIo</name>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>eine FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>Not a regular file (%1)</source>
        <translation>Keine reguläre Datei (%1)</translation>
    </message>
    <message>
        <source>Larger than %1 bytes, the largest file read here</source>
        <translation>Größer als %1 Bytes, die größte Datei, die hier gelesen wird</translation>
    </message>
    <message>
        <source>Larger than 1 GiB (%1 bytes), the largest file Karven reads</source>
        <translation>Größer als 1 GiB (%1 Bytes), die größte Datei, die Karven liest</translation>
    </message>
    <message>
        <source>The file was changed by another program meanwhile</source>
        <translation>Die Datei wurde inzwischen von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>The path is not valid UTF-8</source>
        <translation>Der Pfad ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>The path holds U+FFFD, the mark of bytes lost in decoding</source>
        <translation>Der Pfad enthält U+FFFD, das Zeichen für beim Decodieren verlorene Bytes</translation>
    </message>
</context>
<context>
    <name>karven::FileLock</name>
    <message>
        <source>Another program kept the folder %1 locked for %2 seconds</source>
        <translation>Ein anderes Programm hielt den Ordner %1 %2 Sekunden lang gesperrt</translation>
    </message>
</context>
<context>
    <name>karven::FileSearch</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Invalid file handle</source>
        <translation>Ungültiges Datei-Handle</translation>
    </message>
    <message>
        <source>Invalid file access code</source>
        <translation>Ungültiger Dateizugriffscode</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Ungültiges Laufwerk</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Lesefehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Schreibfehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>File not assigned</source>
        <translation>Datei nicht zugewiesen</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Datei nicht geöffnet</translation>
    </message>
    <message>
        <source>Not enough memory to perform search.</source>
        <translation>Nicht genug Speicher für die Suche.</translation>
    </message>
    <message>
        <source>Cannot scan %1.
%2.</source>
        <translation>Kann %1 nicht durchsuchen.
%2.</translation>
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
    <name>karven::IniDocument</name>
    <message>
        <source>A section name cannot be blank</source>
        <translation>Ein Abschnittsname kann nicht leer sein</translation>
    </message>
    <message>
        <source>A name or value cannot hold a line break</source>
        <translation>Ein Name oder Wert kann keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>A section name cannot hold &quot;]&quot;: %1</source>
        <translation>Ein Abschnittsname kann kein &quot;]&quot; enthalten: %1</translation>
    </message>
    <message>
        <source>A key cannot be blank</source>
        <translation>Ein Schlüssel kann nicht leer sein</translation>
    </message>
    <message>
        <source>A key cannot begin with &quot;[&quot; or &quot;;&quot;: %1</source>
        <translation>Ein Schlüssel kann nicht mit &quot;[&quot; oder &quot;;&quot; beginnen: %1</translation>
    </message>
    <message>
        <source>A key cannot hold &quot;=&quot;: %1</source>
        <translation>Ein Schlüssel kann kein &quot;=&quot; enthalten: %1</translation>
    </message>
</context>
<context>
    <name>karven::InputDialog</name>
    <message>
        <source>Enter parameter value</source>
        <translation>Wert des Parameters eingeben</translation>
    </message>
    <message>
        <source>Enter Section</source>
        <translation>Abschnitt eingeben</translation>
    </message>
    <message>
        <source>Enter Parameter</source>
        <translation>Parameter eingeben</translation>
    </message>
</context>
<context>
    <name>karven::KarvenIni</name>
    <message>
        <source>cannot start %1: %2</source>
        <translation>kann %1 nicht starten: %2</translation>
    </message>
    <message>
        <source>print the value (DEFAULT, or empty, when absent)</source>
        <translation>den Wert ausgeben (DEFAULT oder leer, wenn er fehlt)</translation>
    </message>
    <message>
        <source>log the prior value, then write</source>
        <translation>den bisherigen Wert protokollieren, dann schreiben</translation>
    </message>
    <message>
        <source>log every key of the section, then erase it</source>
        <translation>jeden Schlüssel des Abschnitts protokollieren, dann ihn löschen</translation>
    </message>
    <message>
        <source>log the key, then leave it with an empty value</source>
        <translation>den Schlüssel protokollieren, dann ihm einen leeren Wert lassen</translation>
    </message>
    <message>
        <source>log the key with its value, then take its line out</source>
        <translation>den Schlüssel mit seinem Wert protokollieren, dann seine Zeile entfernen</translation>
    </message>
    <message>
        <source>set every key of OTHER (&quot;-&quot;: standard input) in FILE, as one change</source>
        <translation>jeden Schlüssel aus OTHER (&quot;-&quot;: Eingabe) in FILE setzen, als eine Änderung</translation>
    </message>
    <message>
        <source>print the key=value lines of the section</source>
        <translation>die Zeilen key=value des Abschnitts ausgeben</translation>
    </message>
    <message>
        <source>print the section header lines</source>
        <translation>die Kopfzeilen der Abschnitte ausgeben</translation>
    </message>
    <message>
        <source>print the change log&apos;s lines of FILE</source>
        <translation>die Zeilen des Änderungsprotokolls zu FILE ausgeben</translation>
    </message>
    <message>
        <source>reverse the latest change of FILE, byte for byte</source>
        <translation>die letzte Änderung von FILE zurücknehmen, Byte für Byte</translation>
    </message>
    <message>
        <source>make the latest undone change of FILE again</source>
        <translation>die zuletzt zurückgenommene Änderung von FILE erneut machen</translation>
    </message>
    <message>
        <source>print FILE:OFFSET for each file holding PATTERN, a folder&apos;s files included</source>
        <translation>FILE:OFFSET je Datei mit PATTERN ausgeben, auch für Dateien in Ordnern</translation>
    </message>
    <message>
        <source>ignore letter case</source>
        <translation>Groß- und Kleinschreibung übergehen</translation>
    </message>
    <message>
        <source>print the names of the files only</source>
        <translation>nur die Namen der Dateien ausgeben</translation>
    </message>
    <message>
        <source>print the editor&apos;s check report, with its summary</source>
        <translation>den Prüfbericht des Editors ausgeben, mit seiner Zusammenfassung</translation>
    </message>
    <message>
        <source>back FILE up (x.ini to x.bck), repair it, log it; print the report</source>
        <translation>FILE sichern (x.ini zu x.bck), reparieren, protokollieren; Bericht zeigen</translation>
    </message>
    <message>
        <source>print the editor&apos;s File Info block</source>
        <translation>den Block Dateiinformation des Editors ausgeben</translation>
    </message>
    <message>
        <source>print a section&apos;s listing, or that of all sections</source>
        <translation>die Liste eines Abschnitts ausgeben, oder die aller Abschnitte</translation>
    </message>
    <message>
        <source>append it to OUTFILE instead</source>
        <translation>sie stattdessen an OUTFILE anhängen</translation>
    </message>
    <message>
        <source>print FILE as the editor does, on the printer of the settings</source>
        <translation>FILE drucken wie der Editor, auf dem Drucker der Einstellungen</translation>
    </message>
    <message>
        <source>print into a PDF file instead</source>
        <translation>stattdessen in eine PDF-Datei drucken</translation>
    </message>
    <message>
        <source>the editor&apos;s whole-file scan: the memo lines, then its boxes&apos; texts</source>
        <translation>die Suche des Editors in der ganzen Datei: Memo-Zeilen, dann Fenstertexte</translation>
    </message>
    <message>
        <source>letter case counts</source>
        <translation>Groß- und Kleinschreibung zählt</translation>
    </message>
    <message>
        <source>also warn of lines the lists do not show</source>
        <translation>auch vor Zeilen warnen, die die Listen nicht zeigen</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 needs a text</source>
        <translation>%1 braucht einen Text</translation>
    </message>
    <message>
        <source>%1 needs a path</source>
        <translation>%1 braucht einen Pfad</translation>
    </message>
    <message>
        <source>no subcommand given</source>
        <translation>kein Unterbefehl angegeben</translation>
    </message>
    <message>
        <source>unknown subcommand &apos;%1&apos;</source>
        <translation>unbekannter Unterbefehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; after the operands: options come first (an operand that begins with &quot;-&quot; follows &quot;--&quot;)</source>
        <translation>Option &apos;%1&apos; nach den Operanden: Optionen kommen zuerst (ein Operand, der mit &quot;-&quot; beginnt, folgt auf &quot;--&quot;)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with %2</source>
        <translation>Option &apos;%1&apos; passt nicht zu %2</translation>
    </message>
    <message>
        <source>--no-log goes with neither --log nor --comment</source>
        <translation>--no-log geht weder mit --log noch mit --comment</translation>
    </message>
    <message>
        <source>too few arguments (expected %1)</source>
        <translation>zu wenige Argumente (erwartet: %1)</translation>
    </message>
    <message>
        <source>too many arguments (expected %1)</source>
        <translation>zu viele Argumente (erwartet: %1)</translation>
    </message>
    <message>
        <source>&quot;-&quot; (standard input) cannot be written: name a file</source>
        <translation>&quot;-&quot; (Standardeingabe) kann nicht geschrieben werden: nennen Sie eine Datei</translation>
    </message>
    <message>
        <source>reads no standard input (&quot;-&quot;)</source>
        <translation>liest keine Standardeingabe (&quot;-&quot;)</translation>
    </message>
    <message>
        <source>standard input (&quot;-&quot;) given twice</source>
        <translation>Standardeingabe (&quot;-&quot;) zweimal angegeben</translation>
    </message>
    <message>
        <source>change the file without logging the change</source>
        <translation>die Datei ändern, ohne die Änderung zu protokollieren</translation>
    </message>
    <message>
        <source>the change log to write (or, for log, to read)</source>
        <translation>das Änderungsprotokoll zum Schreiben (für log: zum Lesen)</translation>
    </message>
    <message>
        <source>log a comment line before the change</source>
        <translation>eine Kommentarzeile vor der Änderung protokollieren</translation>
    </message>
    <message>
        <source>a missing file, section or key: exit 3, nothing done</source>
        <translation>Datei, Abschnitt oder Schlüssel fehlt: Ende mit 3, nichts tun</translation>
    </message>
    <message>
        <source>work the change out, write and log nothing</source>
        <translation>die Änderung ausrechnen, nichts schreiben oder protokollieren</translation>
    </message>
    <message>
        <source>print the change as a unified diff</source>
        <translation>die Änderung als vereinheitlichtes Diff ausgeben</translation>
    </message>
    <message>
        <source>print one JSON document</source>
        <translation>ein JSON-Dokument ausgeben</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und enden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und enden</translation>
    </message>
    <message>
        <source>Usage: karven-ini [OPTION]... SUBCOMMAND [OPTION]... [--] ARGUMENT...
Reads and changes INI files from the shell, through Karven&apos;s change log.

Subcommands:
</source>
        <translation>Aufruf: karven-ini [OPTION]... SUBCOMMAND [OPTION]... [--] ARGUMENT...
Liest und ändert INI-Dateien von der Shell aus, über Karvens Änderungsprotokoll.

Unterbefehle:
</translation>
    </message>
    <message>
        <source>
Options, before or after the subcommand, before its operands (&quot;--&quot; ends them):
</source>
        <translation>
Optionen, vor oder nach dem Unterbefehl, vor den Operanden (&quot;--&quot; beendet sie):
</translation>
    </message>
    <message>
        <source>
Every FILE is taken as given, relative to the current folder; &quot;-&quot; is standard
input for get, section, sections, check, info, find and scan, and as merge&apos;s
OTHER. A value read is trimmed and loses one pair of surrounding quotes; a value
written is written as given. A change that leaves the file&apos;s bytes as they were
writes and logs nothing.
Exit status: 0 done (changed or not), 1 an error (find: no file matched), 2 bad
arguments, 3 not found with --existing. See karven-ini(1).
</source>
        <translation>
Jedes FILE gilt, wie es angegeben ist, relativ zum aktuellen Ordner; &quot;-&quot; ist die
Standardeingabe für get, section, sections, check, info, find und scan, und als
OTHER von merge. Ein gelesener Wert verliert die Leerzeichen außen und ein Paar
Anführungszeichen um ihn; ein Wert wird geschrieben, wie er angegeben ist. Was
die Bytes der Datei lässt, wie sie sind, schreibt und protokolliert nichts.
Rückgabewert: 0 erledigt (geändert oder nicht), 1 ein Fehler (find: keine Datei
passte), 2 falsche Argumente, 3 fehlt (mit --existing). Siehe karven-ini(1).
</translation>
    </message>
    <message>
        <source>Unable to use %1: %2</source>
        <translation>Kann %1 nicht verwenden: %2</translation>
    </message>
    <message>
        <source>Unable to log the comment %1: it is not valid UTF-8</source>
        <translation>Kann den Kommentar %1 nicht protokollieren: er ist kein gültiges UTF-8</translation>
    </message>
</context>
<context>
    <name>karven::LaunchCommands</name>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>An Error occured while trying to run %1!</source>
        <translation>Beim Start von %1 ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>%1is already running ... try again!</source>
        <translation>%1 läuft bereits ... bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>An Error occured! Check path for %1%2!</source>
        <translation>Ein Fehler ist aufgetreten! Bitte den Pfad von %1%2 prüfen!</translation>
    </message>
    <message>
        <source>ERROR: An instance of &lt;%1&gt; 
is probably already running!</source>
        <translation>FEHLER: Eine Instanz von &lt;%1&gt; 
läuft wahrscheinlich bereits!</translation>
    </message>
    <message>
        <source>An Error occured! Check %1 path!</source>
        <translation>Ein Fehler ist aufgetreten! Bitte den Pfad von %1 prüfen!</translation>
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
    <message>
        <source>Add / Update</source>
        <translation>Hinzufügen / Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Hide log</source>
        <translation>Protokoll ausblenden</translation>
    </message>
    <message>
        <source>Horiz Scroll</source>
        <translation>Horizontal blättern</translation>
    </message>
    <message>
        <source>Horizontal Scrollbar ON/OFF</source>
        <translation>Horizontale Bildlaufleiste EIN/AUS</translation>
    </message>
</context>
<context>
    <name>karven::LogViewerCommands</name>
    <message>
        <source>Empty Log File</source>
        <translation>Leere Protokolldatei</translation>
    </message>
    <message>
        <source>%1 entries for %2</source>
        <translation>%1 Einträge für %2</translation>
    </message>
    <message>
        <source>No records in log for %1!</source>
        <translation>Keine Einträge im Protokoll für %1!</translation>
    </message>
    <message>
        <source>%1 items|The logfile contains %1 items</source>
        <translation>%1 Einträge|Die Protokolldatei enthält %1 Einträge</translation>
    </message>
    <message>
        <source>Delete Section:[%1]  Param: (%2) New Value = &lt;%3&gt;?</source>
        <translation>Abschnitt:[%1] löschen?  Param: (%2) Neuer Wert = &lt;%3&gt;?</translation>
    </message>
    <message>
        <source>Delete/Alter Parameter:[%1]  Param: (%2) New Value = &lt;%3&gt;?</source>
        <translation>Parameter löschen/ändern:[%1]?  Param: (%2) Neuer Wert = &lt;%3&gt;?</translation>
    </message>
    <message>
        <source>Add/Alter Parameter:[%1]  Param: (%2) New Value = &lt;%3&gt;?</source>
        <translation>Parameter hinzufügen/ändern:[%1]?  Param: (%2) Neuer Wert = &lt;%3&gt;?</translation>
    </message>
    <message>
        <source>List index out of bounds (-1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (-1)</translation>
    </message>
    <message>
        <source>This line belongs to a change that was never made: it is not applied.</source>
        <translation>Diese Zeile gehört zu einer Änderung, die nie gemacht wurde: sie wird nicht angewendet.</translation>
    </message>
    <message>
        <source>Re-Select the Section [%1]  Parameter {%2} to verify changes</source>
        <translation>Abschnitt [%1]  Parameter {%2} erneut wählen, um die Änderungen zu prüfen</translation>
    </message>
    <message>
        <source>No changes made!</source>
        <translation>Keine Änderungen vorgenommen!</translation>
    </message>
    <message>
        <source>Select line|Click on line you want ro reapply to active INI file</source>
        <translation>Zeile wählen|Die Zeile anklicken, die erneut auf die aktive INI-Datei angewendet werden soll</translation>
    </message>
</context>
<context>
    <name>karven::MailCommands</name>
    <message>
        <source>%1 NOT sent!</source>
        <translation>%1 NICHT gesendet!</translation>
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
        <translation>Nach einem Parameter oder Text im Parameterabschnitt suchen</translation>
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
        <translation>Nur die Protokolleinträge der aktuellen Datei entfernen</translation>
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
        <translation>Rückgängig|Letzte protokollierte Änderung der aktiven Datei zurücknehmen</translation>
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
    <message>
        <source>Karven V%1</source>
        <translation>Karven V%1</translation>
    </message>
    <message>
        <source>DblClick to Close / Right click to Print / Use Edit Menu to Cut and Paste</source>
        <translation>Doppelklick schließt / Rechtsklick druckt / Kopieren: Menü Bearbeiten</translation>
    </message>
</context>
<context>
    <name>karven::MaintenanceCommands</name>
    <message>
        <source>Backup file copy %1 Created!</source>
        <translation>Sicherungskopie %1 erstellt!</translation>
    </message>
    <message>
        <source>Error copying file!
Repair aborted!

%1</source>
        <translation>Fehler beim Kopieren der Datei!
Reparatur abgebrochen!

%1</translation>
    </message>
    <message>
        <source>Check / Repair complete</source>
        <translation>Prüfung / Reparatur abgeschlossen</translation>
    </message>
    <message>
        <source>You Should Make a Backup First!

Do you wish to continue?</source>
        <translation>Sie sollten zuerst eine Sicherung anlegen!

Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Delete file %1 ?</source>
        <translation>Datei %1 löschen?</translation>
    </message>
    <message>
        <source>File not deleted!</source>
        <translation>Datei nicht gelöscht!</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>Kann %1 nicht löschen: %2</translation>
    </message>
    <message>
        <source>%1  -  Active File: {}</source>
        <translation>%1  -  Aktive Datei: {}</translation>
    </message>
    <message>
        <source>%1 deleted!</source>
        <translation>%1 gelöscht!</translation>
    </message>
</context>
<context>
    <name>karven::MultiFileSearch</name>
    <message>
        <source>INI Files (*.ini)</source>
        <translation>INI-Dateien (*.ini)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>karven::MultiFileSearchWindow</name>
    <message>
        <source>Search for String in File(s)</source>
        <translation>Text in Datei(en) suchen</translation>
    </message>
    <message>
        <source>Enter search string</source>
        <translation>Suchtext eingeben</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select file(s)</source>
        <translation>Datei(en) wählen</translation>
    </message>
    <message>
        <source>Search in selected files</source>
        <translation>In den gewählten Dateien suchen</translation>
    </message>
    <message>
        <source>Cancel the operation</source>
        <translation>Den Vorgang abbrechen</translation>
    </message>
</context>
<context>
    <name>karven::NoPrinter</name>
    <message>
        <source>No printer</source>
        <translation>Kein Drucker</translation>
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
        <translation>Folgen/Vorangehen|Parameter stehen im Befehl nach oder vor dem Dateinamen</translation>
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
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Kann %1 nicht lesen: %2</translation>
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
    <name>karven::ProfileEdit</name>
    <message>
        <source>The change of %1 is made, but its folder could not be flushed to disk: %2</source>
        <translation>Die Änderung von %1 ist gemacht, aber ihr Ordner konnte nicht auf die Platte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kann nicht in %1 schreiben: %2</translation>
    </message>
    <message>
        <source>The change was not begun</source>
        <translation>Die Änderung wurde nicht begonnen</translation>
    </message>
    <message>
        <source>Nothing was redone: the change of %1 was too large for the undo journal to keep</source>
        <translation>Nichts wiederhergestellt: die Änderung von %1 war zu groß für das Rückgängig-Journal</translation>
    </message>
    <message>
        <source>Nothing was undone: the change of %1 was too large for the undo journal to keep</source>
        <translation>Nichts rückgängig gemacht: die Änderung von %1 war zu groß für das Rückgängig-Journal</translation>
    </message>
    <message>
        <source>Nothing was redone: %1 was changed by another program since</source>
        <translation>Nichts wiederhergestellt: %1 wurde inzwischen von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>Nothing was undone: %1 was changed by another program since</source>
        <translation>Nichts rückgängig gemacht: %1 wurde inzwischen von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>nothing is logged</source>
        <translation>nichts wird protokolliert</translation>
    </message>
    <message>
        <source>a record does not check</source>
        <translation>ein Eintrag ist fehlerhaft</translation>
    </message>
    <message>
        <source>The undo journal %1 does not match %2: nothing was changed</source>
        <translation>Das Rückgängig-Journal %1 passt nicht zu %2: nichts wurde geändert</translation>
    </message>
    <message>
        <source>%1: this change cannot be undone</source>
        <translation>%1: diese Änderung kann nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <source>

The change log %1 keeps the lines of this change, which was not made: %2. Undo and the log viewer skip them.</source>
        <translation>

Das Änderungsprotokoll %1 behält die Zeilen dieser Änderung, die nicht gemacht wurde: %2. Rückgängig und das Protokollfenster übergehen sie.</translation>
    </message>
    <message>
        <source>

The change log %1 keeps the lines of this change, which was not made: %2.</source>
        <translation>

Das Änderungsprotokoll %1 behält die Zeilen dieser Änderung, die nicht gemacht wurde: %2.</translation>
    </message>
</context>
<context>
    <name>karven::PurgeCommands</name>
    <message>
        <source>Empty Logfile ?</source>
        <translation>Protokolldatei leeren?</translation>
    </message>
    <message>
        <source>File %1 NOT purged!</source>
        <translation>Datei %1 NICHT bereinigt!</translation>
    </message>
    <message>
        <source>File %1 purged!</source>
        <translation>Datei %1 bereinigt!</translation>
    </message>
    <message>
        <source>Remove %1 entries from Logfile ?</source>
        <translation>Die Einträge von %1 aus der Protokolldatei entfernen?</translation>
    </message>
    <message>
        <source>No changes made!</source>
        <translation>Keine Änderungen vorgenommen!</translation>
    </message>
    <message>
        <source>%1 entries in %2 for %3 deleted!</source>
        <translation>%1 Einträge in %2 für %3 gelöscht!</translation>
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
    <name>karven::Reapply</name>
    <message>
        <source>A section without a name is not erased: no change could bring it back</source>
        <translation>Ein Abschnitt ohne Namen wird nicht gelöscht: keine Änderung könnte ihn zurückbringen</translation>
    </message>
    <message>
        <source>... (%1 characters)</source>
        <translation>... (%1 Zeichen)</translation>
    </message>
</context>
<context>
    <name>karven::ResultList</name>
    <message>
        <source>No File Selected!</source>
        <translation>Keine Datei ausgewählt!</translation>
    </message>
    <message>
        <source>Files Containing Search String</source>
        <translation>Dateien mit dem Suchtext</translation>
    </message>
    <message numerus="yes">
        <source>%n Files contain *%1*</source>
        <translation>
            <numerusform>%n Datei enthält *%1*</numerusform>
            <numerusform>%n Dateien enthalten *%1*</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karven::ResultListWindow</name>
    <message>
        <source>Files containing the search string</source>
        <translation>Dateien, die den Suchtext enthalten</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open selected file</source>
        <translation>Die gewählte Datei öffnen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hide form</source>
        <translation>Das Fenster ausblenden</translation>
    </message>
    <message>
        <source>Horiz Scroll</source>
        <translation>Horizontal blättern</translation>
    </message>
    <message>
        <source>Horizontal Scrollbar ON/OFF</source>
        <translation>Horizontale Bildlaufleiste EIN/AUS</translation>
    </message>
    <message>
        <source>Double click to Open File</source>
        <translation>Doppelklick öffnet die Datei</translation>
    </message>
</context>
<context>
    <name>karven::SearchChooser</name>
    <message>
        <source>Search Pattern</source>
        <translation>Suchmuster</translation>
    </message>
    <message>
        <source>Search for &amp;Section</source>
        <translation>Nach &amp;Abschnitt suchen</translation>
    </message>
    <message>
        <source>Search for &amp;Parameter</source>
        <translation>Nach &amp;Parameter suchen</translation>
    </message>
    <message>
        <source>Search Entire &amp;File</source>
        <translation>Ganze &amp;Datei durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>karven::Settings</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Kann %1 nicht lesen: %2</translation>
    </message>
</context>
<context>
    <name>karven::SingleFileScan</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>INI Files|*.ini|All Files|*.*</source>
        <translation>INI-Dateien|*.ini|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Scan file %1 for ?</source>
        <translation>Datei %1 durchsuchen nach?</translation>
    </message>
    <message>
        <source>String NOT found in %1</source>
        <translation>Text NICHT gefunden in %1</translation>
    </message>
    <message>
        <source>String found in %1</source>
        <translation>Text gefunden in %1</translation>
    </message>
    <message>
        <source>%1 not INI file</source>
        <translation>%1 ist keine INI-Datei</translation>
    </message>
    <message>
        <source>An Error occured while trying to open %1!</source>
        <translation>Beim Öffnen von %1 ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Enter search string</source>
        <translation>Suchtext eingeben</translation>
    </message>
</context>
<context>
    <name>karven::SingleFileScanWindow</name>
    <message>
        <source>File Search Specification</source>
        <translation>Suche in einer Datei</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Enter a string and/or click Open</source>
        <translation>Einen Text eingeben und/oder Öffnen anklicken</translation>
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
    <name>karven::Startup</name>
    <message>
        <source>Karven V%1</source>
        <translation>Karven V%1</translation>
    </message>
    <message>
        <source>%1

KARVEN will now Exit!</source>
        <translation>%1

KARVEN wird jetzt beendet!</translation>
    </message>
    <message>
        <source>Help file missing!

Incomplete configuration...Aborting!</source>
        <translation>Hilfedatei fehlt!

Unvollständige Einrichtung ... Abbruch!</translation>
    </message>
    <message>
        <source>INIFile %1 NOT Found!

KARVEN will create a new one!</source>
        <translation>INI-Datei %1 NICHT gefunden!

KARVEN legt eine neue an!</translation>
    </message>
    <message>
        <source>Error occured</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>File passed as parameter %1
cannot be opened: %2</source>
        <translation>Die als Parameter übergebene Datei %1
kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>File passed as parameter %1
does not exist!</source>
        <translation>Die als Parameter übergebene Datei %1
existiert nicht!</translation>
    </message>
    <message>
        <source>KARVEN.INI file missing from %1 !</source>
        <translation>Die Datei KARVEN.INI fehlt in %1!</translation>
    </message>
    <message>
        <source>INIFile %1 NOT Found!

KARVEN.INI file Template now in %2 !</source>
        <translation>INI-Datei %1 NICHT gefunden!

Die Vorlage der Datei KARVEN.INI liegt jetzt in %2!</translation>
    </message>
</context>
<context>
    <name>karven::StepSearch</name>
    <message>
        <source> Section string %1 not found!</source>
        <translation> Abschnittstext %1 nicht gefunden!</translation>
    </message>
    <message>
        <source> Parameter string {%1} not found!</source>
        <translation> Parametertext {%1} nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>karven::StepSearchWindow</name>
    <message>
        <source>String Search</source>
        <translation>Textsuche</translation>
    </message>
    <message>
        <source>C&amp;ase Sensitive</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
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
    <message>
        <source>dd/MM/yy hh:mm AP</source>
        <extracomment>The statistics window&apos;s clock, in Qt&apos;s date and time format: &quot;/&quot; and &quot;:&quot; stand for the system&apos;s separators; &quot;hh&quot; with &quot;AP&quot; is the 12-hour clock, &quot;HH&quot; the 24-hour one.</extracomment>
        <translation>dd/MM/yy HH:mm</translation>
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
        <translation>Freie Dateihandles|Freie Dateihandles des Programms: 1 - offene Dateien / Grenze</translation>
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
<context>
    <name>karven::TextBuffer</name>
    <message>
        <source>The file is %1 text, which Karven reads but does not write</source>
        <translation>Die Datei ist %1-Text, den Karven liest, aber nicht schreibt</translation>
    </message>
    <message>
        <source>The file is Latin-1 text, which cannot hold &quot;%1&quot; (U+%2)</source>
        <translation>Die Datei ist Latin-1-Text, der &quot;%1&quot; (U+%2) nicht fassen kann</translation>
    </message>
    <message>
        <source>The file is %1 text, which cannot hold &quot;%2&quot; (not valid UTF-8)</source>
        <translation>Die Datei ist %1-Text, der &quot;%2&quot; nicht fassen kann (kein gültiges UTF-8)</translation>
    </message>
</context>
<context>
    <name>karven::UndoCommands</name>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redone: [%1]</source>
        <translation>Wiederhergestellt: [%1]</translation>
    </message>
    <message>
        <source>Undone: [%1]</source>
        <translation>Rückgängig gemacht: [%1]</translation>
    </message>
    <message>
        <source>Redone: [%1] %2</source>
        <translation>Wiederhergestellt: [%1] %2</translation>
    </message>
    <message>
        <source>Undone: [%1] %2</source>
        <translation>Rückgängig gemacht: [%1] %2</translation>
    </message>
</context>
<context>
    <name>karven::UndoJournal</name>
    <message>
        <source>there is none</source>
        <translation>es gibt keines</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>its header is not a journal&apos;s</source>
        <translation>sein Kopf ist nicht der eines Journals</translation>
    </message>
    <message>
        <source>the change log was replaced since</source>
        <translation>das Änderungsprotokoll wurde seither ersetzt</translation>
    </message>
    <message>
        <source>the change log is gone</source>
        <translation>das Änderungsprotokoll ist fort</translation>
    </message>
    <message>
        <source>a record at byte %1 does not check</source>
        <translation>ein Eintrag bei Byte %1 ist fehlerhaft</translation>
    </message>
    <message>
        <source>the change log was cut since</source>
        <translation>das Änderungsprotokoll wurde seither gekürzt</translation>
    </message>
    <message>
        <source>The undo journal %1 is damaged: a record does not check</source>
        <translation>Das Rückgängig-Journal %1 ist beschädigt: ein Eintrag ist fehlerhaft</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kann nicht in %1 schreiben: %2</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>Kann %1 nicht löschen: %2</translation>
    </message>
</context>
<context>
    <name>karven::UndoStep</name>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>is damaged (%1)</source>
        <translation>ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>does not belong to this change log (%1)</source>
        <translation>gehört nicht zu diesem Änderungsprotokoll (%1)</translation>
    </message>
    <message>
        <source>The undo journal %1 %2: redone from the change log&apos;s lines alone, which give values as they read, not their bytes</source>
        <extracomment>%1 the journal&apos;s path, %2 why it is not used (&quot;is missing&quot;, &quot;is damaged (...)&quot;, ...)</extracomment>
        <translation>Das Rückgängig-Journal %1 %2: allein aus den Zeilen des Änderungsprotokolls wiederhergestellt, die Werte so geben, wie sie gelesen werden, nicht ihre Bytes</translation>
    </message>
    <message>
        <source>The undo journal %1 %2: undone from the change log&apos;s lines alone, which give values as they read, not their bytes</source>
        <translation>Das Rückgängig-Journal %1 %2: allein aus den Zeilen des Änderungsprotokolls rückgängig gemacht, die Werte so geben, wie sie gelesen werden, nicht ihre Bytes</translation>
    </message>
</context>
<context>
    <name>karven::ViewState</name>
    <message>
        <source>Click on Section|Select section to display parameter and value list</source>
        <translation>Abschnitt anklicken|Einen Abschnitt wählen, um seine Parameter und Werte zu zeigen</translation>
    </message>
    <message>
        <source>Click to select parameter|Select parameter and edit value in lower box</source>
        <translation>Parameter anklicken|Parameter wählen und seinen Wert im unteren Feld bearbeiten</translation>
    </message>
</context>
<context>
    <name>karven::WholeFileScan</name>
    <message>
        <source>Section %1 is empty!</source>
        <translation>Abschnitt %1 ist leer!</translation>
    </message>
    <message>
        <source>%1 String Match Statistics are:

%2 Sections containing &lt;%3&gt; of a Total %4
%5 Parameters containing &lt;%3&gt; of a Total %6
</source>
        <extracomment>%1 the file, %2 and %5 the matches, %3 the pattern, %4 and %6 the totals</extracomment>
        <translation>Treffer-Statistik für %1:

%2 Abschnitte enthalten &lt;%3&gt; von insgesamt %4
%5 Parameter enthalten &lt;%3&gt; von insgesamt %6
</translation>
    </message>
    <message>
        <source>%1 sections</source>
        <translation>%1 Abschnitte</translation>
    </message>
    <message>
        <source>%1 parameters</source>
        <translation>%1 Parameter</translation>
    </message>
    <message>
        <source>Checking &lt;%1&gt; for bogus lines</source>
        <translation>Prüfe &lt;%1&gt; auf ungültige Zeilen</translation>
    </message>
    <message>
        <source>%1

Contains %2 lines 
that are commented out by &apos;;&apos;

An additional %3 lines
are blank or not processed by KARVEN!

Please check and repair this file with
KARVEN or a text editor as necessary!</source>
        <translation>%1

enthält %2 Zeilen, 
die mit &apos;;&apos; auskommentiert sind.

Weitere %3 Zeilen
sind leer oder werden von KARVEN nicht verarbeitet!

Bitte prüfen und reparieren Sie diese Datei mit
KARVEN oder einem Texteditor!</translation>
    </message>
    <message>
        <source>%1

may contain formatting errors, please check it
using a standard text editor!</source>
        <translation>%1

kann Formatfehler enthalten, bitte prüfen Sie sie
mit einem Texteditor!</translation>
    </message>
</context>
<context>
    <name>karven::WholeFileScanWindow</name>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Match Totals</source>
        <translation>Treffer insgesamt</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>Suchoptionen</translation>
    </message>
    <message>
        <source>C&amp;ase Sensitive</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Check &amp;Invalid</source>
        <translation>&amp;Ungültige prüfen</translation>
    </message>
    <message>
        <source>Copy to CLipBoard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Print Information</source>
        <translation>Information drucken</translation>
    </message>
    <message>
        <source>Print the contents of this memo</source>
        <translation>Den Inhalt dieses Memos drucken</translation>
    </message>
    <message>
        <source>Sections Processed|Percentage of Sections processed</source>
        <translation>Bearbeitete Abschnitte|Anteil der bearbeiteten Abschnitte</translation>
    </message>
    <message>
        <source>Parameter Progress|Percentage of parameters per section processed</source>
        <translation>Fortschritt der Parameter|Anteil der bearbeiteten Parameter je Abschnitt</translation>
    </message>
</context>
<context>
    <name>karven::cli::HistorySubcommands</name>
    <message>
        <source>works from the change log, so not with --no-log</source>
        <translation>arbeitet mit dem Änderungsprotokoll, also nicht mit --no-log</translation>
    </message>
    <message>
        <source>Nothing to redo in %1</source>
        <translation>Nichts wiederherzustellen in %1</translation>
    </message>
    <message>
        <source>Nothing to undo in %1</source>
        <translation>Nichts rückgängig zu machen in %1</translation>
    </message>
</context>
<context>
    <name>karven::cli::Invocation</name>
    <message>
        <source>Try &apos;karven-ini --help&apos;.</source>
        <translation>Versuchen Sie &apos;karven-ini --help&apos;.</translation>
    </message>
    <message>
        <source>%1; the change log it names is not known</source>
        <translation>%1; das Änderungsprotokoll, das sie nennen, ist nicht bekannt</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>Standard input holds more than 1 GiB</source>
        <translation>Die Standardeingabe enthält mehr als 1 GiB</translation>
    </message>
    <message>
        <source>Unable to use %1: %2</source>
        <translation>Kann %1 nicht verwenden: %2</translation>
    </message>
</context>
<context>
    <name>karven::cli::KeyedSubcommands</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kann nicht in %1 schreiben: %2</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
</context>
<context>
    <name>karven::cli::MaintenanceSubcommands</name>
    <message>
        <source>Backup file copy %1 Created!</source>
        <translation>Sicherungskopie %1 erstellt!</translation>
    </message>
    <message>
        <source>Error copying file! %1: %2
Repair aborted!</source>
        <translation>Fehler beim Kopieren der Datei! %1: %2
Reparatur abgebrochen!</translation>
    </message>
</context>
<context>
    <name>karven::cli::PrintSubcommands</name>
    <message>
        <source>%1: no section [%2]</source>
        <translation>%1: kein Abschnitt [%2]</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kann nicht in %1 schreiben: %2</translation>
    </message>
    <message>
        <source>Printing is not available</source>
        <translation>Drucken ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Unable to print %1: %2</source>
        <translation>Kann %1 nicht drucken: %2</translation>
    </message>
    <message>
        <source>No file to print! %1</source>
        <translation>Keine Datei zum Drucken! %1</translation>
    </message>
    <message>
        <source>%1; the printer it names is not known</source>
        <translation>%1; der Drucker, den sie nennen, ist nicht bekannt</translation>
    </message>
    <message>
        <source>No printer is installed or configured: give --pdf OUT.pdf, or choose one with the editor&apos;s Printer Setup</source>
        <translation>Kein Drucker ist installiert oder eingerichtet: geben Sie --pdf OUT.pdf an, oder wählen Sie einen in der Druckereinrichtung des Editors</translation>
    </message>
</context>
<context>
    <name>karven::cli::SearchSubcommands</name>
    <message>
        <source>PATTERN is longer than %1 bytes</source>
        <translation>PATTERN ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>Cannot scan %1.
%2.</source>
        <translation>Kann %1 nicht durchsuchen.
%2.</translation>
    </message>
    <message>
        <source>Unable to keep standard input in %1: %2</source>
        <translation>Kann die Standardeingabe nicht in %1 aufbewahren: %2</translation>
    </message>
</context>
</TS>
