<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <location filename="../Dialogs.cpp" line="+57"/>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+237"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>About Parvane</source>
        <translation>Acerca de Parvane</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Finishing…</source>
        <extracomment>The progress box&apos;s button once the originals are being deleted: the run can no longer be cancelled and is finishing.</extracomment>
        <translation>Finalizando…</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Copying file %1 of %2:
%3</source>
        <extracomment>The progress box. %1: the number of the file at hand; %2: how many there are; %3: the file&apos;s name.</extracomment>
        <translation>Copiando el archivo %1 de %2:
%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deleting originals, %1 of %2:
%3</source>
        <extracomment>The progress box while originals are deleted. %1: the number of the original at hand; %2: how many there are; %3: the file&apos;s name.</extracomment>
        <translation>Eliminando originales, %1 de %2:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <location filename="../FileList.cpp" line="+237"/>
        <source>Copy all lines</source>
        <translation>Copiar todas las líneas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save list as…</source>
        <translation>Guardar lista como…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Parvane</source>
        <translation>Acerca de Parvane</translation>
    </message>
</context>
<context>
    <name>parvane::FolderBrowserDialog</name>
    <message>
        <location filename="../FolderBrowserDialog.cpp" line="+66"/>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse for Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+26"/>
        <source>Current Folder</source>
        <translation>Carpeta actual</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <location filename="../../core/include/MigrationText.h" line="+26"/>
        <source>not migrated: unknown car name</source>
        <translation>no migrado: nombre de coche desconocido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not migrated: Windows programs cannot open a file whose name ends in a dot</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name ends in a dot (written by another system, Linux say, on a shared disk). Windows drops that dot from every path, so no program reaches the file by its name; the user must rename it.</extracomment>
        <translation>no migrado: los programas de Windows no pueden abrir un archivo cuyo nombre termina en un punto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not migrated: Windows programs cannot open a file whose name ends in a space</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name ends in a space (a blank), which Windows drops from every path, as it does a dot at the end.</extracomment>
        <translation>no migrado: los programas de Windows no pueden abrir un archivo cuyo nombre termina en un espacio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not migrated: Windows file names cannot hold the character %1</source>
        <extracomment>In brackets after a list line, on Windows: a setup whose name (written by another system on a shared disk) holds a character that no Windows file name may hold. %1: that character: a backslash, a slash, a colon, an asterisk, a question mark, a double quote, an angle bracket or a vertical bar; or a control character, written out as an escape.</extracomment>
        <translation>no migrado: los nombres de archivo de Windows no pueden contener el carácter %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>no migrado: un archivo anterior de esta ejecución tiene el mismo nombre nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>no migrado: un archivo anterior de esta ejecución no se pudo copiar con el mismo nombre nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the new path names the old file itself</source>
        <translation>error al copiar: la ruta nueva apunta al propio archivo antiguo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>error al copiar: la ruta nueva apunta a otro archivo de la carpeta antigua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>error al copiar: el archivo de la ruta nueva es de solo lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>error al copiar: en la ruta nueva hay una carpeta, una tubería o un dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>error al copiar: ya hay un archivo en la ruta nueva y la carpeta antigua no se pudo leer hasta el final</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>copy failed: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words, or one of the clauses &quot;it is a folder&quot; and &quot;it is not a regular file&quot;.</extracomment>
        <translation>error al copiar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>error al copiar: la copia no se pudo escribir en el disco: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>no eliminado: otro archivo de la carpeta antigua tiene el mismo nombre nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>no eliminado: la carpeta antigua no se pudo leer hasta el final</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>no eliminado: la copia se reemplazó o modificó después de crearse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not deleted: the file changed after it was copied</source>
        <translation>no eliminado: el archivo se modificó después de copiarse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not deleted: %1</source>
        <extracomment>In brackets after a list line. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>no eliminado: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown outcome</source>
        <translation>resultado desconocido</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the drive has no Recycle Bin, as it is a removable drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>la unidad no tiene Papelera de reciclaje, ya que es una unidad extraíble</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is a network drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>la unidad no tiene Papelera de reciclaje, ya que es una unidad de red</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is a CD or DVD drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>la unidad no tiene Papelera de reciclaje, ya que es una unidad de CD o DVD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the drive has no Recycle Bin, as it is a RAM disk</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>la unidad no tiene Papelera de reciclaje, ya que es un disco RAM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as Windows cannot tell what kind of drive it is</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>la unidad no tiene Papelera de reciclaje, ya que Windows no puede determinar qué tipo de unidad es</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as a policy of this computer turns it off</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>la unidad no tiene Papelera de reciclaje, ya que una directiva de este equipo la desactiva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the drive has no Recycle Bin, as it is turned off for this drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>la unidad no tiene Papelera de reciclaje, ya que está desactivada para esta unidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows finds no Recycle Bin on the drive</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>Windows no encuentra ninguna Papelera de reciclaje en la unidad</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>[listing stopped early: %1]</source>
        <extracomment>The list&apos;s last line when the old folder could not be read to the end. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>[lectura de la carpeta interrumpida: %1]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Files updated: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Archivos actualizados: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files deleted: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Archivos eliminados: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Files skipped: %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Archivos omitidos: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files not looked at (the run was cancelled): %1</source>
        <extracomment>A line of the report. %1: a count of files.</extracomment>
        <translation>Archivos no procesados (ejecución cancelada): %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files not looked at (an error stopped the run): %1</source>
        <extracomment>A line of the report, after an error such as running out of memory stopped the run. %1: a count of files.</extracomment>
        <translation>Archivos no procesados (un error detuvo la ejecución): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The listing of the old folder stopped early: %1</source>
        <extracomment>A line of the report. %1: the system&apos;s reason in its own words.</extracomment>
        <translation>La lectura de la carpeta antigua se interrumpió: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1 for reading.</source>
        <extracomment>An error box. %1: the full path of the old folder, data/settings under the simulator&apos;s folder.</extracomment>
        <translation>No se pudo abrir la carpeta %1 para leerla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <extracomment>An error box. %1: the full path of the old folder. &quot;Fix&quot; is the button that runs the copy.</extracomment>
        <translation>Otra ejecución de Parvane está en curso en %1. No se ha modificado nada; pulsa «Reparar» de nuevo cuando termine.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <extracomment>An error box. %1: the full path of the old folder; %2: the system&apos;s reason in its own words, without its final full stop.</extracomment>
        <translation>No se pudo impedir que otras ejecuciones usaran %1: %2. No se ha modificado nada.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <extracomment>In brackets after a list line. %1: why the Recycle Bin did not take the file, one of the clauses below beginning &quot;the drive has no Recycle Bin&quot;, or Windows&apos; own text.</extracomment>
        <translation>error al copiar: el archivo de la ruta nueva tiene otro contenido y no se pudo mover a la Papelera de reciclaje: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <extracomment>In brackets after a list line. %1: why the trash did not take the file, a clause such as &quot;no trash on this file system can take it&quot;, or the system&apos;s own text.</extracomment>
        <translation>error al copiar: el archivo de la ruta nueva tiene otro contenido y no se pudo mover a la papelera: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>copy failed: another program saved a file at the new path meanwhile; that file stays</source>
        <extracomment>In brackets after a list line: the run&apos;s copy was discarded because another program (the simulator, say) saved a file at the new path in the moment before the copy was to take its place; that file stays where it is.</extracomment>
        <translation>error al copiar: mientras tanto, otro programa guardó un archivo en la ruta nueva, y ese archivo se conserva</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>no eliminado: otro programa eliminó el archivo después de que se copiara</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <extracomment>In brackets after the line of a copy that replaced a file with other bytes: that file is not lost.</extracomment>
        <translation>el archivo que estaba en la ruta nueva está en la Papelera de reciclaje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file that stood at the new path is in the trash</source>
        <extracomment>In brackets after the line of a copy that replaced a file with other bytes: that file is not lost.</extracomment>
        <translation>el archivo que estaba en la ruta nueva está en la papelera</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Files moved to the Recycle Bin: %1</source>
        <extracomment>A line of the report. %1: a count of files that stood at a new path and went to the Recycle Bin.</extracomment>
        <translation>Archivos movidos a la Papelera de reciclaje: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files moved to the trash: %1</source>
        <extracomment>A line of the report. %1: a count of files that stood at a new path and went to the trash.</extracomment>
        <translation>Archivos movidos a la papelera: %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>no trash on this file system can take it</source>
        <extracomment>A clause after &quot;could not be moved to the trash:&quot;; the trash folder it tried and the system&apos;s reason follow it in brackets.</extracomment>
        <translation>ninguna papelera de este sistema de archivos lo admite</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>el archivo es más grande de lo que admite la Papelera de reciclaje de su unidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the path is too long for the Recycle Bin</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>la ruta es demasiado larga para la Papelera de reciclaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the Recycle Bin cannot take a file of this name</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>la Papelera de reciclaje no admite un archivo con este nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the move to the Recycle Bin was cancelled</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>se canceló el traslado a la Papelera de reciclaje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is still there after the move to the Recycle Bin</source>
        <extracomment>A clause after &quot;could not be moved to the Recycle Bin:&quot;.</extracomment>
        <translation>el archivo sigue ahí después del traslado a la Papelera de reciclaje</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>copy failed: the folder %1 does not exist</source>
        <extracomment>In brackets after a list line. %1: the full path of the new folder that is not there, data/setups or data/colours under the simulator&apos;s folder.</extracomment>
        <translation>error al copiar: la carpeta %1 no existe</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>it is a folder</source>
        <extracomment>After &quot;copy failed:&quot;: what bears a setup&apos;s or colour scheme&apos;s name in the old folder is a folder, not a file.</extracomment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <extracomment>After &quot;copy failed:&quot;: what bears the name is a pipe, a device or a link, not a file.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1000</source>
        <extracomment>One thousand as your language writes it, or ten thousand where it leaves four digits whole: counts take its mark between groups of digits, from its number of digits on. 1000 where counts are written without any grouping.</extracomment>
        <translation>10.000</translation>
    </message>
