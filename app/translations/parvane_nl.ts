<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <location filename="../Dialogs.cpp" line="+57"/>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <location line="+237"/>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>About Parvane</source>
        <translation>Over Parvane</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Finishing…</source>
        <extracomment>The progress box&apos;s button once the originals are being deleted: the run can no longer be cancelled and is finishing.</extracomment>
        <translation>Afronden…</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Copying file %1 of %2:
%3</source>
        <extracomment>The progress box. %1: the number of the file at hand; %2: how many there are; %3: the file&apos;s name.</extracomment>
        <translation>Bestand %1 van %2 wordt gekopieerd:
%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deleting originals, %1 of %2:
%3</source>
        <extracomment>The progress box while originals are deleted. %1: the number of the original at hand; %2: how many there are; %3: the file&apos;s name.</extracomment>
        <translation>Originelen worden verwijderd, %1 van %2:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <location filename="../FileList.cpp" line="+237"/>
        <source>Copy all lines</source>
        <translation>Alle regels kopiëren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save list as…</source>
        <translation>Lijst opslaan als…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Parvane</source>
        <translation>Over Parvane</translation>
    </message>
</context>
<context>
    <name>parvane::FolderBrowserDialog</name>
    <message>
        <location filename="../FolderBrowserDialog.cpp" line="+66"/>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home</source>
        <translation>Persoonlijke map</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse for Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+26"/>
        <source>Current Folder</source>
        <translation>Huidige map</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <location filename="../../core/include/MigrationText.h" line="+26"/>
        <source>not migrated: unknown car name</source>
        <translation>niet overgezet: onbekende autonaam</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not migrated: Windows programs cannot open a file whose name ends in a dot</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name ends in a dot (written by another system, Linux say, on a shared disk). Windows drops that dot from every path, so no program reaches the file by its name; the user must rename it.</extracomment>
        <translation>niet overgezet: Windows-programma&apos;s kunnen geen bestand openen waarvan de naam op een punt eindigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not migrated: Windows programs cannot open a file whose name ends in a space</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name ends in a space (a blank), which Windows drops from every path, as it does a dot at the end.</extracomment>
        <translation>niet overgezet: Windows-programma&apos;s kunnen geen bestand openen waarvan de naam op een spatie eindigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not migrated: Windows file names cannot hold the character %1</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name (written by another system on a shared disk) holds a character that no Windows file name may hold. %1: that character: a backslash, a slash, a colon, an asterisk, a question mark, a double quote, an angle bracket or a vertical bar; or a control character, written out as an escape.</extracomment>
        <translation>niet overgezet: Windows-bestandsnamen mogen het teken %1 niet bevatten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>niet overgezet: een eerder bestand in deze bewerking heeft dezelfde nieuwe naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>niet overgezet: een eerder bestand in deze bewerking kon niet onder dezelfde nieuwe naam worden gekopieerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the new path names the old file itself</source>
        <translation>kopiëren mislukt: het nieuwe pad verwijst naar het oude bestand zelf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>kopiëren mislukt: het nieuwe pad verwijst naar een ander bestand in de oude map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>kopiëren mislukt: het bestand op het nieuwe pad is alleen-lezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>kopiëren mislukt: op het nieuwe pad staat een map, pipe of apparaat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>kopiëren mislukt: op het nieuwe pad staat al een bestand, en de oude map kon niet volledig worden uitgelezen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>copy failed: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words, or one of the clauses &quot;it is a folder&quot; and &quot;it is not a regular file&quot;.</extracomment>
        <translation>kopiëren mislukt: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>kopiëren mislukt: de kopie kon niet naar schijf worden geschreven: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>niet verwijderd: een ander bestand in de oude map heeft dezelfde nieuwe naam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>niet verwijderd: de oude map kon niet volledig worden uitgelezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>niet verwijderd: de kopie is na het maken vervangen of gewijzigd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not deleted: the file changed after it was copied</source>
        <translation>niet verwijderd: het bestand is na het kopiëren gewijzigd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not deleted: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>niet verwijderd: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown outcome</source>
        <translation>onbekend resultaat</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the drive has no Recycle Bin, as it is a removable drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het station heeft geen Prullenbak, omdat het een verwisselbare schijf is</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is a network drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het station heeft geen Prullenbak, omdat het een netwerkstation is</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is a CD or DVD drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het station heeft geen Prullenbak, omdat het een cd- of dvd-station is</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the drive has no Recycle Bin, as it is a RAM disk</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het station heeft geen Prullenbak, omdat het een RAM-schijf is</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as Windows cannot tell what kind of drive it is</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het station heeft geen Prullenbak, omdat Windows niet kan vaststellen wat voor station het is</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as a policy of this computer turns it off</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het station heeft geen Prullenbak, omdat hij door een beleidsinstelling op deze computer is uitgeschakeld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is turned off for this drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het station heeft geen Prullenbak, omdat hij voor dit station is uitgeschakeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows finds no Recycle Bin on the drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Windows vindt geen Prullenbak op het station</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>[listing stopped early: %1]</source>
        <extracomment>The list&apos;s last line when the old folder could not be read to the end. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>[uitlezen van de map voortijdig gestopt: %1]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Files updated: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Bijgewerkte bestanden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files deleted: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Verwijderde bestanden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files skipped: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Overgeslagen bestanden: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files not looked at (the run was cancelled): %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Niet verwerkte bestanden (bewerking geannuleerd): %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files not looked at (an error stopped the run): %1</source>
        <extracomment>A line of the report, after an error such as running out of memory stopped the run. %1: a count of files.</extracomment>
        <translation>Niet verwerkte bestanden (bewerking door een fout gestopt): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The listing of the old folder stopped early: %1</source>
        <extracomment>A line of the report. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>Het uitlezen van de oude map is voortijdig gestopt: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1 for reading.</source>
        <extracomment>An error box. %1: the full path of the old folder, data/settings under the simulator&apos;s folder.</extracomment>
        <translation>Kan %1 niet openen om te lezen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <extracomment>An error box. %1: the full path of the old folder. &quot;Fix&quot; is the button that runs the copy.</extracomment>
        <translation>Er is nu een andere Parvane-bewerking bezig in %1. Er is niets gewijzigd; druk opnieuw op “Repareren” zodra die klaar is.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <extracomment>An error box. %1: the full path of the old folder; %2: the system&apos;s reason in its own words, without its final full stop.</extracomment>
        <translation>Kan %1 niet vergrendelen voor andere bewerkingen: %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <extracomment>In brackets after a list line. %1: why the Recycle Bin did not take the file, one of the clauses below beginning &quot;the drive has no Recycle Bin&quot;, or Windows&apos; own text.</extracomment>
        <translation>kopiëren mislukt: het bestand op het nieuwe pad heeft een andere inhoud en kon niet naar de Prullenbak worden verplaatst: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <extracomment>In brackets after a list line. %1: why the trash did not take the file, a clause such as &quot;no trash on this file system can take it&quot;, or the system&apos;s own text.</extracomment>
        <translation>kopiëren mislukt: het bestand op het nieuwe pad heeft een andere inhoud en kon niet naar de prullenbak worden verplaatst: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>copy failed: another program saved a file at the new path meanwhile; that file stays</source>
        <extracomment>In brackets after a list line: the run&apos;s copy was discarded because another program (the simulator, say) saved a file at the new path in the moment before the copy was to take its place; that file stays where it is.</extracomment>
        <translation>kopiëren mislukt: een ander programma heeft intussen een bestand op het nieuwe pad opgeslagen; dat bestand blijft staan</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>niet verwijderd: een ander programma heeft het bestand na het kopiëren verwijderd</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <extracomment>In brackets after the line of a copy that replaced a file with other bytes: that file is not lost.</extracomment>
        <translation>het bestand dat op het nieuwe pad stond, staat nu in de Prullenbak</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file that stood at the new path is in the trash</source>
        <extracomment>In brackets after the line of a copy that replaced a file with other bytes: that file is not lost.</extracomment>
        <translation>het bestand dat op het nieuwe pad stond, staat nu in de prullenbak</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Files moved to the Recycle Bin: %1</source>
        <extracomment>A line of the report. %1: a count of files that stood at a new path and went to the Recycle Bin.</extracomment>
        <translation>Naar de Prullenbak verplaatste bestanden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files moved to the trash: %1</source>
        <extracomment>A line of the report. %1: a count of files that stood at a new path and went to the trash.</extracomment>
        <translation>Naar de prullenbak verplaatste bestanden: %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>no trash on this file system can take it</source>
        <extracomment>A clause after &quot;could not be moved to the trash:&quot;; the trash folder it tried and the system&apos;s reason follow it in brackets.</extracomment>
        <translation>geen enkele prullenbak op dit bestandssysteem kan het opnemen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het bestand is groter dan de Prullenbak van het station toestaat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path is too long for the Recycle Bin</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het pad is te lang voor de Prullenbak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the Recycle Bin cannot take a file of this name</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>de Prullenbak kan geen bestand met deze naam opnemen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the move to the Recycle Bin was cancelled</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het verplaatsen naar de Prullenbak is geannuleerd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is still there after the move to the Recycle Bin</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>het bestand staat er na het verplaatsen naar de Prullenbak nog steeds</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>copy failed: the folder %1 does not exist</source>
        <extracomment>In brackets after a list line. %1: the full path of the new folder that is not there, data/setups or data/colours under the simulator&apos;s folder.</extracomment>
        <translation>kopiëren mislukt: de map %1 bestaat niet</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>it is a folder</source>
        <extracomment>After &quot;copy failed:&quot;: what bears a setup&apos;s or colour scheme&apos;s name in the old folder is a folder, not a file.</extracomment>
        <translation>het is een map</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <extracomment>After &quot;copy failed:&quot;: what bears the name is a pipe, a device or a link, not a file.</extracomment>
        <translation>het is geen gewoon bestand</translation>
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
        <translation>Parvane had niet genoeg geheugen. Sluit andere programma&apos;s of maak geheugen vrij en probeer het opnieuw. Een bewerking die hierdoor is gestopt, heeft vanaf dat punt niets meer verwijderd; de lijst en het verslag laten zien hoe ver ze is gekomen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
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
        <translation> Dromik-hoofdmap </translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+29"/>
        <source>Fix</source>
        <extracomment>The button that runs the copy, 75 pixels wide: a short verb, &quot;put right&quot;.</extracomment>
        <translation>Repareren</translation>
    </message>
    <message>
        <location line="-25"/>
        <source> Files </source>
        <translation> Bestanden </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <source>Auto-delete original files</source>
        <translation>Originele bestanden automatisch verwijderen</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Browse for your Dromik root dir</source>
        <translation>Dromik-hoofdmap selecteren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dromik root folder</source>
        <extracomment>The root folder field, to screen readers.</extracomment>
        <translation>Dromik-hoofdmap</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder. Ctrl+Enter opens the folder browser.</source>
        <extracomment>The root folder field, to screen readers. &quot;Fix&quot; is the button that runs the copy.</extracomment>
        <translation>De hoofdmap van de simulator. “Repareren” is beschikbaar zolang er een bestaande map in het veld staat. Ctrl+Enter opent de mapkiezer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The simulator&apos;s root folder; Ctrl+Enter opens the folder browser</source>
        <translation>De hoofdmap van de simulator; Ctrl+Enter opent de mapkiezer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the root folder</source>
        <translation>Hoofdmap selecteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Opent de mapkiezer; Ctrl+Enter in het veld doet hetzelfde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Hoofdmap selecteren (Ctrl+Enter)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <extracomment>What the Fix button does, to screen readers. Colour schemes: the cars&apos; paint schemes (liveries). data/settings, data/setups and data/colours are folder names: keep them.</extracomment>
        <translation>Kopieert de setups en kleurenschema&apos;s uit data/settings naar data/setups en data/colours onder hun nieuwe namen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Verwijdert elk origineel zodra de kopie veilig op schijf staat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dromik Root Path</source>
        <translation>Dromik-hoofdmap</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <extracomment>The list, to screen readers. A colour file holds a car&apos;s paint scheme (livery).</extracomment>
        <translation>Eén regel per setup- of kleurenschemabestand, met het oude en het nieuwe pad; bij bestanden waarbij iets is misgegaan, toont de regel een waarschuwing en de reden.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>[the run stopped here on an error; nothing was deleted after it]</source>
        <extracomment>The list&apos;s last line when an error, such as running out of memory, stopped the run.</extracomment>
        <translation>[de bewerking is hier door een fout gestopt; daarna is niets meer verwijderd]</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Copied; the file that stood at the new path is in the Recycle Bin:</source>
        <extracomment>The heading, in the report&apos;s details, of the lines whose copy replaced a file with other bytes, which went to the Recycle Bin.</extracomment>
        <translation>Gekopieerd; het bestand dat op het nieuwe pad stond, staat nu in de Prullenbak:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied; the file that stood at the new path is in the trash:</source>
        <extracomment>The heading, in the report&apos;s details, of the lines whose copy replaced a file with other bytes, which went to the trash.</extracomment>
        <translation>Gekopieerd; het bestand dat op het nieuwe pad stond, staat nu in de prullenbak:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <extracomment>The About box. %1: Parvane&apos;s version; %2: Qt&apos;s version; %3: the web address of the sources. Colour schemes: the cars&apos; paint schemes (liveries). data/settings, data/setups and data/colours are folder names: keep them.</extracomment>
        <translation>Parvane %1

Zet opgeslagen setups en kleurenschema&apos;s over van data/settings naar data/setups en data/colours, onder de code van elke auto.

MIT-licentie. Gebouwd met Qt %2, dat onder de GNU LGPL versie 3 valt. De broncode van Parvane, de Qt-broncode waarmee het gebouwd is en hoe je het met een gewijzigd Qt bouwt: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save list as</source>
        <translation>Lijst opslaan als</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>parvane-list.txt</source>
        <extracomment>The file name the save dialog proposes for the list; keep it short, with .txt.</extracomment>
        <translation>parvane-lijst.txt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not save the list to %1: %2</source>
        <extracomment>An error box. %1: the file&apos;s full path; %2: the system&apos;s reason in its own words.</extracomment>
        <translation>Kan de lijst niet opslaan in %1: %2</translation>
    </message>
</context>
</TS>
