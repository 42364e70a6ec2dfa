<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <location filename="../Dialogs.cpp" line="+57"/>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+237"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>About Parvane</source>
        <translation>Über Parvane</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Finishing…</source>
        <extracomment>The progress box&apos;s button once the originals are being deleted: the run can no longer be cancelled and is finishing.</extracomment>
        <translation>Wird abgeschlossen…</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Copying file %1 of %2:
%3</source>
        <extracomment>The progress box. %1: the number of the file at hand; %2: how many there are; %3: the file&apos;s name.</extracomment>
        <translation>Datei %1 von %2 wird kopiert:
%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deleting originals, %1 of %2:
%3</source>
        <extracomment>The progress box while originals are deleted. %1: the number of the original at hand; %2: how many there are; %3: the file&apos;s name.</extracomment>
        <translation>Original %1 von %2 wird gelöscht:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <location filename="../FileList.cpp" line="+237"/>
        <source>Copy all lines</source>
        <translation>Alle Zeilen kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save list as…</source>
        <translation>Liste speichern unter…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Parvane</source>
        <translation>Über Parvane</translation>
    </message>
</context>
<context>
    <name>parvane::FolderBrowserDialog</name>
    <message>
        <location filename="../FolderBrowserDialog.cpp" line="+66"/>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse for Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+26"/>
        <source>Current Folder</source>
        <translation>Aktueller Ordner</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <location filename="../../core/include/MigrationText.h" line="+26"/>
        <source>not migrated: unknown car name</source>
        <translation>nicht übertragen: unbekannter Fahrzeugname</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not migrated: Windows programs cannot open a file whose name ends in a dot</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name ends in a dot (written by another system, Linux say, on a shared disk). Windows drops that dot from every path, so no program reaches the file by its name; the user must rename it.</extracomment>
        <translation>nicht übertragen: Windows-Programme können keine Datei öffnen, deren Name auf einen Punkt endet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not migrated: Windows programs cannot open a file whose name ends in a space</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name ends in a space (a blank), which Windows drops from every path, as it does a dot at the end.</extracomment>
        <translation>nicht übertragen: Windows-Programme können keine Datei öffnen, deren Name auf ein Leerzeichen endet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not migrated: Windows file names cannot hold the character %1</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name (written by another system on a shared disk) holds a character that no Windows file name may hold. %1: that character: a backslash, a slash, a colon, an asterisk, a question mark, a double quote, an angle bracket or a vertical bar; or a control character, written out as an escape.</extracomment>
        <translation>nicht übertragen: Windows-Dateinamen dürfen das Zeichen %1 nicht enthalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>nicht übertragen: Eine zuvor in diesem Durchlauf verarbeitete Datei hat denselben neuen Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>nicht übertragen: Eine zuvor in diesem Durchlauf verarbeitete Datei konnte nicht unter demselben neuen Namen kopiert werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the new path names the old file itself</source>
        <translation>Kopieren fehlgeschlagen: Der neue Pfad verweist auf die alte Datei selbst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>Kopieren fehlgeschlagen: Der neue Pfad verweist auf eine andere Datei im alten Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>Kopieren fehlgeschlagen: Die Datei unter dem neuen Pfad ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>Kopieren fehlgeschlagen: Unter dem neuen Pfad befindet sich ein Ordner, eine Pipe oder eine Gerätedatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>Kopieren fehlgeschlagen: Unter dem neuen Pfad befindet sich bereits eine Datei, und der alte Ordner konnte nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>copy failed: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words, or one of the clauses &quot;it is a folder&quot; and &quot;it is not a regular file&quot;.</extracomment>
        <translation>Kopieren fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>Kopieren fehlgeschlagen: Die Kopie konnte nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>nicht gelöscht: Eine andere Datei im alten Ordner hat denselben neuen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>nicht gelöscht: Der alte Ordner konnte nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>nicht gelöscht: Die Kopie wurde nach ihrer Erstellung ersetzt oder geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not deleted: the file changed after it was copied</source>
        <translation>nicht gelöscht: Die Datei wurde nach dem Kopieren geändert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not deleted: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>nicht gelöscht: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown outcome</source>
        <translation>unbekanntes Ergebnis</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the drive has no Recycle Bin, as it is a removable drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Das Laufwerk hat keinen Papierkorb, da es ein Wechseldatenträger ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is a network drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Das Laufwerk hat keinen Papierkorb, da es ein Netzlaufwerk ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is a CD or DVD drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Das Laufwerk hat keinen Papierkorb, da es ein CD- oder DVD-Laufwerk ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the drive has no Recycle Bin, as it is a RAM disk</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Das Laufwerk hat keinen Papierkorb, da es eine RAM-Disk ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as Windows cannot tell what kind of drive it is</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Das Laufwerk hat keinen Papierkorb, da Windows den Laufwerkstyp nicht erkennen kann</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as a policy of this computer turns it off</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Der Papierkorb ist für das Laufwerk durch eine Richtlinie dieses Computers deaktiviert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is turned off for this drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Der Papierkorb ist für dieses Laufwerk deaktiviert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows finds no Recycle Bin on the drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Windows findet für das Laufwerk keinen Papierkorb</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>[listing stopped early: %1]</source>
        <extracomment>The list&apos;s last line when the old folder could not be read to the end. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>[Der alte Ordner konnte nicht vollständig gelesen werden: %1]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Files updated: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Übertragene Dateien: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files deleted: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Gelöschte Dateien: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files skipped: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Übersprungene Dateien: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files not looked at (the run was cancelled): %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Nicht verarbeitete Dateien (Durchlauf abgebrochen): %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files not looked at (an error stopped the run): %1</source>
        <extracomment>A line of the report, after an error such as running out of memory stopped the run. %1: a count of files.</extracomment>
        <translation>Nicht verarbeitete Dateien (Durchlauf wegen eines Fehlers abgebrochen): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The listing of the old folder stopped early: %1</source>
        <extracomment>A line of the report. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>Der alte Ordner konnte nicht vollständig gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1 for reading.</source>
        <extracomment>An error box. %1: the full path of the old folder, data/settings under the simulator&apos;s folder.</extracomment>
        <translation>%1 konnte nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <extracomment>An error box. %1: the full path of the old folder. &quot;Fix&quot; is the button that runs the copy.</extracomment>
        <translation>In %1 läuft gerade ein anderer Parvane-Durchlauf. Es wurde nichts geändert; klicken Sie erneut auf „Reparieren“, sobald dieser beendet ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <extracomment>An error box. %1: the full path of the old folder; %2: the system&apos;s reason in its own words, without its final full stop.</extracomment>
        <translation>%1 konnte nicht für andere Durchläufe gesperrt werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <extracomment>In brackets after a list line. %1: why the Recycle Bin did not take the file, one of the clauses below beginning &quot;the drive has no Recycle Bin&quot;, or Windows&apos; own text.</extracomment>
        <translation>Kopieren fehlgeschlagen: Die Datei unter dem neuen Pfad enthält abweichende Daten und konnte nicht in den Papierkorb verschoben werden: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <extracomment>In brackets after a list line. %1: why the trash did not take the file, a clause such as &quot;no trash on this file system can take it&quot;, or the system&apos;s own text.</extracomment>
        <translation>Kopieren fehlgeschlagen: Die Datei unter dem neuen Pfad enthält abweichende Daten und konnte nicht in den Papierkorb verschoben werden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>copy failed: another program saved a file at the new path meanwhile; that file stays</source>
        <extracomment>In brackets after a list line: the run&apos;s copy was discarded because another program (the simulator, say) saved a file at the new path in the moment before the copy was to take its place; that file stays where it is.</extracomment>
        <translation>Kopieren fehlgeschlagen: Ein anderes Programm hat inzwischen eine Datei unter dem neuen Pfad gespeichert; sie bleibt erhalten</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>nicht gelöscht: Ein anderes Programm hat die Datei nach dem Kopieren entfernt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <extracomment>In brackets after the line of a copy that replaced a file with other bytes: that file is not lost.</extracomment>
        <translation>Die Datei, die zuvor unter dem neuen Pfad lag, ist jetzt im Papierkorb</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file that stood at the new path is in the trash</source>
        <extracomment>In brackets after the line of a copy that replaced a file with other bytes: that file is not lost.</extracomment>
        <translation>Die Datei, die zuvor unter dem neuen Pfad lag, ist jetzt im Papierkorb</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Files moved to the Recycle Bin: %1</source>
        <extracomment>A line of the report. %1: a count of files that stood at a new path and went to the Recycle Bin.</extracomment>
        <translation>In den Papierkorb verschobene Dateien: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files moved to the trash: %1</source>
        <extracomment>A line of the report. %1: a count of files that stood at a new path and went to the trash.</extracomment>
        <translation>In den Papierkorb verschobene Dateien: %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>no trash on this file system can take it</source>
        <extracomment>A clause after &quot;could not be moved to the trash:&quot;; the trash folder it tried and the system&apos;s reason follow it in brackets.</extracomment>
        <translation>Auf diesem Dateisystem gibt es keinen Papierkorb, der die Datei aufnehmen kann</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Die Datei ist zu groß für den Papierkorb ihres Laufwerks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path is too long for the Recycle Bin</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Der Pfad ist zu lang für den Papierkorb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the Recycle Bin cannot take a file of this name</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Der Papierkorb kann keine Datei mit diesem Namen aufnehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the move to the Recycle Bin was cancelled</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Das Verschieben in den Papierkorb wurde abgebrochen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is still there after the move to the Recycle Bin</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Die Datei ist nach dem Verschieben in den Papierkorb noch vorhanden</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>copy failed: the folder %1 does not exist</source>
        <extracomment>In brackets after a list line. %1: the full path of the new folder that is not there, data/setups or data/colours under the simulator&apos;s folder.</extracomment>
        <translation>Kopieren fehlgeschlagen: Der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>it is a folder</source>
        <extracomment>After &quot;copy failed:&quot;: what bears a setup&apos;s or colour scheme&apos;s name in the old folder is a folder, not a file.</extracomment>
        <translation>Es handelt sich um einen Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <extracomment>After &quot;copy failed:&quot;: what bears the name is a pipe, a device or a link, not a file.</extracomment>
        <translation>Es handelt sich um keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1000</source>
        <extracomment>One thousand as your language writes it, or ten thousand where it leaves four digits whole: counts take its mark between groups of digits, from its number of digits on. 1000 where counts are written without any grouping.</extracomment>
        <translation>1.000</translation>
    </message>
