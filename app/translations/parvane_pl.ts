<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <location filename="../Dialogs.cpp" line="+57"/>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <location line="+237"/>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>About Parvane</source>
        <translation>O programie Parvane</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Finishing…</source>
        <extracomment>The progress box&apos;s button once the originals are being deleted: the run can no longer be cancelled and is finishing.</extracomment>
        <translation>Kończenie…</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Copying file %1 of %2:
%3</source>
        <extracomment>The progress box. %1: the number of the file at hand; %2: how many there are; %3: the file&apos;s name.</extracomment>
        <translation>Kopiowanie pliku %1 z %2:
%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deleting originals, %1 of %2:
%3</source>
        <extracomment>The progress box while originals are deleted. %1: the number of the original at hand; %2: how many there are; %3: the file&apos;s name.</extracomment>
        <translation>Usuwanie oryginałów, %1 z %2:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <location filename="../FileList.cpp" line="+237"/>
        <source>Copy all lines</source>
        <translation>Kopiuj wszystkie wiersze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save list as…</source>
        <translation>Zapisz listę jako…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Parvane</source>
        <translation>O programie Parvane</translation>
    </message>
</context>
<context>
    <name>parvane::FolderBrowserDialog</name>
    <message>
        <location filename="../FolderBrowserDialog.cpp" line="+66"/>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home</source>
        <translation>Folder domowy</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse for Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+26"/>
        <source>Current Folder</source>
        <translation>Bieżący folder</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <location filename="../../core/include/MigrationText.h" line="+26"/>
        <source>not migrated: unknown car name</source>
        <translation>nie przeniesiono: nieznana nazwa samochodu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not migrated: Windows programs cannot open a file whose name ends in a dot</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name ends in a dot (written by another system, Linux say, on a shared disk). Windows drops that dot from every path, so no program reaches the file by its name; the user must rename it.</extracomment>
        <translation>nie przeniesiono: programy systemu Windows nie mogą otworzyć pliku, którego nazwa kończy się kropką</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not migrated: Windows programs cannot open a file whose name ends in a space</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name ends in a space (a blank), which Windows drops from every path, as it does a dot at the end.</extracomment>
        <translation>nie przeniesiono: programy systemu Windows nie mogą otworzyć pliku, którego nazwa kończy się spacją</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not migrated: Windows file names cannot hold the character %1</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name (written by another system on a shared disk) holds a character that no Windows file name may hold. %1: that character: a backslash, a slash, a colon, an asterisk, a question mark, a double quote, an angle bracket or a vertical bar; or a control character, written out as an escape.</extracomment>
        <translation>nie przeniesiono: nazwy plików w systemie Windows nie mogą zawierać znaku %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>nie przeniesiono: plik przetworzony wcześniej w tej operacji ma tę samą nową nazwę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>nie przeniesiono: wcześniej w tej operacji nie udało się skopiować innego pliku pod tę samą nową nazwę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the new path names the old file itself</source>
        <translation>błąd kopiowania: nowa ścieżka wskazuje na ten sam plik co stara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>błąd kopiowania: nowa ścieżka wskazuje na inny plik w starym folderze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>błąd kopiowania: plik pod nową ścieżką jest tylko do odczytu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>błąd kopiowania: pod nową ścieżką znajduje się folder, potok lub urządzenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>błąd kopiowania: pod nową ścieżką jest już plik, a starego folderu nie udało się odczytać do końca</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>copy failed: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words, or one of the clauses &quot;it is a folder&quot; and &quot;it is not a regular file&quot;.</extracomment>
        <translation>błąd kopiowania: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>błąd kopiowania: nie udało się zapisać kopii na dysku: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>nie usunięto: inny plik w starym folderze ma tę samą nową nazwę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>nie usunięto: nie udało się odczytać starego folderu do końca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>nie usunięto: kopia została zastąpiona lub zmieniona po utworzeniu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not deleted: the file changed after it was copied</source>
        <translation>nie usunięto: plik został zmieniony po skopiowaniu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not deleted: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>nie usunięto: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown outcome</source>
        <translation>nieznany wynik</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the drive has no Recycle Bin, as it is a removable drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>dysk nie ma Kosza, ponieważ jest dyskiem wymiennym</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is a network drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>dysk nie ma Kosza, ponieważ jest dyskiem sieciowym</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is a CD or DVD drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>dysk nie ma Kosza, ponieważ jest napędem CD lub DVD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the drive has no Recycle Bin, as it is a RAM disk</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>dysk nie ma Kosza, ponieważ jest dyskiem RAM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as Windows cannot tell what kind of drive it is</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>dysk nie ma Kosza, ponieważ system Windows nie potrafi ustalić jego typu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as a policy of this computer turns it off</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>dysk nie ma Kosza, ponieważ zasady tego komputera wyłączają Kosz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is turned off for this drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>dysk nie ma Kosza, ponieważ Kosz jest na nim wyłączony</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows finds no Recycle Bin on the drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>system Windows nie znajduje Kosza na tym dysku</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>[listing stopped early: %1]</source>
        <extracomment>The list&apos;s last line when the old folder could not be read to the end. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>[odczyt folderu przerwany: %1]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Files updated: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Zaktualizowane pliki: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files deleted: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Usunięte pliki: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files skipped: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Pominięte pliki: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files not looked at (the run was cancelled): %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Nieprzetworzone pliki (operację anulowano): %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files not looked at (an error stopped the run): %1</source>
        <extracomment>A line of the report, after an error such as running out of memory stopped the run. %1: a count of files.</extracomment>
        <translation>Nieprzetworzone pliki (operację przerwał błąd): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The listing of the old folder stopped early: %1</source>
        <extracomment>A line of the report. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>Odczyt starego folderu został przerwany: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1 for reading.</source>
        <extracomment>An error box. %1: the full path of the old folder, data/settings under the simulator&apos;s folder.</extracomment>
        <translation>Nie udało się otworzyć folderu %1 do odczytu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <extracomment>An error box. %1: the full path of the old folder. &quot;Fix&quot; is the button that runs the copy.</extracomment>
        <translation>W folderze %1 trwa właśnie inna operacja programu Parvane. Niczego nie zmieniono; naciśnij ponownie „Napraw”, gdy się zakończy.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <extracomment>An error box. %1: the full path of the old folder; %2: the system&apos;s reason in its own words, without its final full stop.</extracomment>
        <translation>Nie udało się zablokować folderu %1 przed innymi operacjami: %2. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <extracomment>In brackets after a list line. %1: why the Recycle Bin did not take the file, one of the clauses below beginning &quot;the drive has no Recycle Bin&quot;, or Windows&apos; own text.</extracomment>
        <translation>błąd kopiowania: plik pod nową ścieżką ma inną zawartość i nie udało się przenieść go do Kosza: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <extracomment>In brackets after a list line. %1: why the trash did not take the file, a clause such as &quot;no trash on this file system can take it&quot;, or the system&apos;s own text.</extracomment>
        <translation>błąd kopiowania: plik pod nową ścieżką ma inną zawartość i nie udało się przenieść go do kosza: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>copy failed: another program saved a file at the new path meanwhile; that file stays</source>
        <extracomment>In brackets after a list line: the run&apos;s copy was discarded because another program (the simulator, say) saved a file at the new path in the moment before the copy was to take its place; that file stays where it is.</extracomment>
        <translation>błąd kopiowania: w międzyczasie inny program zapisał pod nową ścieżką plik, który pozostaje na miejscu</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>nie usunięto: inny program usunął plik po skopiowaniu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <extracomment>In brackets after the line of a copy that replaced a file with other bytes: that file is not lost.</extracomment>
        <translation>plik, który wcześniej był pod nową ścieżką, jest teraz w Koszu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file that stood at the new path is in the trash</source>
        <extracomment>In brackets after the line of a copy that replaced a file with other bytes: that file is not lost.</extracomment>
        <translation>plik, który wcześniej był pod nową ścieżką, jest teraz w koszu</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Files moved to the Recycle Bin: %1</source>
        <extracomment>A line of the report. %1: a count of files that stood at a new path and went to the Recycle Bin.</extracomment>
        <translation>Pliki przeniesione do Kosza: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files moved to the trash: %1</source>
        <extracomment>A line of the report. %1: a count of files that stood at a new path and went to the trash.</extracomment>
        <translation>Pliki przeniesione do kosza: %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>no trash on this file system can take it</source>
        <extracomment>A clause after &quot;could not be moved to the trash:&quot;; the trash folder it tried and the system&apos;s reason follow it in brackets.</extracomment>
        <translation>żaden kosz w tym systemie plików nie może go przyjąć</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>plik jest za duży, by zmieścić się w Koszu na swoim dysku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path is too long for the Recycle Bin</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>ścieżka jest za długa dla Kosza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the Recycle Bin cannot take a file of this name</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Kosz nie może przyjąć pliku o tej nazwie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the move to the Recycle Bin was cancelled</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>przenoszenie do Kosza zostało anulowane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is still there after the move to the Recycle Bin</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>plik nadal jest na swoim miejscu po próbie przeniesienia do Kosza</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>copy failed: the folder %1 does not exist</source>
        <extracomment>In brackets after a list line. %1: the full path of the new folder that is not there, data/setups or data/colours under the simulator&apos;s folder.</extracomment>
        <translation>błąd kopiowania: folder %1 nie istnieje</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>it is a folder</source>
        <extracomment>After &quot;copy failed:&quot;: what bears a setup&apos;s or colour scheme&apos;s name in the old folder is a folder, not a file.</extracomment>
        <translation>to folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <extracomment>After &quot;copy failed:&quot;: what bears the name is a pipe, a device or a link, not a file.</extracomment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1000</source>
        <extracomment>One thousand as your language writes it, or ten thousand where it leaves four digits whole: counts take its mark between groups of digits, from its number of digits on. 1000 where counts are written without any grouping.</extracomment>
        <translation>10&#xa0;000</translation>
    </message>
