<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>parvane::Dialogs</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Sobre o Parvane</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Parvane</source>
        <translation>Parvane</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copying file %1 of %2:
%3</source>
        <translation>Copiando arquivo %1 de %2:
%3</translation>
    </message>
    <message>
        <source>Deleting originals, %1 of %2:
%3</source>
        <translation>Excluindo originais, %1 de %2:
%3</translation>
    </message>
</context>
<context>
    <name>parvane::FileList</name>
    <message>
        <source>Copy all lines</source>
        <translation>Copiar todas as linhas</translation>
    </message>
    <message>
        <source>Save list as…</source>
        <translation>Salvar lista como…</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Sobre o Parvane</translation>
    </message>
</context>
<context>
    <name>parvane::FolderBrowserDialog</name>
    <message>
        <source>Desktop</source>
        <translation>Área de Trabalho</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Pasta atual</translation>
    </message>
</context>
<context>
    <name>parvane::MigrationWords</name>
    <message>
        <source>not migrated: unknown car name</source>
        <translation>não migrado: nome de carro desconhecido</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run has the same new name</source>
        <translation>não migrado: um arquivo anterior desta execução tem o mesmo nome novo</translation>
    </message>
    <message>
        <source>not migrated: an earlier file of this run could not be copied to the same new name</source>
        <translation>não migrado: um arquivo anterior desta execução não pôde ser copiado com o mesmo nome novo</translation>
    </message>
    <message>
        <source>copy failed: the new path names the old file itself</source>
        <translation>falha na cópia: o novo caminho aponta para o próprio arquivo antigo</translation>
    </message>
    <message>
        <source>copy failed: the new path names another file of the old folder</source>
        <translation>falha na cópia: o novo caminho aponta para outro arquivo da pasta antiga</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path is read-only</source>
        <translation>falha na cópia: o arquivo no novo caminho é somente leitura</translation>
    </message>
    <message>
        <source>copy failed: a folder, pipe or device stands at the new path</source>
        <translation>falha na cópia: há uma pasta, um pipe ou um dispositivo no novo caminho</translation>
    </message>
    <message>
        <source>copy failed: a file stands at the new path, and the old folder could not be listed to the end</source>
        <translation>falha na cópia: já existe um arquivo no novo caminho, e a pasta antiga não pôde ser lida até o fim</translation>
    </message>
    <message>
        <source>copy failed: %1</source>
        <translation>falha na cópia: %1</translation>
    </message>
    <message>
        <source>copy failed: the copy could not be flushed to disk: %1</source>
        <translation>falha na cópia: a cópia não pôde ser gravada no disco: %1</translation>
    </message>
    <message>
        <source>not deleted: another file of the old folder has the same new name</source>
        <translation>não excluído: outro arquivo da pasta antiga tem o mesmo nome novo</translation>
    </message>
    <message>
        <source>not deleted: the old folder could not be listed to the end</source>
        <translation>não excluído: a pasta antiga não pôde ser lida até o fim</translation>
    </message>
    <message>
        <source>not deleted: the copy was replaced or changed after it was made</source>
        <translation>não excluído: a cópia foi substituída ou alterada depois de criada</translation>
    </message>
    <message>
        <source>not deleted: the file changed after it was copied</source>
        <translation>não excluído: o arquivo foi alterado depois de copiado</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>não excluído: %1</translation>
    </message>
    <message>
        <source>unknown outcome</source>
        <translation>resultado desconhecido</translation>
    </message>
    <message>
        <source>[listing stopped early: %1]</source>
        <translation>[leitura da pasta interrompida: %1]</translation>
    </message>
    <message>
        <source>Files updated: %1</source>
        <translation>Arquivos atualizados: %1</translation>
    </message>
    <message>
        <source>Files deleted: %1</source>
        <translation>Arquivos excluídos: %1</translation>
    </message>
    <message>
        <source>Files skipped: %1</source>
        <translation>Arquivos ignorados: %1</translation>
    </message>
    <message>
        <source>Files not looked at (the run was cancelled): %1</source>
        <translation>Arquivos não processados (execução cancelada): %1</translation>
    </message>
    <message>
        <source>The listing of the old folder stopped early: %1</source>
        <translation>A leitura da pasta antiga foi interrompida: %1</translation>
    </message>
    <message>
        <source>Could not open %1 for reading.</source>
        <translation>Não foi possível abrir %1 para leitura.</translation>
    </message>
    <message>
        <source>Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again once it has finished.</source>
        <translation>Outra execução do Parvane está em andamento em %1. Nada foi alterado; clique em “Corrigir” novamente quando ela terminar.</translation>
    </message>
    <message>
        <source>Could not keep other runs out of %1: %2. Nothing was changed.</source>
        <translation>Não foi possível impedir que outras execuções usem %1: %2. Nada foi alterado.</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the Recycle Bin: %1</source>
        <translation>falha na cópia: o arquivo no novo caminho tem outro conteúdo e não pôde ser movido para a Lixeira: %1</translation>
    </message>
    <message>
        <source>copy failed: the file at the new path holds other bytes and could not be moved to the trash: %1</source>
        <translation>falha na cópia: o arquivo no novo caminho tem outro conteúdo e não pôde ser movido para a lixeira: %1</translation>
    </message>
    <message>
        <source>not deleted: another program removed the file after it was copied</source>
        <translation>não excluído: outro programa removeu o arquivo depois que ele foi copiado</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the Recycle Bin</source>
        <translation>o arquivo que estava no novo caminho está na Lixeira</translation>
    </message>
    <message>
        <source>the file that stood at the new path is in the trash</source>
        <translation>o arquivo que estava no novo caminho está na lixeira</translation>
    </message>
    <message>
        <source>Files moved to the Recycle Bin: %1</source>
        <translation>Arquivos movidos para a Lixeira: %1</translation>
    </message>
    <message>
        <source>Files moved to the trash: %1</source>
        <translation>Arquivos movidos para a lixeira: %1</translation>
    </message>
    <message>
        <source>no trash on this file system can take it</source>
        <translation>nenhuma lixeira deste sistema de arquivos pode aceitá-lo</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a removable drive</source>
        <translation>a unidade não tem Lixeira: é uma unidade removível</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a network drive</source>
        <translation>a unidade não tem Lixeira: é uma unidade de rede</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a CD or DVD drive</source>
        <translation>a unidade não tem Lixeira: é uma unidade de CD ou DVD</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is a RAM disk</source>
        <translation>a unidade não tem Lixeira: é um disco RAM</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows cannot tell what kind of drive it is</source>
        <translation>a unidade não tem Lixeira: o Windows não consegue identificar o tipo de unidade</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: a policy of this computer turns it off</source>
        <translation>a unidade não tem Lixeira: uma política deste computador a desativa</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: it is turned off for this drive</source>
        <translation>a unidade não tem Lixeira: ela está desativada para esta unidade</translation>
    </message>
    <message>
        <source>the drive has no Recycle Bin: Windows finds none</source>
        <translation>a unidade não tem Lixeira: o Windows não encontra nenhuma</translation>
    </message>
    <message>
        <source>the file is larger than the Recycle Bin of its drive may hold</source>
        <translation>o arquivo é maior do que a Lixeira da unidade comporta</translation>
    </message>
    <message>
        <source>the path is too long for the Recycle Bin</source>
        <translation>o caminho é longo demais para a Lixeira</translation>
    </message>
    <message>
        <source>the Recycle Bin cannot take a file of this name</source>
        <translation>a Lixeira não aceita um arquivo com este nome</translation>
    </message>
    <message>
        <source>the move to the Recycle Bin was cancelled</source>
        <translation>o envio para a Lixeira foi cancelado</translation>
    </message>
    <message>
        <source>the file is still there after the move to the Recycle Bin</source>
        <translation>o arquivo continua no mesmo lugar depois do envio para a Lixeira</translation>
    </message>
    <message>
        <source>copy failed: the folder %1 does not exist</source>
        <translation>falha na cópia: a pasta %1 não existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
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
        <translation>Ocorreu um erro desconhecido.</translation>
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
        <translation> Pasta raiz do Dromik </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corrigir</translation>
    </message>
    <message>
        <source> Files </source>
        <translation> Arquivos </translation>
    </message>
    <message>
        <source>Auto-delete original files</source>
        <translation>Excluir originais automaticamente</translation>
    </message>
    <message>
        <source>Browse for your Dromik root dir</source>
        <translation>Escolher pasta raiz do Dromik</translation>
    </message>
    <message>
        <source>Dromik root folder</source>
        <translation>Pasta raiz do Dromik</translation>
    </message>
    <message>
        <source>The simulator&apos;s root folder. Fix is enabled while it names an existing folder.</source>
        <translation>A pasta raiz do simulador. “Corrigir” fica ativo enquanto o campo indicar uma pasta existente.</translation>
    </message>
    <message>
        <source>Browse for the root folder</source>
        <translation>Escolher a pasta raiz</translation>
    </message>
    <message>
        <source>Opens the folder browser; Ctrl+Enter in the field does the same.</source>
        <translation>Abre o seletor de pastas; Ctrl+Enter no campo faz o mesmo.</translation>
    </message>
    <message>
        <source>Browse for the root folder (Ctrl+Enter)</source>
        <translation>Escolher a pasta raiz (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Copies the setups and colour schemes of data/settings into data/setups and data/colours under their new names.</source>
        <translation>Copia os setups e esquemas de cores de data/settings para data/setups e data/colours com os nomes novos.</translation>
    </message>
    <message>
        <source>Deletes each original once its copy is safely on disk.</source>
        <translation>Exclui cada original assim que a cópia estiver gravada com segurança no disco.</translation>
    </message>
    <message>
        <source>Dromik Root Path</source>
        <translation>Pasta raiz do Dromik</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>One line per setup or colour file, old path and new path; the lines of files that did not go through carry a warning and say why.</source>
        <translation>Uma linha por arquivo de setup ou de esquema de cores, com o caminho antigo e o novo; as linhas dos arquivos com problemas trazem um aviso e o motivo.</translation>
    </message>
    <message>
        <source>Parvane %1

Carries saved car setups and colour schemes from data/settings to data/setups and data/colours, under the cars&apos; codes.

MIT licence. Built with Qt %2, which is under the GNU LGPL version 3. Parvane&apos;s source, the Qt source it was built from and how to build it with a changed Qt: %3</source>
        <translation>Parvane %1

Transfere os setups e esquemas de cores salvos de data/settings para data/setups e data/colours, com o código de cada carro.

Licença MIT. Compilado com o Qt %2, distribuído sob a licença GNU LGPL versão 3. O código-fonte do Parvane, o código-fonte do Qt usado na compilação e instruções para compilá-lo com um Qt modificado: %3</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Salvar lista como</translation>
    </message>
    <message>
        <source>parvane-list.txt</source>
        <translation>parvane-list.txt</translation>
    </message>
    <message>
        <source>Could not save the list to %1: %2</source>
        <translation>Não foi possível salvar a lista em %1: %2</translation>
    </message>
</context>
</TS>
