<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Informazioni su Parvane</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copying file %1 of %2:
%3</source>
        <translation>Copia del file %1 di %2:
%3</translation>
    </message>
    <message>
        <source>Deleting originals, %1 of %2:
%3</source>
        <translation>Eliminazione degli originali, %1 di %2:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <source>Copy all lines</source>
        <translation>Copia tutte le righe</translation>
    </message>
    <message>
        <source>Save list as…</source>
        <translation>Salva elenco con nome…</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Informazioni su Parvane</translation>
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
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Cartella corrente</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <source>not migrated: unknown car name</source>
        <translation>non trasferito: nome dell&apos;auto non riconosciuto</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>non trasferito: un file precedente di questa esecuzione ha lo stesso nuovo nome</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>non trasferito: non è stato possibile copiare un file precedente di questa esecuzione con lo stesso nuovo nome</translation>
    </message>
    <message>
        <source>copy failed: the new path names the old file itself</source>
        <translation>copia non riuscita: il nuovo percorso punta al vecchio file stesso</translation>
    </message>
    <message>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>copia non riuscita: il nuovo percorso punta a un altro file della vecchia cartella</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>copia non riuscita: il file nel nuovo percorso è di sola lettura</translation>
    </message>
    <message>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>copia non riuscita: nel nuovo percorso c&apos;è una cartella, una pipe o un dispositivo</translation>
    </message>
    <message>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>copia non riuscita: nel nuovo percorso c&apos;è già un file e non è stato possibile leggere la vecchia cartella fino in fondo</translation>
    </message>
    <message>
        <source>copy failed: %1</source>
        <translation>copia non riuscita: %1</translation>
    </message>
    <message>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <translation>copia non riuscita: non è stato possibile scrivere la copia su disco: %1</translation>
    </message>
    <message>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>non eliminato: un altro file della vecchia cartella ha lo stesso nuovo nome</translation>
    </message>
    <message>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>non eliminato: non è stato possibile leggere la vecchia cartella fino in fondo</translation>
    </message>
    <message>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>non eliminato: la copia è stata sostituita o modificata dopo essere stata creata</translation>
    </message>
    <message>
        <source>not deleted: the file changed after it was copied</source>
        <translation>non eliminato: il file è stato modificato dopo la copia</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>non eliminato: %1</translation>
    </message>
    <message>
        <source>unknown outcome</source>
        <translation>esito sconosciuto</translation>
    </message>
    <message>
        <source>[listing stopped early: %1]</source>
        <translation>[lettura della cartella interrotta: %1]</translation>
    </message>
    <message>
        <source>Files updated: %1</source>
        <translation>File aggiornati: %1</translation>
    </message>
    <message>
        <source>Files deleted: %1</source>
        <translation>File eliminati: %1</translation>
    </message>
    <message>
        <source>Files skipped: %1</source>
        <translation>File saltati: %1</translation>
    </message>
    <message>
        <source>Files not looked at (the run was cancelled): %1</source>
        <translation>File non elaborati (esecuzione annullata): %1</translation>
    </message>
    <message>
        <source>The listing of the old folder stopped early: %1</source>
        <translation>La lettura della vecchia cartella si è interrotta: %1</translation>
    </message>
    <message>
        <source>Could not open %1 for reading.</source>
        <translation>Impossibile aprire %1 in lettura.</translation>
    </message>
    <message>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <translation>Un&apos;altra esecuzione di Parvane è in corso in %1. Non è stato modificato nulla; premi di nuovo “Ripara” quando sarà terminata.</translation>
    </message>
    <message>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <translation>Impossibile impedire ad altre esecuzioni di usare %1: %2. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <translation>copia non riuscita: il file nel nuovo percorso ha un contenuto diverso e non è stato possibile spostarlo nel Cestino: %1</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <translation>copia non riuscita: il file nel nuovo percorso ha un contenuto diverso e non è stato possibile spostarlo nel cestino: %1</translation>
    </message>
    <message>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>non eliminato: un altro programma ha rimosso il file dopo la copia</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <translation>il file che si trovava nel nuovo percorso è nel Cestino</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the trash</source>
        <translation>il file che si trovava nel nuovo percorso è nel cestino</translation>
    </message>
    <message>
        <source>Files moved to the Recycle Bin: %1</source>
        <translation>File spostati nel Cestino: %1</translation>
    </message>
    <message>
        <source>Files moved to the trash: %1</source>
        <translation>File spostati nel cestino: %1</translation>
    </message>
    <message>
        <source>no trash on this file system can take it</source>
        <translation>nessun cestino di questo file system può accoglierlo</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a removable drive</source>
        <translation>l&apos;unità non ha un Cestino: è un&apos;unità rimovibile</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a network drive</source>
        <translation>l&apos;unità non ha un Cestino: è un&apos;unità di rete</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a CD or DVD drive</source>
        <translation>l&apos;unità non ha un Cestino: è un&apos;unità CD o DVD</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a RAM disk</source>
        <translation>l&apos;unità non ha un Cestino: è un disco RAM</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows cannot tell what kind of drive it is</source>
        <translation>l&apos;unità non ha un Cestino: Windows non riesce a stabilire che tipo di unità sia</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: a policy of this computer turns it off</source>
        <translation>l&apos;unità non ha un Cestino: un criterio di questo computer lo disattiva</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is turned off for this drive</source>
        <translation>l&apos;unità non ha un Cestino: è disattivato per questa unità</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows finds none</source>
        <translation>l&apos;unità non ha un Cestino: Windows non ne trova nessuno</translation>
    </message>
    <message>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <translation>il file è più grande di quanto possa contenere il Cestino della sua unità</translation>
    </message>
    <message>
        <source>the path is too long for the Recycle Bin</source>
        <translation>il percorso è troppo lungo per il Cestino</translation>
    </message>
    <message>
        <source>the Recycle Bin cannot take a file of this name</source>
        <translation>il Cestino non può accogliere un file con questo nome</translation>
    </message>
    <message>
        <source>the move to the Recycle Bin was cancelled</source>
        <translation>lo spostamento nel Cestino è stato annullato</translation>
    </message>
    <message>
        <source>the file is still there after the move to the Recycle Bin</source>
        <translation>il file è ancora presente dopo lo spostamento nel Cestino</translation>
    </message>
    <message>
        <source>copy failed: the folder %1 does not exist</source>
        <translation>copia non riuscita: la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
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
        <translation>Si è verificato un errore sconosciuto.</translation>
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
        <translation> Cartella principale di Dromik </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source> Files </source>
        <translation> File </translation>
    </message>
    <message>
        <source>Auto-delete original files</source>
        <translation>Elimina automaticamente i file originali</translation>
    </message>
    <message>
        <source>Browse for your Dromik root dir</source>
        <translation>Scegli la cartella di Dromik</translation>
    </message>
    <message>
        <source>Dromik root folder</source>
        <translation>Cartella principale di Dromik</translation>
    </message>
    <message>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder.</source>
        <translation>La cartella principale del simulatore. “Ripara” è attivo quando il campo indica una cartella esistente.</translation>
    </message>
    <message>
        <source>Browse for the root folder</source>
        <translation>Seleziona la cartella principale</translation>
    </message>
    <message>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Apre il selettore di cartelle; Ctrl+Invio nel campo ha lo stesso effetto.</translation>
    </message>
    <message>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Seleziona la cartella principale (Ctrl+Invio)</translation>
    </message>
    <message>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <translation>Copia i setup e gli schemi colori da data/settings in data/setups e data/colours con i nuovi nomi.</translation>
    </message>
    <message>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Elimina ogni originale non appena la sua copia è salvata in modo sicuro su disco.</translation>
    </message>
    <message>
        <source>Dromik Root Path</source>
        <translation>Cartella principale di Dromik</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <translation>Una riga per ogni file di setup o di schema colori, con il vecchio e il nuovo percorso; le righe dei file con problemi mostrano un avviso e il motivo.</translation>
    </message>
    <message>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <translation>Parvane %1

Trasferisce i setup e gli schemi colori salvati da data/settings a data/setups e data/colours, rinominandoli con il codice dell&apos;auto.

Licenza MIT. Compilato con Qt %2, che è distribuito con licenza GNU LGPL versione 3. Il codice sorgente di Parvane, quello di Qt usato per compilarlo e le istruzioni per compilarlo con un Qt modificato: %3</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Salva elenco con nome</translation>
    </message>
    <message>
        <source>parvane-list.txt</source>
        <translation>parvane-list.txt</translation>
    </message>
    <message>
        <source>Could not save the list to %1: %2</source>
        <translation>Impossibile salvare l&apos;elenco in %1: %2</translation>
    </message>
</context>
</TS>