</context>
<context>
    <name>parvane::ParvaneApplication</name>
    <message>
        <location filename="../ParvaneApplication.cpp" line="+15"/>
        <source>Parvane ran out of memory. Close other programs, or free some memory, and try again. If a run stopped because of this, it deleted nothing after that point; its list and report say how far it got.</source>
        <translation>Parvane se ha quedado sin memoria. Cierra otros programas o libera memoria y vuelve a intentarlo. Si se ha detenido una ejecución, no ha eliminado nada a partir de ese momento; la lista y el informe indican hasta dónde llegó.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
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
        <translation> Carpeta raíz de Dromik </translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+29"/>
        <source>Fix</source>
        <extracomment>The button that runs the copy, 75 pixels wide: a short verb, &quot;put right&quot;.</extracomment>
        <translation>Reparar</translation>
    </message>
    <message>
        <location line="-25"/>
        <source> Files </source>
        <translation> Archivos </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <source>Auto-delete original files</source>
        <translation>Eliminar automáticamente los originales</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Browse for your Dromik root dir</source>
        <translation>Seleccionar carpeta de Dromik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dromik root folder</source>
        <extracomment>The root folder field, to screen readers.</extracomment>
        <translation>Carpeta raíz de Dromik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder. Ctrl+Enter opens the folder browser.</source>
        <extracomment>The root folder field, to screen readers. &quot;Fix&quot; is the button that runs the copy.</extracomment>
        <translation>La carpeta raíz del simulador. «Reparar» está disponible mientras el campo indique una carpeta existente. Ctrl+Intro abre el selector de carpetas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The simulator&apos;s root folder; Ctrl+Enter opens the folder browser</source>
        <translation>La carpeta raíz del simulador; Ctrl+Intro abre el selector de carpetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the root folder</source>
        <translation>Seleccionar la carpeta raíz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Abre el selector de carpetas; Ctrl+Intro en el campo hace lo mismo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Seleccionar la carpeta raíz (Ctrl+Intro)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <extracomment>What the Fix button does, to screen readers. Colour schemes: the cars&apos; paint schemes (liveries). data/settings, data/setups and data/colours are folder names: keep them.</extracomment>
        <translation>Copia los setups y esquemas de colores de data/settings a data/setups y data/colours con sus nuevos nombres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Elimina cada original en cuanto su copia esté guardada de forma segura en el disco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dromik Root Path</source>
        <translation>Carpeta raíz de Dromik</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <extracomment>The list, to screen readers. A colour file holds a car&apos;s paint scheme (livery).</extracomment>
        <translation>Una línea por archivo de setup o de esquema de colores, con la ruta antigua y la nueva; las líneas de los archivos con problemas llevan un aviso y explican el motivo.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>[the run stopped here on an error; nothing was deleted after it]</source>
        <extracomment>The list&apos;s last line when an error, such as running out of memory, stopped the run.</extracomment>
        <translation>[la ejecución se detuvo aquí por un error; no se eliminó nada después]</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Copied; the file that stood at the new path is in the Recycle Bin:</source>
        <extracomment>The heading, in the report&apos;s details, of the lines whose copy replaced a file with other bytes, which went to the Recycle Bin.</extracomment>
        <translation>Copiados; en cada caso, el archivo que estaba en la ruta nueva está en la Papelera de reciclaje:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied; the file that stood at the new path is in the trash:</source>
        <extracomment>The heading, in the report&apos;s details, of the lines whose copy replaced a file with other bytes, which went to the trash.</extracomment>
        <translation>Copiados; en cada caso, el archivo que estaba en la ruta nueva está en la papelera:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <extracomment>The About box. %1: Parvane&apos;s version; %2: Qt&apos;s version; %3: the web address of the sources. Colour schemes: the cars&apos; paint schemes (liveries). data/settings, data/setups and data/colours are folder names: keep them.</extracomment>
        <translation>Parvane %1

Traslada los setups y esquemas de colores guardados de data/settings a data/setups y data/colours, renombrados con el código de cada coche.

Licencia MIT. Compilado con Qt %2, que se distribuye bajo la licencia GNU LGPL versión 3. El código fuente de Parvane, el de Qt con el que se compiló y las instrucciones para compilarlo con un Qt modificado: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save list as</source>
        <translation>Guardar lista como</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>parvane-list.txt</source>
        <extracomment>The file name the save dialog proposes for the list; keep it short, with .txt.</extracomment>
        <translation>parvane-list.txt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not save the list to %1: %2</source>
        <extracomment>An error box. %1: the file&apos;s full path; %2: the system&apos;s reason in its own words.</extracomment>
        <translation>No se pudo guardar la lista en %1: %2</translation>
    </message>
</context>
</TS>
