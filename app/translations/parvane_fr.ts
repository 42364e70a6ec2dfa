<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>À propos de Parvane</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copying file %1 of %2:
%3</source>
        <translation>Copie du fichier %1 sur %2&#xa0;:
%3</translation>
    </message>
    <message>
        <source>Deleting originals, %1 of %2:
%3</source>
        <translation>Suppression des originaux, %1 sur %2&#xa0;:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <source>Copy all lines</source>
        <translation>Copier toutes les lignes</translation>
    </message>
    <message>
        <source>Save list as…</source>
        <translation>Enregistrer la liste sous…</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>À propos de Parvane</translation>
    </message>
</context>
<context>
    <name>parvane::FolderBrowserDialog</name>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Dossier actuel</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <source>not migrated: unknown car name</source>
        <translation>non transféré&#xa0;: nom de voiture inconnu</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>non transféré&#xa0;: un fichier traité plus tôt dans cette opération porte le même nouveau nom</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>non transféré&#xa0;: un fichier traité plus tôt dans cette opération n&apos;a pas pu être copié sous ce même nouveau nom</translation>
    </message>
    <message>
        <source>copy failed: the new path names the old file itself</source>
        <translation>échec de la copie&#xa0;: le nouveau chemin désigne l&apos;ancien fichier lui-même</translation>
    </message>
    <message>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>échec de la copie&#xa0;: le nouveau chemin désigne un autre fichier de l&apos;ancien dossier</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>échec de la copie&#xa0;: le fichier présent au nouveau chemin est en lecture seule</translation>
    </message>
    <message>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>échec de la copie&#xa0;: un dossier, un tube ou un périphérique occupe le nouveau chemin</translation>
    </message>
    <message>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>échec de la copie&#xa0;: un fichier occupe déjà le nouveau chemin, et l&apos;ancien dossier n&apos;a pas pu être lu jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>copy failed: %1</source>
        <translation>échec de la copie&#xa0;: %1</translation>
    </message>
    <message>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <translation>échec de la copie&#xa0;: la copie n&apos;a pas pu être écrite sur le disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>non supprimé&#xa0;: un autre fichier de l&apos;ancien dossier porte le même nouveau nom</translation>
    </message>
    <message>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>non supprimé&#xa0;: l&apos;ancien dossier n&apos;a pas pu être lu jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>non supprimé&#xa0;: la copie a été remplacée ou modifiée après sa création</translation>
    </message>
    <message>
        <source>not deleted: the file changed after it was copied</source>
        <translation>non supprimé&#xa0;: le fichier a été modifié après la copie</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>non supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown outcome</source>
        <translation>résultat inconnu</translation>
    </message>
    <message>
        <source>[listing stopped early: %1]</source>
        <translation>[lecture du dossier interrompue&#xa0;: %1]</translation>
    </message>
    <message>
        <source>Files updated: %1</source>
        <translation>Fichiers mis à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Files deleted: %1</source>
        <translation>Fichiers supprimés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Files skipped: %1</source>
        <translation>Fichiers ignorés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Files not looked at (the run was cancelled): %1</source>
        <translation>Fichiers non traités (opération annulée)&#xa0;: %1</translation>
    </message>
    <message>
        <source>The listing of the old folder stopped early: %1</source>
        <translation>La lecture de l&apos;ancien dossier s&apos;est interrompue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not open %1 for reading.</source>
        <translation>Impossible d&apos;ouvrir %1 en lecture.</translation>
    </message>
    <message>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <translation>Une autre opération de Parvane est en cours dans %1. Rien n&apos;a été modifié&#xa0;; appuyez à nouveau sur «&#xa0;Corriger&#xa0;» une fois qu&apos;elle est terminée.</translation>
    </message>
    <message>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <translation>Impossible d&apos;empêcher d&apos;autres opérations d&apos;accéder à %1&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <translation>échec de la copie&#xa0;: le fichier présent au nouveau chemin a un autre contenu et n&apos;a pas pu être placé dans la Corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <translation>échec de la copie&#xa0;: le fichier présent au nouveau chemin a un autre contenu et n&apos;a pas pu être placé dans la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>non supprimé&#xa0;: un autre programme a supprimé le fichier après la copie</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <translation>le fichier qui se trouvait au nouveau chemin est dans la Corbeille</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the trash</source>
        <translation>le fichier qui se trouvait au nouveau chemin est dans la corbeille</translation>
    </message>
    <message>
        <source>Files moved to the Recycle Bin: %1</source>
        <translation>Fichiers placés dans la Corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Files moved to the trash: %1</source>
        <translation>Fichiers placés dans la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>no trash on this file system can take it</source>
        <translation>aucune corbeille de ce système de fichiers ne peut l&apos;accueillir</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a removable drive</source>
        <translation>le lecteur n&apos;a pas de Corbeille&#xa0;: c&apos;est un lecteur amovible</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a network drive</source>
        <translation>le lecteur n&apos;a pas de Corbeille&#xa0;: c&apos;est un lecteur réseau</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a CD or DVD drive</source>
        <translation>le lecteur n&apos;a pas de Corbeille&#xa0;: c&apos;est un lecteur de CD ou de DVD</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a RAM disk</source>
        <translation>le lecteur n&apos;a pas de Corbeille&#xa0;: c&apos;est un disque virtuel en mémoire</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows cannot tell what kind of drive it is</source>
        <translation>le lecteur n&apos;a pas de Corbeille&#xa0;: Windows ne peut pas déterminer le type de lecteur</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: a policy of this computer turns it off</source>
        <translation>le lecteur n&apos;a pas de Corbeille&#xa0;: une stratégie de cet ordinateur la désactive</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is turned off for this drive</source>
        <translation>le lecteur n&apos;a pas de Corbeille&#xa0;: elle est désactivée pour ce lecteur</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows finds none</source>
        <translation>le lecteur n&apos;a pas de Corbeille&#xa0;: Windows n&apos;en trouve aucune</translation>
    </message>
    <message>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <translation>le fichier est trop volumineux pour la Corbeille de son lecteur</translation>
    </message>
    <message>
        <source>the path is too long for the Recycle Bin</source>
        <translation>le chemin est trop long pour la Corbeille</translation>
    </message>
    <message>
        <source>the Recycle Bin cannot take a file of this name</source>
        <translation>la Corbeille ne peut pas accueillir un fichier de ce nom</translation>
    </message>
    <message>
        <source>the move to the Recycle Bin was cancelled</source>
        <translation>le déplacement vers la Corbeille a été annulé</translation>
    </message>
    <message>
        <source>the file is still there after the move to the Recycle Bin</source>
        <translation>le fichier est toujours présent après le déplacement vers la Corbeille</translation>
    </message>
    <message>
        <source>copy failed: the folder %1 does not exist</source>
        <translation>échec de la copie&#xa0;: le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>1000</source>
        <extracomment>One thousand as your language writes it, or ten thousand where it leaves four digits whole: counts take its mark between groups of digits, from its number of digits on. 1000 where counts are written without any grouping.</extracomment>
        <translation>1&#x202f;000</translation>
    </message>
</context>
<context>
    <name>parvane::ParvaneApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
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
        <translation> Dossier racine de Dromik </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source> Files </source>
        <translation> Fichiers </translation>
    </message>
    <message>
        <source>Auto-delete original files</source>
        <translation>Supprimer les originaux copiés</translation>
    </message>
    <message>
        <source>Browse for your Dromik root dir</source>
        <translation>Dossier racine de Dromik</translation>
    </message>
    <message>
        <source>Dromik root folder</source>
        <translation>Dossier racine de Dromik</translation>
    </message>
    <message>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder.</source>
        <translation>Le dossier racine du simulateur. «&#xa0;Corriger&#xa0;» est actif tant que ce champ indique un dossier existant.</translation>
    </message>
    <message>
        <source>Browse for the root folder</source>
        <translation>Choisir le dossier racine</translation>
    </message>
    <message>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Ouvre le sélecteur de dossier&#xa0;; Ctrl+Entrée dans le champ fait de même.</translation>
    </message>
    <message>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Choisir le dossier racine (Ctrl+Entrée)</translation>
    </message>
    <message>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <translation>Copie les setups et jeux de couleurs de data/settings vers data/setups et data/colours sous leur nouveau nom.</translation>
    </message>
    <message>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Supprime chaque original dès que sa copie est bien enregistrée sur le disque.</translation>
    </message>
    <message>
        <source>Dromik Root Path</source>
        <translation>Dossier racine de Dromik</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <translation>Une ligne par fichier de setup ou de jeu de couleurs, avec l&apos;ancien et le nouveau chemin&#xa0;; les lignes des fichiers qui ont posé problème sont marquées d&apos;un avertissement et en indiquent la raison.</translation>
    </message>
    <message>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <translation>Parvane %1

Transfère les setups et jeux de couleurs enregistrés de data/settings vers data/setups et data/colours, sous le code de chaque voiture.

Licence MIT. Compilé avec Qt %2, qui est distribué sous licence GNU LGPL version 3. Sources de Parvane, sources de Qt ayant servi à le compiler et instructions pour le compiler avec un Qt modifié&#xa0;: %3</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Enregistrer la liste sous</translation>
    </message>
    <message>
        <source>parvane-list.txt</source>
        <translation>parvane-list.txt</translation>
    </message>
    <message>
        <source>Could not save the list to %1: %2</source>
        <translation>Impossible d&apos;enregistrer la liste dans %1&#xa0;: %2</translation>
    </message>
</context>
</TS>
