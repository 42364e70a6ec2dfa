<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <location filename="../Dialogs.cpp" line="+57"/>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <location line="+237"/>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>About Parvane</source>
        <translation>Informazioni su Parvane</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Finishing…</source>
        <extracomment>The progress box&apos;s button once the originals are being deleted: the run can no longer be cancelled and is finishing.</extracomment>
        <translation>Completamento…</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Copying file %1 of %2:
%3</source>
        <extracomment>The progress box. %1: the number of the file at hand; %2: how many there are; %3: the file&apos;s name.</extracomment>
        <translation>Copia del file %1 di %2:
%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deleting originals, %1 of %2:
%3</source>
        <extracomment>The progress box while originals are deleted. %1: the number of the original at hand; %2: how many there are; %3: the file&apos;s name.</extracomment>
        <translation>Eliminazione degli originali, %1 di %2:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <location filename="../FileList.cpp" line="+237"/>
        <source>Copy all lines</source>
        <translation>Copia tutte le righe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save list as…</source>
        <translation>Salva elenco con nome…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Parvane</source>
        <translation>Informazioni su Parvane</translation>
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
        <translation>Documenti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse for Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+26"/>
        <source>Current Folder</source>
        <translation>Cartella corrente</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <location filename="../../core/include/MigrationText.h" line="+26"/>
        <source>not migrated: unknown car name</source>
        <translation>non trasferito: nome dell&apos;auto non riconosciuto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not migrated: Windows programs cannot open a file whose name ends in a dot</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name ends in a dot (written by another system, Linux say, on a shared disk). Windows drops that dot from every path, so no program reaches the file by its name; the user must rename it.</extracomment>
        <translation>non trasferito: i programmi Windows non possono aprire un file il cui nome termina con un punto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not migrated: Windows programs cannot open a file whose name ends in a space</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name ends in a space (a blank), which Windows drops from every path, as it does a dot at the end.</extracomment>
        <translation>non trasferito: i programmi Windows non possono aprire un file il cui nome termina con uno spazio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not migrated: Windows file names cannot hold the character %1</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name (written by another system on a shared disk) holds a character that no Windows file name may hold. %1: that character: a backslash, a slash, a colon, an asterisk, a question mark, a double quote, an angle bracket or a vertical bar; or a control character, written out as an escape.</extracomment>
        <translation>non trasferito: i nomi di file di Windows non possono contenere il carattere %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>non trasferito: un file precedente di questa esecuzione ha lo stesso nuovo nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>non trasferito: non è stato possibile copiare un file precedente di questa esecuzione con lo stesso nuovo nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the new path names the old file itself</source>
        <translation>copia non riuscita: il nuovo percorso punta al vecchio file stesso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>copia non riuscita: il nuovo percorso punta a un altro file della vecchia cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>copia non riuscita: il file nel nuovo percorso è di sola lettura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>copia non riuscita: nel nuovo percorso c&apos;è una cartella, una pipe o un dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>copia non riuscita: nel nuovo percorso c&apos;è già un file e non è stato possibile leggere la vecchia cartella fino in fondo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>copy failed: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words, or one of the clauses &quot;it is a folder&quot; and &quot;it is not a regular file&quot;.</extracomment>
        <translation>copia non riuscita: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>copia non riuscita: non è stato possibile scrivere la copia su disco: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>non eliminato: un altro file della vecchia cartella ha lo stesso nuovo nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>non eliminato: non è stato possibile leggere la vecchia cartella fino in fondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>non eliminato: la copia è stata sostituita o modificata dopo essere stata creata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not deleted: the file changed after it was copied</source>
        <translation>non eliminato: il file è stato modificato dopo la copia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not deleted: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>non eliminato: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown outcome</source>
        <translation>esito sconosciuto</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the drive has no Recycle Bin, as it is a removable drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>l&apos;unità non ha un Cestino, perché è un&apos;unità rimovibile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is a network drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>l&apos;unità non ha un Cestino, perché è un&apos;unità di rete</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is a CD or DVD drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>l&apos;unità non ha un Cestino, perché è un&apos;unità CD o DVD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the drive has no Recycle Bin, as it is a RAM disk</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>l&apos;unità non ha un Cestino, perché è un disco RAM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as Windows cannot tell what kind of drive it is</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>l&apos;unità non ha un Cestino, perché Windows non riesce a stabilire che tipo di unità sia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as a policy of this computer turns it off</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>l&apos;unità non ha un Cestino, perché un criterio di questo computer lo disattiva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is turned off for this drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>l&apos;unità non ha un Cestino, perché è disattivato per questa unità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows finds no Recycle Bin on the drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Windows non trova alcun Cestino sull&apos;unità</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>[listing stopped early: %1]</source>
        <extracomment>The list&apos;s last line when the old folder could not be read to the end. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>[lettura della cartella interrotta: %1]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Files updated: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>File aggiornati: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files deleted: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>File eliminati: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files skipped: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>File saltati: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files not looked at (the run was cancelled): %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>File non elaborati (esecuzione annullata): %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files not looked at (an error stopped the run): %1</source>
        <extracomment>A line of the report, after an error such as running out of memory stopped the run. %1: a count of files.</extracomment>
        <translation>File non elaborati (esecuzione interrotta da un errore): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The listing of the old folder stopped early: %1</source>
        <extracomment>A line of the report. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>La lettura della vecchia cartella si è interrotta: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1 for reading.</source>
        <extracomment>An error box. %1: the full path of the old folder, data/settings under the simulator&apos;s folder.</extracomment>
        <translation>Impossibile aprire %1 in lettura.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <extracomment>An error box. %1: the full path of the old folder. &quot;Fix&quot; is the button that runs the copy.</extracomment>
        <translation>Un&apos;altra esecuzione di Parvane è in corso in %1. Non è stato modificato nulla; premi di nuovo “Ripara” quando sarà terminata.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <extracomment>An error box. %1: the full path of the old folder; %2: the system&apos;s reason in its own words, without its final full stop.</extracomment>
        <translation>Impossibile impedire ad altre esecuzioni di usare %1: %2. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <extracomment>In brackets after a list line. %1: why the Recycle Bin did not take the file, one of the clauses below beginning &quot;the drive has no Recycle Bin&quot;, or Windows&apos; own text.</extracomment>
        <translation>copia non riuscita: il file nel nuovo percorso ha un contenuto diverso e non è stato possibile spostarlo nel Cestino: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <extracomment>In brackets after a list line. %1: why the trash did not take the file, a clause such as &quot;no trash on this file system can take it&quot;, or the system&apos;s own text.</extracomment>
        <translation>copia non riuscita: il file nel nuovo percorso ha un contenuto diverso e non è stato possibile spostarlo nel cestino: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>copy failed: another program saved a file at the new path meanwhile; that file stays</source>
        <extracomment>In brackets after a list line: the run&apos;s copy was discarded because another program (the simulator, say) saved a file at the new path in the moment before the copy was to take its place; that file stays where it is.</extracomment>
        <translation>copia non riuscita: nel frattempo un altro programma ha salvato un file nel nuovo percorso; quel file resta dov&apos;è</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>non eliminato: un altro programma ha rimosso il file dopo la copia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <extracomment>In brackets after the line of a copy that replaced a file with other bytes: that file is not lost.</extracomment>
        <translation>il file che si trovava nel nuovo percorso è nel Cestino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file that stood at the new path is in the trash</source>
        <extracomment>In brackets after the line of a copy that replaced a file with other bytes: that file is not lost.</extracomment>
        <translation>il file che si trovava nel nuovo percorso è nel cestino</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Files moved to the Recycle Bin: %1</source>
        <extracomment>A line of the report. %1: a count of files that stood at a new path and went to the Recycle Bin.</extracomment>
        <translation>File spostati nel Cestino: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files moved to the trash: %1</source>
        <extracomment>A line of the report. %1: a count of files that stood at a new path and went to the trash.</extracomment>
        <translation>File spostati nel cestino: %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>no trash on this file system can take it</source>
        <extracomment>A clause after &quot;could not be moved to the trash:&quot;; the trash folder it tried and the system&apos;s reason follow it in brackets.</extracomment>
        <translation>nessun cestino di questo file system può accoglierlo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>il file è più grande di quanto possa contenere il Cestino della sua unità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path is too long for the Recycle Bin</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>il percorso è troppo lungo per il Cestino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the Recycle Bin cannot take a file of this name</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>il Cestino non può accogliere un file con questo nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the move to the Recycle Bin was cancelled</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>lo spostamento nel Cestino è stato annullato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is still there after the move to the Recycle Bin</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>il file è ancora presente dopo lo spostamento nel Cestino</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>copy failed: the folder %1 does not exist</source>
        <extracomment>In brackets after a list line. %1: the full path of the new folder that is not there, data/setups or data/colours under the simulator&apos;s folder.</extracomment>
        <translation>copia non riuscita: la cartella %1 non esiste</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>it is a folder</source>
        <extracomment>After &quot;copy failed:&quot;: what bears a setup&apos;s or colour scheme&apos;s name in the old folder is a folder, not a file.</extracomment>
        <translation>è una cartella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <extracomment>After &quot;copy failed:&quot;: what bears the name is a pipe, a device or a link, not a file.</extracomment>
        <translation>non è un file normale</translation>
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
        <translation>Parvane ha esaurito la memoria. Chiudi altri programmi o libera un po&apos; di memoria e riprova. Un&apos;esecuzione interrotta non ha eliminato nulla dopo il punto in cui si è fermata; l&apos;elenco e il resoconto indicano fin dove è arrivata.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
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
        <translation> Cartella principale di Dromik </translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+29"/>
        <source>Fix</source>
        <extracomment>The button that runs the copy, 75 pixels wide: a short verb, &quot;put right&quot;.</extracomment>
        <translation>Ripara</translation>
    </message>
    <message>
        <location line="-25"/>
        <source> Files </source>
        <translation> File </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <source>Auto-delete original files</source>
        <translation>Elimina automaticamente i file originali</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Browse for your Dromik root dir</source>
        <translation>Seleziona la cartella di Dromik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dromik root folder</source>
        <extracomment>The root folder field, to screen readers.</extracomment>
        <translation>Cartella principale di Dromik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder. Ctrl+Enter opens the folder browser.</source>
        <extracomment>The root folder field, to screen readers. &quot;Fix&quot; is the button that runs the copy.</extracomment>
        <translation>La cartella principale del simulatore. “Ripara” è attivo quando il campo indica una cartella esistente. Ctrl+Invio apre il selettore di cartelle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The simulator&apos;s root folder; Ctrl+Enter opens the folder browser</source>
        <translation>La cartella principale del simulatore; Ctrl+Invio apre il selettore di cartelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the root folder</source>
        <translation>Seleziona la cartella principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Apre il selettore di cartelle; Ctrl+Invio nel campo ha lo stesso effetto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Seleziona la cartella principale (Ctrl+Invio)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <extracomment>What the Fix button does, to screen readers. Colour schemes: the cars&apos; paint schemes (liveries). data/settings, data/setups and data/colours are folder names: keep them.</extracomment>
        <translation>Copia i setup e gli schemi colori da data/settings in data/setups e data/colours con i nuovi nomi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Elimina ogni originale non appena la sua copia è salvata in modo sicuro su disco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dromik Root Path</source>
        <translation>Cartella principale di Dromik</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <extracomment>The list, to screen readers. A colour file holds a car&apos;s paint scheme (livery).</extracomment>
        <translation>Una riga per ogni file di setup o di schema colori, con il vecchio e il nuovo percorso; le righe dei file con problemi mostrano un avviso e il motivo.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>[the run stopped here on an error; nothing was deleted after it]</source>
        <extracomment>The list&apos;s last line when an error, such as running out of memory, stopped the run.</extracomment>
        <translation>[l&apos;esecuzione si è interrotta qui per un errore; da questo punto in poi non è stato eliminato nulla]</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Copied; the file that stood at the new path is in the Recycle Bin:</source>
        <extracomment>The heading, in the report&apos;s details, of the lines whose copy replaced a file with other bytes, which went to the Recycle Bin.</extracomment>
        <translation>Copiati; i file che si trovavano nei nuovi percorsi sono nel Cestino:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied; the file that stood at the new path is in the trash:</source>
        <extracomment>The heading, in the report&apos;s details, of the lines whose copy replaced a file with other bytes, which went to the trash.</extracomment>
        <translation>Copiati; i file che si trovavano nei nuovi percorsi sono nel cestino:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <extracomment>The About box. %1: Parvane&apos;s version; %2: Qt&apos;s version; %3: the web address of the sources. Colour schemes: the cars&apos; paint schemes (liveries). data/settings, data/setups and data/colours are folder names: keep them.</extracomment>
        <translation>Parvane %1

Trasferisce i setup e gli schemi colori salvati da data/settings a data/setups e data/colours, rinominandoli con il codice dell&apos;auto.

Licenza MIT. Compilato con Qt %2, che è distribuito con licenza GNU LGPL versione 3. Il codice sorgente di Parvane, quello di Qt usato per compilarlo e le istruzioni per compilarlo con un Qt modificato: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save list as</source>
        <translation>Salva elenco con nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>parvane-list.txt</source>
        <extracomment>The file name the save dialog proposes for the list; keep it short, with .txt.</extracomment>
        <translation>parvane-elenco.txt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not save the list to %1: %2</source>
        <extracomment>An error box. %1: the file&apos;s full path; %2: the system&apos;s reason in its own words.</extracomment>
        <translation>Impossibile salvare l&apos;elenco in %1: %2</translation>
    </message>
</context>
</TS>
