<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>O programie Parvane</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Copying file %1 of %2:
%3</source>
        <translation>Kopiowanie pliku %1 z %2:
%3</translation>
    </message>
    <message>
        <source>Deleting originals, %1 of %2:
%3</source>
        <translation>Usuwanie oryginałów, %1 z %2:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <source>Copy all lines</source>
        <translation>Kopiuj wszystkie wiersze</translation>
    </message>
    <message>
        <source>Save list as…</source>
        <translation>Zapisz listę jako…</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>O programie Parvane</translation>
    </message>
</context>
<context>
    <name>parvane::FolderBrowserDialog</name>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Folder domowy</translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Bieżący folder</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <source>not migrated: unknown car name</source>
        <translation>nie przeniesiono: nieznana nazwa samochodu</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>nie przeniesiono: plik przetworzony wcześniej w tej operacji ma tę samą nową nazwę</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>nie przeniesiono: wcześniej w tej operacji nie udało się skopiować innego pliku pod tę samą nową nazwę</translation>
    </message>
    <message>
        <source>copy failed: the new path names the old file itself</source>
        <translation>błąd kopiowania: nowa ścieżka wskazuje na ten sam stary plik</translation>
    </message>
    <message>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>błąd kopiowania: nowa ścieżka wskazuje na inny plik w starym folderze</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>błąd kopiowania: plik pod nową ścieżką jest tylko do odczytu</translation>
    </message>
    <message>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>błąd kopiowania: pod nową ścieżką znajduje się folder, potok lub urządzenie</translation>
    </message>
    <message>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>błąd kopiowania: pod nową ścieżką jest już plik, a starego folderu nie udało się odczytać do końca</translation>
    </message>
    <message>
        <source>copy failed: %1</source>
        <translation>błąd kopiowania: %1</translation>
    </message>
    <message>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <translation>błąd kopiowania: nie udało się zapisać kopii na dysku: %1</translation>
    </message>
    <message>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>nie usunięto: inny plik w starym folderze ma tę samą nową nazwę</translation>
    </message>
    <message>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>nie usunięto: nie udało się odczytać starego folderu do końca</translation>
    </message>
    <message>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>nie usunięto: kopia została zastąpiona lub zmieniona po utworzeniu</translation>
    </message>
    <message>
        <source>not deleted: the file changed after it was copied</source>
        <translation>nie usunięto: plik został zmieniony po skopiowaniu</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>nie usunięto: %1</translation>
    </message>
    <message>
        <source>unknown outcome</source>
        <translation>nieznany wynik</translation>
    </message>
    <message>
        <source>[listing stopped early: %1]</source>
        <translation>[odczyt folderu przerwany: %1]</translation>
    </message>
    <message>
        <source>Files updated: %1</source>
        <translation>Zaktualizowane pliki: %1</translation>
    </message>
    <message>
        <source>Files deleted: %1</source>
        <translation>Usunięte pliki: %1</translation>
    </message>
    <message>
        <source>Files skipped: %1</source>
        <translation>Pominięte pliki: %1</translation>
    </message>
    <message>
        <source>Files not looked at (the run was cancelled): %1</source>
        <translation>Nieprzetworzone pliki (operację anulowano): %1</translation>
    </message>
    <message>
        <source>The listing of the old folder stopped early: %1</source>
        <translation>Odczyt starego folderu został przerwany: %1</translation>
    </message>
    <message>
        <source>Could not open %1 for reading.</source>
        <translation>Nie udało się otworzyć folderu %1 do odczytu.</translation>
    </message>
    <message>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <translation>W folderze %1 trwa właśnie inna operacja Parvane. Niczego nie zmieniono; naciśnij ponownie „Napraw”, gdy się zakończy.</translation>
    </message>
    <message>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <translation>Nie udało się zablokować dostępu innych operacji do %1: %2. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <translation>błąd kopiowania: plik pod nową ścieżką ma inną zawartość i nie udało się przenieść go do Kosza: %1</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <translation>błąd kopiowania: plik pod nową ścieżką ma inną zawartość i nie udało się przenieść go do kosza: %1</translation>
    </message>
    <message>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>nie usunięto: inny program usunął plik po skopiowaniu</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <translation>plik, który wcześniej był pod nową ścieżką, jest teraz w Koszu</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the trash</source>
        <translation>plik, który wcześniej był pod nową ścieżką, jest teraz w koszu</translation>
    </message>
    <message>
        <source>Files moved to the Recycle Bin: %1</source>
        <translation>Pliki przeniesione do Kosza: %1</translation>
    </message>
    <message>
        <source>Files moved to the trash: %1</source>
        <translation>Pliki przeniesione do kosza: %1</translation>
    </message>
    <message>
        <source>no trash on this file system can take it</source>
        <translation>żaden kosz w tym systemie plików nie może go przyjąć</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a removable drive</source>
        <translation>dysk nie ma Kosza, ponieważ jest dyskiem wymiennym</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a network drive</source>
        <translation>dysk nie ma Kosza, ponieważ jest dyskiem sieciowym</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a CD or DVD drive</source>
        <translation>dysk nie ma Kosza, ponieważ jest napędem CD lub DVD</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a RAM disk</source>
        <translation>dysk nie ma Kosza, ponieważ jest dyskiem RAM</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows cannot tell what kind of drive it is</source>
        <translation>dysk nie ma Kosza, ponieważ system Windows nie potrafi ustalić jego typu</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: a policy of this computer turns it off</source>
        <translation>dysk nie ma Kosza, ponieważ zasady tego komputera wyłączają Kosz</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is turned off for this drive</source>
        <translation>dysk nie ma Kosza, ponieważ Kosz jest na nim wyłączony</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows finds none</source>
        <translation>system Windows nie znajduje Kosza na tym dysku</translation>
    </message>
    <message>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <translation>plik jest za duży, by zmieścić się w Koszu na swoim dysku</translation>
    </message>
    <message>
        <source>the path is too long for the Recycle Bin</source>
        <translation>ścieżka jest za długa dla Kosza</translation>
    </message>
    <message>
        <source>the Recycle Bin cannot take a file of this name</source>
        <translation>Kosz nie może przyjąć pliku o tej nazwie</translation>
    </message>
    <message>
        <source>the move to the Recycle Bin was cancelled</source>
        <translation>przenoszenie do Kosza zostało anulowane</translation>
    </message>
    <message>
        <source>the file is still there after the move to the Recycle Bin</source>
        <translation>plik nadal jest na swoim miejscu po próbie przeniesienia do Kosza</translation>
    </message>
    <message>
        <source>copy failed: the folder %1 does not exist</source>
        <translation>błąd kopiowania: folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>1000</source>
        <extracomment>One thousand as your language writes it, or ten thousand where it leaves four digits whole: counts take its mark between groups of digits, from its number of digits on. 1000 where counts are written without any grouping.</extracomment>
        <translation>10&#xa0;000</translation>
    </message>