</context>
<context>
    <name>parvane::ParvaneApplication</name>
    <message>
        <location filename="../ParvaneApplication.cpp" line="+15"/>
        <source>Parvane ran out of memory. Close other programs, or free some memory, and try again. If a run stopped because of this, it deleted nothing after that point; its list and report say how far it got.</source>
        <translation>Parvane hat nicht mehr genügend Arbeitsspeicher. Schließen Sie andere Programme oder geben Sie Speicher frei, und versuchen Sie es dann erneut. Wurde dadurch ein Durchlauf abgebrochen, hat er ab dieser Stelle nichts mehr gelöscht; Liste und Bericht zeigen, wie weit er gekommen ist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>parvane::TFrmMain</name>
    <message>
        <location filename="../Main.cpp" line="+88"/>
        <source>Dromik Parvane</source>
        <translation>Dromik Parvane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Dromik Root Path </source>
        <translation> Dromik-Hauptordner </translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+29"/>
        <source>Fix</source>
        <extracomment>The button that runs the copy, 75 pixels wide: a short verb, &quot;put right&quot;.</extracomment>
        <translation>Reparieren</translation>
    </message>
    <message>
        <location line="-25"/>
        <source> Files </source>
        <translation> Dateien </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <source>Auto-delete original files</source>
        <translation>Originaldateien automatisch löschen</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Browse for your Dromik root dir</source>
        <translation>Dromik-Hauptordner auswählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dromik root folder</source>
        <extracomment>The root folder field, to screen readers.</extracomment>
        <translation>Dromik-Hauptordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder. Ctrl+Enter opens the folder browser.</source>
        <extracomment>The root folder field, to screen readers. &quot;Fix&quot; is the button that runs the copy.</extracomment>
        <translation>Der Hauptordner des Simulators. „Reparieren“ ist aktiv, solange das Feld einen vorhandenen Ordner angibt. Strg+Eingabe öffnet die Ordnerauswahl.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The simulator&apos;s root folder; Ctrl+Enter opens the folder browser</source>
        <translation>Der Hauptordner des Simulators; Strg+Eingabe öffnet die Ordnerauswahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the root folder</source>
        <translation>Hauptordner auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Öffnet die Ordnerauswahl; Strg+Eingabe im Feld bewirkt dasselbe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Hauptordner auswählen (Strg+Eingabe)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <extracomment>What the Fix button does, to screen readers. Colour schemes: the cars&apos; paint schemes (liveries). data/settings, data/setups and data/colours are folder names: keep them.</extracomment>
        <translation>Kopiert die Setups und Farbschemas aus data/settings unter ihren neuen Namen nach data/setups und data/colours.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Löscht jedes Original, sobald dessen Kopie sicher auf dem Datenträger gespeichert ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dromik Root Path</source>
        <translation>Dromik-Hauptordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <extracomment>The list, to screen readers. A colour file holds a car&apos;s paint scheme (livery).</extracomment>
        <translation>Eine Zeile je Setup- oder Farbschemadatei mit altem und neuem Pfad; Zeilen von Dateien, die nicht wie vorgesehen übertragen wurden, sind mit einer Warnung markiert und nennen den Grund.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>[the run stopped here on an error; nothing was deleted after it]</source>
        <extracomment>The list&apos;s last line when an error, such as running out of memory, stopped the run.</extracomment>
        <translation>[Der Durchlauf wurde hier wegen eines Fehlers abgebrochen; danach wurde nichts mehr gelöscht]</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Copied; the file that stood at the new path is in the Recycle Bin:</source>
        <extracomment>The heading, in the report&apos;s details, of the lines whose copy replaced a file with other bytes, which went to the Recycle Bin.</extracomment>
        <translation>Kopiert; die Datei, die zuvor unter dem neuen Pfad lag, ist jetzt im Papierkorb:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied; the file that stood at the new path is in the trash:</source>
        <extracomment>The heading, in the report&apos;s details, of the lines whose copy replaced a file with other bytes, which went to the trash.</extracomment>
        <translation>Kopiert; die Datei, die zuvor unter dem neuen Pfad lag, ist jetzt im Papierkorb:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <extracomment>The About box. %1: Parvane&apos;s version; %2: Qt&apos;s version; %3: the web address of the sources. Colour schemes: the cars&apos; paint schemes (liveries). data/settings, data/setups and data/colours are folder names: keep them.</extracomment>
        <translation>Parvane %1

Überträgt gespeicherte Setups und Farbschemas von data/settings nach data/setups und data/colours, benannt nach den Fahrzeugkürzeln.

MIT-Lizenz. Erstellt mit Qt %2, das der GNU LGPL Version 3 unterliegt. Quelltext von Parvane, der Qt-Quelltext, mit dem es erstellt wurde, und eine Anleitung zum Erstellen mit einem geänderten Qt: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save list as</source>
        <translation>Liste speichern unter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>parvane-list.txt</source>
        <extracomment>The file name the save dialog proposes for the list; keep it short, with .txt.</extracomment>
        <translation>parvane-liste.txt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not save the list to %1: %2</source>
        <extracomment>An error box. %1: the file&apos;s full path; %2: the system&apos;s reason in its own words.</extracomment>
        <translation>Die Liste konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
</context>
</TS>
