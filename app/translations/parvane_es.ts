<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Acerca de Parvane</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copying file %1 of %2:
%3</source>
        <translation>Copiando el archivo %1 de %2:
%3</translation>
    </message>
    <message>
        <source>Deleting originals, %1 of %2:
%3</source>
        <translation>Eliminando originales, %1 de %2:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <source>Copy all lines</source>
        <translation>Copiar todas las líneas</translation>
    </message>
    <message>
        <source>Save list as…</source>
        <translation>Guardar lista como…</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Acerca de Parvane</translation>
    </message>
</context>
<context>
    <name>parvane::FolderBrowserDialog</name>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Carpeta actual</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <source>not migrated: unknown car name</source>
        <translation>no migrado: nombre de coche desconocido</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>no migrado: un archivo anterior de esta ejecución tiene el mismo nombre nuevo</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>no migrado: un archivo anterior de esta ejecución no se pudo copiar con el mismo nombre nuevo</translation>
    </message>
    <message>
        <source>copy failed: the new path names the old file itself</source>
        <translation>error al copiar: la ruta nueva apunta al propio archivo antiguo</translation>
    </message>
    <message>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>error al copiar: la ruta nueva apunta a otro archivo de la carpeta antigua</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>error al copiar: el archivo de la ruta nueva es de solo lectura</translation>
    </message>
    <message>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>error al copiar: en la ruta nueva hay una carpeta, una tubería o un dispositivo</translation>
    </message>
    <message>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>error al copiar: ya hay un archivo en la ruta nueva y la carpeta antigua no se pudo leer hasta el final</translation>
    </message>
    <message>
        <source>copy failed: %1</source>
        <translation>error al copiar: %1</translation>
    </message>
    <message>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <translation>error al copiar: la copia no se pudo escribir en el disco: %1</translation>
    </message>
    <message>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>no eliminado: otro archivo de la carpeta antigua tiene el mismo nombre nuevo</translation>
    </message>
    <message>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>no eliminado: la carpeta antigua no se pudo leer hasta el final</translation>
    </message>
    <message>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>no eliminado: la copia se reemplazó o modificó después de crearse</translation>
    </message>
    <message>
        <source>not deleted: the file changed after it was copied</source>
        <translation>no eliminado: el archivo se modificó después de copiarse</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>no eliminado: %1</translation>
    </message>
    <message>
        <source>unknown outcome</source>
        <translation>resultado desconocido</translation>
    </message>
    <message>
        <source>[listing stopped early: %1]</source>
        <translation>[lectura de la carpeta interrumpida: %1]</translation>
    </message>
    <message>
        <source>Files updated: %1</source>
        <translation>Archivos actualizados: %1</translation>
    </message>
    <message>
        <source>Files deleted: %1</source>
        <translation>Archivos eliminados: %1</translation>
    </message>
    <message>
        <source>Files skipped: %1</source>
        <translation>Archivos omitidos: %1</translation>
    </message>
    <message>
        <source>Files not looked at (the run was cancelled): %1</source>
        <translation>Archivos no procesados (ejecución cancelada): %1</translation>
    </message>
    <message>
        <source>The listing of the old folder stopped early: %1</source>
        <translation>La lectura de la carpeta antigua se interrumpió: %1</translation>
    </message>
    <message>
        <source>Could not open %1 for reading.</source>
        <translation>No se pudo abrir la carpeta %1 para leerla.</translation>
    </message>
    <message>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <translation>Otra ejecución de Parvane está en curso en %1. No se ha modificado nada; pulsa «Reparar» de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <translation>No se pudo impedir que otras ejecuciones usaran %1: %2. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <translation>error al copiar: el archivo de la ruta nueva tiene otro contenido y no se pudo mover a la Papelera de reciclaje: %1</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <translation>error al copiar: el archivo de la ruta nueva tiene otro contenido y no se pudo mover a la papelera: %1</translation>
    </message>
    <message>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>no eliminado: otro programa eliminó el archivo después de que se copiara</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <translation>el archivo que estaba en la ruta nueva está en la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the trash</source>
        <translation>el archivo que estaba en la ruta nueva está en la papelera</translation>
    </message>
    <message>
        <source>Files moved to the Recycle Bin: %1</source>
        <translation>Archivos movidos a la Papelera de reciclaje: %1</translation>
    </message>
    <message>
        <source>Files moved to the trash: %1</source>
        <translation>Archivos movidos a la papelera: %1</translation>
    </message>
    <message>
        <source>no trash on this file system can take it</source>
        <translation>ninguna papelera de este sistema de archivos lo admite</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a removable drive</source>
        <translation>la unidad no tiene Papelera de reciclaje: es una unidad extraíble</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a network drive</source>
        <translation>la unidad no tiene Papelera de reciclaje: es una unidad de red</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a CD or DVD drive</source>
        <translation>la unidad no tiene Papelera de reciclaje: es una unidad de CD o DVD</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a RAM disk</source>
        <translation>la unidad no tiene Papelera de reciclaje: es un disco RAM</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows cannot tell what kind of drive it is</source>
        <translation>la unidad no tiene Papelera de reciclaje: Windows no puede determinar qué tipo de unidad es</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: a policy of this computer turns it off</source>
        <translation>la unidad no tiene Papelera de reciclaje: una directiva de este equipo la desactiva</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is turned off for this drive</source>
        <translation>la unidad no tiene Papelera de reciclaje: está desactivada para esta unidad</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows finds none</source>
        <translation>la unidad no tiene Papelera de reciclaje: Windows no encuentra ninguna</translation>
    </message>
    <message>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <translation>el archivo es más grande de lo que admite la Papelera de reciclaje de su unidad</translation>
    </message>
    <message>
        <source>the path is too long for the Recycle Bin</source>
        <translation>la ruta es demasiado larga para la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>the Recycle Bin cannot take a file of this name</source>
        <translation>la Papelera de reciclaje no admite un archivo con este nombre</translation>
    </message>
    <message>
        <source>the move to the Recycle Bin was cancelled</source>
        <translation>se canceló el traslado a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>the file is still there after the move to the Recycle Bin</source>
        <translation>el archivo sigue ahí después del traslado a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>copy failed: the folder %1 does not exist</source>
        <translation>error al copiar: la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>1000</source>
        <extracomment>One thousand as your language writes it, or ten thousand where it leaves four digits whole: counts take its mark between groups of digits, from its number of digits on. 1000 where counts are written without any grouping.</extracomment>
        <translation>10.000</translation>
    </message>