</context>
<context>
    <name>parvane::ParvaneApplication</name>
    <message>
        <location filename="../ParvaneApplication.cpp" line="+15"/>
        <source>Parvane ran out of memory. Close other programs, or free some memory, and try again. If a run stopped because of this, it deleted nothing after that point; its list and report say how far it got.</source>
        <translation>Programowi Parvane zabrakło pamięci. Zamknij inne programy lub zwolnij pamięć i spróbuj ponownie. Przerwana operacja nie usunęła niczego od chwili przerwania; jej lista i raport pokazują, jak daleko zaszła.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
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
        <translation> Folder główny Dromika </translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+29"/>
        <source>Fix</source>
        <extracomment>The button that runs the copy, 75 pixels wide: a short verb, &quot;put right&quot;.</extracomment>
        <translation>Napraw</translation>
    </message>
    <message>
        <location line="-25"/>
        <source> Files </source>
        <translation> Pliki </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <source>Auto-delete original files</source>
        <translation>Automatycznie usuwaj oryginały</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Browse for your Dromik root dir</source>
        <translation>Wybierz folder główny Dromika</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dromik root folder</source>
        <extracomment>The root folder field, to screen readers.</extracomment>
        <translation>Folder główny Dromika</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder. Ctrl+Enter opens the folder browser.</source>
        <extracomment>The root folder field, to screen readers. &quot;Fix&quot; is the button that runs the copy.</extracomment>
        <translation>Folder główny symulatora. Przycisk „Napraw” jest aktywny, gdy pole wskazuje istniejący folder. Ctrl+Enter otwiera okno wyboru folderu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The simulator&apos;s root folder; Ctrl+Enter opens the folder browser</source>
        <translation>Folder główny symulatora; Ctrl+Enter otwiera okno wyboru folderu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the root folder</source>
        <translation>Wybierz folder główny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Otwiera okno wyboru folderu; Ctrl+Enter w polu działa tak samo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Wybierz folder główny (Ctrl+Enter)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <extracomment>What the Fix button does, to screen readers. Colour schemes: the cars&apos; paint schemes (liveries). data/settings, data/setups and data/colours are folder names: keep them.</extracomment>
        <translation>Kopiuje setupy i schematy kolorów z data/settings do data/setups i data/colours pod nowymi nazwami.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Usuwa każdy oryginał, gdy jego kopia jest już bezpiecznie zapisana na dysku.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dromik Root Path</source>
        <translation>Folder główny Dromika</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <extracomment>The list, to screen readers. A colour file holds a car&apos;s paint scheme (livery).</extracomment>
        <translation>Jeden wiersz na każdy plik setupu lub schematu kolorów, ze starą i nową ścieżką; wiersze plików z problemami są oznaczone ostrzeżeniem i podają przyczynę.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>[the run stopped here on an error; nothing was deleted after it]</source>
        <extracomment>The list&apos;s last line when an error, such as running out of memory, stopped the run.</extracomment>
        <translation>[w tym miejscu operację przerwał błąd; później niczego nie usunięto]</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Copied; the file that stood at the new path is in the Recycle Bin:</source>
        <extracomment>The heading, in the report&apos;s details, of the lines whose copy replaced a file with other bytes, which went to the Recycle Bin.</extracomment>
        <translation>Skopiowano; plik, który wcześniej był pod nową ścieżką, jest teraz w Koszu:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied; the file that stood at the new path is in the trash:</source>
        <extracomment>The heading, in the report&apos;s details, of the lines whose copy replaced a file with other bytes, which went to the trash.</extracomment>
        <translation>Skopiowano; plik, który wcześniej był pod nową ścieżką, jest teraz w koszu:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <extracomment>The About box. %1: Parvane&apos;s version; %2: Qt&apos;s version; %3: the web address of the sources. Colour schemes: the cars&apos; paint schemes (liveries). data/settings, data/setups and data/colours are folder names: keep them.</extracomment>
        <translation>Parvane %1

Przenosi zapisane setupy i schematy kolorów z data/settings do data/setups i data/colours, nadając im nazwy z kodami samochodów.

Licencja MIT. Zbudowano przy użyciu biblioteki Qt %2, objętej licencją GNU LGPL w wersji 3. Kod źródłowy Parvane, kod źródłowy Qt, z którego go zbudowano, oraz instrukcja, jak zbudować go ze zmodyfikowaną biblioteką Qt: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save list as</source>
        <translation>Zapisz listę jako</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>parvane-list.txt</source>
        <extracomment>The file name the save dialog proposes for the list; keep it short, with .txt.</extracomment>
        <translation>parvane-lista.txt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not save the list to %1: %2</source>
        <extracomment>An error box. %1: the file&apos;s full path; %2: the system&apos;s reason in its own words.</extracomment>
        <translation>Nie udało się zapisać listy w pliku %1: %2</translation>
    </message>
</context>
</TS>