</context>
<context>
    <name>parvane::ParvaneApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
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
        <translation> Folder główny Dromika </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <source> Files </source>
        <translation> Pliki </translation>
    </message>
    <message>
        <source>Auto-delete original files</source>
        <translation>Automatycznie usuwaj oryginały</translation>
    </message>
    <message>
        <source>Browse for your Dromik root dir</source>
        <translation>Wybierz folder główny Dromika</translation>
    </message>
    <message>
        <source>Dromik root folder</source>
        <translation>Folder główny Dromika</translation>
    </message>
    <message>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder.</source>
        <translation>Folder główny symulatora. Przycisk „Napraw” jest aktywny, gdy pole wskazuje istniejący folder.</translation>
    </message>
    <message>
        <source>Browse for the root folder</source>
        <translation>Wybierz folder główny</translation>
    </message>
    <message>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Otwiera okno wyboru folderu; Ctrl+Enter w polu działa tak samo.</translation>
    </message>
    <message>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Wybierz folder główny (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <translation>Kopiuje setupy i schematy kolorów z data/settings do data/setups i data/colours pod nowymi nazwami.</translation>
    </message>
    <message>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Usuwa każdy oryginał, gdy jego kopia jest już bezpiecznie zapisana na dysku.</translation>
    </message>
    <message>
        <source>Dromik Root Path</source>
        <translation>Folder główny Dromika</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <translation>Jeden wiersz na każdy plik setupu lub schematu kolorów, ze starą i nową ścieżką; wiersze plików z problemami są oznaczone ostrzeżeniem i podają przyczynę.</translation>
    </message>
    <message>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <translation>Parvane %1

Przenosi zapisane setupy i schematy kolorów z data/settings do data/setups i data/colours, nadając im nazwy z kodami samochodów.

Licencja MIT. Zbudowano przy użyciu biblioteki Qt %2, objętej licencją GNU LGPL w wersji 3. Kod źródłowy Parvane, kod źródłowy Qt, z którego go zbudowano, oraz instrukcja, jak zbudować go ze zmodyfikowaną biblioteką Qt: %3</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Zapisz listę jako</translation>
    </message>
    <message>
        <source>parvane-list.txt</source>
        <translation>parvane-list.txt</translation>
    </message>
    <message>
        <source>Could not save the list to %1: %2</source>
        <translation>Nie udało się zapisać listy w pliku %1: %2</translation>
    </message>
</context>
</TS>