</context>
<context>
    <name>parvane::ParvaneApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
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
        <translation> Carpeta raíz de Dromik </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source> Files </source>
        <translation> Archivos </translation>
    </message>
    <message>
        <source>Auto-delete original files</source>
        <translation>Eliminar automáticamente los originales</translation>
    </message>
    <message>
        <source>Browse for your Dromik root dir</source>
        <translation>Elegir carpeta raíz de Dromik</translation>
    </message>
    <message>
        <source>Dromik root folder</source>
        <translation>Carpeta raíz de Dromik</translation>
    </message>
    <message>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder.</source>
        <translation>La carpeta raíz del simulador. «Reparar» está disponible mientras el campo indique una carpeta existente.</translation>
    </message>
    <message>
        <source>Browse for the root folder</source>
        <translation>Seleccionar la carpeta raíz</translation>
    </message>
    <message>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Abre el selector de carpetas; Ctrl+Intro en el campo hace lo mismo.</translation>
    </message>
    <message>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Seleccionar la carpeta raíz (Ctrl+Intro)</translation>
    </message>
    <message>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <translation>Copia los setups y esquemas de colores de data/settings a data/setups y data/colours con sus nuevos nombres.</translation>
    </message>
    <message>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Elimina cada original en cuanto su copia esté guardada de forma segura en el disco.</translation>
    </message>
    <message>
        <source>Dromik Root Path</source>
        <translation>Carpeta raíz de Dromik</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <translation>Una línea por archivo de setup o de esquema de colores, con la ruta antigua y la nueva; las líneas de los archivos con problemas llevan un aviso y explican el motivo.</translation>
    </message>
    <message>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <translation>Parvane %1

Traslada los setups y esquemas de colores guardados de data/settings a data/setups y data/colours, con el código de cada coche.

Licencia MIT. Compilado con Qt %2, que se distribuye bajo la licencia GNU LGPL versión 3. El código fuente de Parvane, el de Qt con el que se compiló y las instrucciones para compilarlo con un Qt modificado: %3</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Guardar lista como</translation>
    </message>
    <message>
        <source>parvane-list.txt</source>
        <translation>parvane-list.txt</translation>
    </message>
    <message>
        <source>Could not save the list to %1: %2</source>
        <translation>No se pudo guardar la lista en %1: %2</translation>
    </message>
</context>
</TS>
