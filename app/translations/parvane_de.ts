<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Über Parvane</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copying file %1 of %2:
%3</source>
        <translation>Datei %1 von %2 wird kopiert:
%3</translation>
    </message>
    <message>
        <source>Deleting originals, %1 of %2:
%3</source>
        <translation>Original %1 von %2 wird gelöscht:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <source>Copy all lines</source>
        <translation>Alle Zeilen kopieren</translation>
    </message>
    <message>
        <source>Save list as…</source>
        <translation>Liste speichern unter…</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Über Parvane</translation>
    </message>
</context>
<context>
    <name>parvane::FolderBrowserDialog</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Aktueller Ordner</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <source>not migrated: unknown car name</source>
        <translation>nicht übertragen: unbekannter Fahrzeugname</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>nicht übertragen: Eine zuvor in diesem Durchlauf verarbeitete Datei hat denselben neuen Namen</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>nicht übertragen: Eine zuvor in diesem Durchlauf verarbeitete Datei konnte nicht unter demselben neuen Namen kopiert werden</translation>
    </message>
    <message>
        <source>copy failed: the new path names the old file itself</source>
        <translation>Kopieren fehlgeschlagen: Der neue Pfad verweist auf die alte Datei selbst</translation>
    </message>
    <message>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>Kopieren fehlgeschlagen: Der neue Pfad verweist auf eine andere Datei im alten Ordner</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>Kopieren fehlgeschlagen: Die Datei unter dem neuen Pfad ist schreibgeschützt</translation>
    </message>
    <message>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>Kopieren fehlgeschlagen: Unter dem neuen Pfad befindet sich ein Ordner, eine Pipe oder eine Gerätedatei</translation>
    </message>
    <message>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>Kopieren fehlgeschlagen: Unter dem neuen Pfad befindet sich bereits eine Datei, und der alte Ordner konnte nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>copy failed: %1</source>
        <translation>Kopieren fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <translation>Kopieren fehlgeschlagen: Die Kopie konnte nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>nicht gelöscht: Eine andere Datei im alten Ordner hat denselben neuen Namen</translation>
    </message>
    <message>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>nicht gelöscht: Der alte Ordner konnte nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>nicht gelöscht: Die Kopie wurde nach ihrer Erstellung ersetzt oder geändert</translation>
    </message>
    <message>
        <source>not deleted: the file changed after it was copied</source>
        <translation>nicht gelöscht: Die Datei wurde nach dem Kopieren geändert</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>unknown outcome</source>
        <translation>unbekanntes Ergebnis</translation>
    </message>
    <message>
        <source>[listing stopped early: %1]</source>
        <translation>[Der alte Ordner konnte nicht vollständig gelesen werden: %1]</translation>
    </message>
    <message>
        <source>Files updated: %1</source>
        <translation>Übertragene Dateien: %1</translation>
    </message>
    <message>
        <source>Files deleted: %1</source>
        <translation>Gelöschte Dateien: %1</translation>
    </message>
    <message>
        <source>Files skipped: %1</source>
        <translation>Übersprungene Dateien: %1</translation>
    </message>
    <message>
        <source>Files not looked at (the run was cancelled): %1</source>
        <translation>Nicht verarbeitete Dateien (Durchlauf abgebrochen): %1</translation>
    </message>
    <message>
        <source>The listing of the old folder stopped early: %1</source>
        <translation>Der alte Ordner konnte nicht vollständig gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not open %1 for reading.</source>
        <translation>%1 konnte nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <translation>Ein anderer Parvane-Durchlauf arbeitet gerade in %1. Es wurde nichts geändert; „Reparieren“ erneut drücken, sobald er beendet ist.</translation>
    </message>
    <message>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <translation>%1 konnte nicht für andere Durchläufe gesperrt werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <translation>Kopieren fehlgeschlagen: Die Datei unter dem neuen Pfad enthält abweichende Daten und konnte nicht in den Papierkorb verschoben werden: %1</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <translation>Kopieren fehlgeschlagen: Die Datei unter dem neuen Pfad enthält abweichende Daten und konnte nicht in den Papierkorb verschoben werden: %1</translation>
    </message>
    <message>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>nicht gelöscht: Ein anderes Programm hat die Datei nach dem Kopieren entfernt</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <translation>die Datei, die zuvor unter dem neuen Pfad lag, ist jetzt im Papierkorb</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the trash</source>
        <translation>die Datei, die zuvor unter dem neuen Pfad lag, ist jetzt im Papierkorb</translation>
    </message>
    <message>
        <source>Files moved to the Recycle Bin: %1</source>
        <translation>In den Papierkorb verschobene Dateien: %1</translation>
    </message>
    <message>
        <source>Files moved to the trash: %1</source>
        <translation>In den Papierkorb verschobene Dateien: %1</translation>
    </message>
    <message>
        <source>no trash on this file system can take it</source>
        <translation>Kein Papierkorb auf diesem Dateisystem kann die Datei aufnehmen</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a removable drive</source>
        <translation>Das Laufwerk hat keinen Papierkorb, da es ein Wechseldatenträger ist</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a network drive</source>
        <translation>Das Laufwerk hat keinen Papierkorb, da es ein Netzlaufwerk ist</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a CD or DVD drive</source>
        <translation>Das Laufwerk hat keinen Papierkorb, da es ein CD- oder DVD-Laufwerk ist</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a RAM disk</source>
        <translation>Das Laufwerk hat keinen Papierkorb, da es eine RAM-Disk ist</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows cannot tell what kind of drive it is</source>
        <translation>Das Laufwerk hat keinen Papierkorb, da Windows den Laufwerkstyp nicht erkennen kann</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: a policy of this computer turns it off</source>
        <translation>Der Papierkorb ist für das Laufwerk durch eine Richtlinie dieses Computers deaktiviert</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is turned off for this drive</source>
        <translation>Der Papierkorb ist für dieses Laufwerk deaktiviert</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows finds none</source>
        <translation>Windows findet für das Laufwerk keinen Papierkorb</translation>
    </message>
    <message>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <translation>Die Datei ist zu groß für den Papierkorb ihres Laufwerks</translation>
    </message>
    <message>
        <source>the path is too long for the Recycle Bin</source>
        <translation>Der Pfad ist zu lang für den Papierkorb</translation>
    </message>
    <message>
        <source>the Recycle Bin cannot take a file of this name</source>
        <translation>Der Papierkorb kann keine Datei mit diesem Namen aufnehmen</translation>
    </message>
    <message>
        <source>the move to the Recycle Bin was cancelled</source>
        <translation>Das Verschieben in den Papierkorb wurde abgebrochen</translation>
    </message>
    <message>
        <source>the file is still there after the move to the Recycle Bin</source>
        <translation>Die Datei ist nach dem Verschieben in den Papierkorb noch vorhanden</translation>
    </message>
    <message>
        <source>copy failed: the folder %1 does not exist</source>
        <translation>Kopieren fehlgeschlagen: Der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Es handelt sich um einen Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es handelt sich um keine reguläre Datei</translation>
    </message>
    <message>
        <source>1000</source>
        <extracomment>One thousand as your language writes it, or ten thousand where it leaves four digits whole: counts take its mark between groups of digits, from its number of digits on. 1000 where counts are written without any grouping.</extracomment>
        <translation>1.000</translation>
    </message>
