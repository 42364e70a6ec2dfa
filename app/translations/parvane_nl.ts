<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Over Parvane</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copying file %1 of %2:
%3</source>
        <translation>Bestand %1 van %2 wordt gekopieerd:
%3</translation>
    </message>
    <message>
        <source>Deleting originals, %1 of %2:
%3</source>
        <translation>Originelen worden verwijderd, %1 van %2:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <source>Copy all lines</source>
        <translation>Alle regels kopiëren</translation>
    </message>
    <message>
        <source>Save list as…</source>
        <translation>Lijst opslaan als…</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Over Parvane</translation>
    </message>
</context>
<context>
    <name>parvane::FolderBrowserDialog</name>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persoonlijke map</translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Huidige map</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <source>not migrated: unknown car name</source>
        <translation>niet overgezet: onbekende autonaam</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>niet overgezet: een eerder bestand in deze bewerking heeft dezelfde nieuwe naam</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>niet overgezet: een eerder bestand in deze bewerking kon niet onder dezelfde nieuwe naam worden gekopieerd</translation>
    </message>
    <message>
        <source>copy failed: the new path names the old file itself</source>
        <translation>kopiëren mislukt: het nieuwe pad verwijst naar het oude bestand zelf</translation>
    </message>
    <message>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>kopiëren mislukt: het nieuwe pad verwijst naar een ander bestand in de oude map</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>kopiëren mislukt: het bestand op het nieuwe pad is alleen-lezen</translation>
    </message>
    <message>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>kopiëren mislukt: op het nieuwe pad staat een map, pipe of apparaat</translation>
    </message>
    <message>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>kopiëren mislukt: op het nieuwe pad staat al een bestand, en de oude map kon niet volledig worden uitgelezen</translation>
    </message>
    <message>
        <source>copy failed: %1</source>
        <translation>kopiëren mislukt: %1</translation>
    </message>
    <message>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <translation>kopiëren mislukt: de kopie kon niet naar schijf worden geschreven: %1</translation>
    </message>
    <message>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>niet verwijderd: een ander bestand in de oude map heeft dezelfde nieuwe naam</translation>
    </message>
    <message>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>niet verwijderd: de oude map kon niet volledig worden uitgelezen</translation>
    </message>
    <message>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>niet verwijderd: de kopie is na het maken vervangen of gewijzigd</translation>
    </message>
    <message>
        <source>not deleted: the file changed after it was copied</source>
        <translation>niet verwijderd: het bestand is na het kopiëren gewijzigd</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>niet verwijderd: %1</translation>
    </message>
    <message>
        <source>unknown outcome</source>
        <translation>onbekend resultaat</translation>
    </message>
    <message>
        <source>[listing stopped early: %1]</source>
        <translation>[uitlezen van de map voortijdig gestopt: %1]</translation>
    </message>
    <message>
        <source>Files updated: %1</source>
        <translation>Bijgewerkte bestanden: %1</translation>
    </message>
    <message>
        <source>Files deleted: %1</source>
        <translation>Verwijderde bestanden: %1</translation>
    </message>
    <message>
        <source>Files skipped: %1</source>
        <translation>Overgeslagen bestanden: %1</translation>
    </message>
    <message>
        <source>Files not looked at (the run was cancelled): %1</source>
        <translation>Niet verwerkte bestanden (bewerking geannuleerd): %1</translation>
    </message>
    <message>
        <source>The listing of the old folder stopped early: %1</source>
        <translation>Het uitlezen van de oude map is voortijdig gestopt: %1</translation>
    </message>
    <message>
        <source>Could not open %1 for reading.</source>
        <translation>Kan %1 niet openen om te lezen.</translation>
    </message>
    <message>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <translation>Er is nu een andere Parvane-bewerking bezig in %1. Er is niets gewijzigd; druk opnieuw op “Repareren” zodra die klaar is.</translation>
    </message>
    <message>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <translation>Kan %1 niet vergrendelen voor andere bewerkingen: %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <translation>kopiëren mislukt: het bestand op het nieuwe pad heeft een andere inhoud en kon niet naar de Prullenbak worden verplaatst: %1</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <translation>kopiëren mislukt: het bestand op het nieuwe pad heeft een andere inhoud en kon niet naar de prullenbak worden verplaatst: %1</translation>
    </message>
    <message>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>niet verwijderd: een ander programma heeft het bestand na het kopiëren verwijderd</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <translation>het bestand dat op het nieuwe pad stond, staat nu in de Prullenbak</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the trash</source>
        <translation>het bestand dat op het nieuwe pad stond, staat nu in de prullenbak</translation>
    </message>
    <message>
        <source>Files moved to the Recycle Bin: %1</source>
        <translation>Naar de Prullenbak verplaatste bestanden: %1</translation>
    </message>
    <message>
        <source>Files moved to the trash: %1</source>
        <translation>Naar de prullenbak verplaatste bestanden: %1</translation>
    </message>
    <message>
        <source>no trash on this file system can take it</source>
        <translation>geen enkele prullenbak op dit bestandssysteem kan het opnemen</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a removable drive</source>
        <translation>het station heeft geen Prullenbak: het is een verwisselbare schijf</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a network drive</source>
        <translation>het station heeft geen Prullenbak: het is een netwerkstation</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a CD or DVD drive</source>
        <translation>het station heeft geen Prullenbak: het is een cd- of dvd-station</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a RAM disk</source>
        <translation>het station heeft geen Prullenbak: het is een RAM-schijf</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows cannot tell what kind of drive it is</source>
        <translation>het station heeft geen Prullenbak: Windows kan niet vaststellen wat voor station het is</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: a policy of this computer turns it off</source>
        <translation>het station heeft geen Prullenbak: hij is door een beleid op deze computer uitgeschakeld</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is turned off for this drive</source>
        <translation>het station heeft geen Prullenbak: hij is voor dit station uitgeschakeld</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows finds none</source>
        <translation>het station heeft geen Prullenbak: Windows vindt er geen</translation>
    </message>
    <message>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <translation>het bestand is groter dan de Prullenbak van het station toestaat</translation>
    </message>
    <message>
        <source>the path is too long for the Recycle Bin</source>
        <translation>het pad is te lang voor de Prullenbak</translation>
    </message>
    <message>
        <source>the Recycle Bin cannot take a file of this name</source>
        <translation>de Prullenbak kan geen bestand met deze naam opnemen</translation>
    </message>
    <message>
        <source>the move to the Recycle Bin was cancelled</source>
        <translation>het verplaatsen naar de Prullenbak is geannuleerd</translation>
    </message>
    <message>
        <source>the file is still there after the move to the Recycle Bin</source>
        <translation>het bestand staat er na het verplaatsen naar de Prullenbak nog steeds</translation>
    </message>
    <message>
        <source>copy failed: the folder %1 does not exist</source>
        <translation>kopiëren mislukt: de map %1 bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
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
        <translation>Er is een onbekende fout opgetreden.</translation>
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
        <translation> Dromik-hoofdmap </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Repareren</translation>
    </message>
    <message>
        <source> Files </source>
        <translation> Bestanden </translation>
    </message>
    <message>
        <source>Auto-delete original files</source>
        <translation>Originele bestanden automatisch verwijderen</translation>
    </message>
    <message>
        <source>Browse for your Dromik root dir</source>
        <translation>Dromik-hoofdmap selecteren</translation>
    </message>
    <message>
        <source>Dromik root folder</source>
        <translation>Dromik-hoofdmap</translation>
    </message>
    <message>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder.</source>
        <translation>De hoofdmap van de simulator. “Repareren” is beschikbaar zolang er een bestaande map in het veld staat.</translation>
    </message>
    <message>
        <source>Browse for the root folder</source>
        <translation>Hoofdmap selecteren</translation>
    </message>
    <message>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Opent de mapkiezer; Ctrl+Enter in het veld doet hetzelfde.</translation>
    </message>
    <message>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Hoofdmap selecteren (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <translation>Kopieert de setups en kleurenschema&apos;s uit data/settings naar data/setups en data/colours onder hun nieuwe namen.</translation>
    </message>
    <message>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Verwijdert elk origineel zodra de kopie veilig op schijf staat.</translation>
    </message>
    <message>
        <source>Dromik Root Path</source>
        <translation>Dromik-hoofdmap</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <translation>Eén regel per setup- of kleurenschemabestand, met het oude en het nieuwe pad; bij bestanden waarbij iets is misgegaan, toont de regel een waarschuwing en de reden.</translation>
    </message>
    <message>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <translation>Parvane %1

Zet opgeslagen setups en kleurenschema&apos;s over van data/settings naar data/setups en data/colours, onder de code van elke auto.

MIT-licentie. Gebouwd met Qt %2, dat onder de GNU LGPL versie 3 valt. De broncode van Parvane, de Qt-broncode waarmee het gebouwd is en hoe je het met een gewijzigd Qt bouwt: %3</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Lijst opslaan als</translation>
    </message>
    <message>
        <source>parvane-list.txt</source>
        <translation>parvane-list.txt</translation>
    </message>
    <message>
        <source>Could not save the list to %1: %2</source>
        <translation>Kan de lijst niet opslaan in %1: %2</translation>
    </message>
</context>
</TS>