</context>
<context>
    <name>parvane::ParvaneApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>parvane::TFrmMain</name>
    <message>
        <source>Dromik Parvane</source>
        <translation>Dromik Parvane</translation>
    </message>
    <message>
        <source> Dromik Root Path </source>
        <translation> Dromik-Hauptordner </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source> Files </source>
        <translation> Dateien </translation>
    </message>
    <message>
        <source>Auto-delete original files</source>
        <translation>Originaldateien automatisch löschen</translation>
    </message>
    <message>
        <source>Browse for your Dromik root dir</source>
        <translation>Dromik-Hauptordner auswählen</translation>
    </message>
    <message>
        <source>Dromik root folder</source>
        <translation>Dromik-Hauptordner</translation>
    </message>
    <message>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder.</source>
        <translation>Der Hauptordner des Simulators. „Reparieren“ ist aktiv, solange das Feld einen vorhandenen Ordner angibt.</translation>
    </message>
    <message>
        <source>Browse for the root folder</source>
        <translation>Hauptordner auswählen</translation>
    </message>
    <message>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Öffnet die Ordnerauswahl; Strg+Eingabe im Feld bewirkt dasselbe.</translation>
    </message>
    <message>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Hauptordner auswählen (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <translation>Kopiert die Setups und Farbschemas aus data/settings unter ihren neuen Namen nach data/setups und data/colours.</translation>
    </message>
    <message>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Löscht jedes Original, sobald dessen Kopie sicher auf dem Datenträger gespeichert ist.</translation>
    </message>
    <message>
        <source>Dromik Root Path</source>
        <translation>Dromik-Hauptordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <translation>Eine Zeile je Setup- oder Farbschemadatei mit altem und neuem Pfad; Zeilen von Dateien, die nicht wie vorgesehen übertragen wurden, sind mit einer Warnung markiert und nennen den Grund.</translation>
    </message>
    <message>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <translation>Parvane %1

Überträgt gespeicherte Setups und Farbschemas von data/settings nach data/setups und data/colours, benannt nach den Fahrzeugkürzeln.

MIT-Lizenz. Erstellt mit Qt %2, das der GNU LGPL Version 3 unterliegt. Quelltext von Parvane, der Qt-Quelltext, mit dem es erstellt wurde, und eine Anleitung zum Erstellen mit einem geänderten Qt: %3</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Liste speichern unter</translation>
    </message>
    <message>
        <source>parvane-list.txt</source>
        <translation>parvane-list.txt</translation>
    </message>
    <message>
        <source>Could not save the list to %1: %2</source>
        <translation>Die Liste konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
</context>
</TS>
