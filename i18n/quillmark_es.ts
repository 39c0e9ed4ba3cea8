<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Backups</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>no se puede escribir la copia</translation>
    </message>
    <message>
        <source>every name for the copy is taken</source>
        <translation>ya están en uso todos los nombres posibles para la copia</translation>
    </message>
</context>
<context>
    <name>CharacterCheckDialog</name>
    <message>
        <source>Character check</source>
        <translation>Comprobación del personaje</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Corregir</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>Corregir &amp;todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CharacterDifference</name>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>1 other byte differs.</source>
        <translation>Difiere 1 byte más.</translation>
    </message>
    <message>
        <source>Other bytes</source>
        <translation>Otros bytes</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes differ.</source>
        <translation>
            <numerusform>Difiere %n byte más.</numerusform>
            <numerusform>Difieren %n bytes más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <translation>Habilidad %1</translation>
    </message>
    <message>
        <source>%1, Act %2</source>
        <translation>%1, Acto %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>+ %1 (%2)</source>
        <translation>+ %1 (%2)</translation>
    </message>
    <message>
        <source>− %1 (%2)</source>
        <translation>− %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Durability</source>
        <translation>Durabilidad</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identificado</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Con engarces</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Item base type</source>
        <translation>Tipo base</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>The items lie in another order in the file.</source>
        <translation>Los objetos están en otro orden en el archivo.</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>No hay diferencias.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Item order</source>
        <translation>Orden de los objetos</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n cambio</numerusform>
            <numerusform>%n cambios</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterDocument</name>
    <message>
        <source>This file ends early: saving adds the missing %1 bytes as zeros.</source>
        <translation>Este archivo termina antes de tiempo: al guardar se añadirán como ceros los %1 bytes que faltan.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
</context>
<context>
    <name>CharacterFile</name>
    <message>
        <source>The file is larger than 64 MiB, more than any character.</source>
        <translation>El archivo ocupa más de 64 MiB, más que cualquier personaje.</translation>
    </message>
    <message>
        <source>The file&apos;s name is not valid UTF-8 (it holds a byte of another encoding, such as Latin-1), and Quillmark cannot carry such a name: rename the file to open it.</source>
        <translation>El nombre del archivo no es UTF-8 válido (contiene un byte de otra codificación, como Latin-1) y Quillmark no puede manejar un nombre así: cambie el nombre del archivo para abrirlo.</translation>
    </message>
    <message>
        <source>Could not write to the specified path</source>
        <translation>No se pudo escribir en la ruta indicada</translation>
    </message>
    <message>
        <source>Failed to write character header.  File may be corrupted</source>
        <translation>No se pudo escribir la cabecera del personaje. Puede que el archivo esté dañado</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>Error al escribir en el archivo</translation>
    </message>
    <message>
        <source>The file on the disk was not changed.</source>
        <translation>El archivo del disco no se ha modificado.</translation>
    </message>
    <message>
        <source>The file on the disk may be partly written: keep the backup.</source>
        <translation>Puede que el archivo del disco se haya escrito solo en parte: conserve la copia de seguridad.</translation>
    </message>
    <message>
        <source>The character was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>El personaje se guardó, pero el sistema no pudo confirmar que llegara al disco (%1). Un corte de luz ahora podría hacer que se pierda este guardado.</translation>
    </message>
</context>
<context>
    <name>CharacterHistory</name>
    <message>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
</context>
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Error saving the character</source>
        <translation>Error al guardar el personaje</translation>
    </message>
    <message>
        <source>An unknown error has occured</source>
        <translation>Se ha producido un error desconocido</translation>
    </message>
    <message>
        <source>Save character as...</source>
        <translation>Guardar personaje como...</translation>
    </message>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Partidas guardadas de Diablo II (*.d2s)|*.d2s|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Number of Items: </source>
        <translation>Número de objetos: </translation>
    </message>
    <message>
        <source>Edit Items</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Number of items: </source>
        <translation>Número de objetos: </translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Drop the changes in this window and read %1 again?</source>
        <translation>¿Descartar los cambios de esta ventana y volver a leer %1?</translation>
    </message>
    <message>
        <source>%1 was changed by another program, and this window has changes that are not saved. Read it again and drop them?</source>
        <translation>Otro programa ha modificado %1 y esta ventana tiene cambios sin guardar. ¿Volver a leerlo y descartar esos cambios?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Read it again?</source>
        <translation>Otro programa ha modificado %1. ¿Volver a leerlo?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>%1  %2 bytes</source>
        <translation>%1  %2 bytes</translation>
    </message>
    <message>
        <source>Acts and Waypoints</source>
        <translation>Actos y puntos de ruta</translation>
    </message>
    <message>
        <source>Act:</source>
        <translation>Acto</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Dificultad:</translation>
    </message>
    <message>
        <source>Quest Status</source>
        <translation>Estado de las misiones</translation>
    </message>
    <message>
        <source>Quest:</source>
        <translation>Misión</translation>
    </message>
    <message>
        <source>Quest %1</source>
        <translation>Misión %1</translation>
    </message>
    <message>
        <source>Note: many quests have consistency checks.  You may have to undo some completion flags for rewards or stage checkboxes may check/uncheck themselves after running the game</source>
        <translation>Nota: muchas misiones comprueban su coherencia. Puede que deba desmarcar marcas de fin para recompensas, o las casillas de etapa se marcarán o desmarcarán solas tras jugar</translation>
    </message>
    <message>
        <source>Amount of gold can&apos;t be raised above max for your level or the game will zero it</source>
        <translation>La cantidad de oro no puede superar el máximo de su nivel o el juego la pondrá a cero</translation>
    </message>
    <message>
        <source>Gold amount too high</source>
        <translation>Cantidad de oro demasiado alta</translation>
    </message>
    <message>
        <source>Note: exp and level must match or game will crash when you kill something</source>
        <translation>Nota: experiencia y nivel deben coincidir o el juego se colgará al matar algo</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Set the experience to the least that the level needs</source>
        <translation>Fijar la experiencia en el mínimo que requiere el nivel</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 compared with %2</source>
        <translation>%1 comparado con %2</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Diablo II character save</source>
        <translation>Partida de Diablo II</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Partidas guardadas de Diablo II (*.d2s)|*.d2s|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quillmark %1

An editor for Diablo II character save files (.d2s) in the game&apos;s early save format.

Quillmark is free software under the GNU General Public License, version 3 or later.

Qt %2</source>
        <translation>Quillmark %1

Un editor de partidas guardadas de personajes de Diablo II (.d2s) en el formato de guardado antiguo del juego.

Quillmark es software libre bajo la GNU General Public License, versión 3 o posterior.

Qt %2</translation>
    </message>
    <message>
        <source>Select character save file to open</source>
        <translation>Seleccione la partida guardada del personaje que desea abrir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandos relacionados con archivos</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Crear un archivo nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Abrir un archivo existente</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Open a recently used file</source>
        <translation>Abrir un archivo usado recientemente</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Borrar menú</translation>
    </message>
    <message>
        <source>Clear the list of recently used files</source>
        <translation>Borrar la lista de archivos usados recientemente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation>Cerrar el archivo actual</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Guardar el archivo actual</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save current file as...</source>
        <translation>Guardar el archivo actual como...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Vo&amp;lver a cargar</translation>
    </message>
    <message>
        <source>Read the file again from the disk</source>
        <translation>Volver a leer el archivo desde el disco</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurar cop&amp;ia de seguridad...</translation>
    </message>
    <message>
        <source>Bring back the character as it was before an earlier save</source>
        <translation>Devolver el personaje al estado que tenía antes de un guardado anterior</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>Cortar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Pegar desde el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Eliminar la selección</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Check Character...</source>
        <translation>&amp;Comprobar personaje...</translation>
    </message>
    <message>
        <source>Check the character against the game&apos;s rules</source>
        <translation>Comprobar el personaje según las reglas del juego</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Comandos de ventana, como Mosaico y Cascada</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Organizar las ventanas superpuestas</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Organizar las ventanas sin superponerlas</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Organizar &amp;iconos</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Organizar los iconos de las ventanas en la parte inferior de la ventana principal</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>Minimi&amp;zar todas</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Minimizar todas las ventanas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Open|</source>
        <translation>Abrir|</translation>
    </message>
    <message>
        <source>Save|</source>
        <translation>Guardar|</translation>
    </message>
    <message>
        <source>Cut|</source>
        <translation>Cortar|</translation>
    </message>
    <message>
        <source>Copy|</source>
        <translation>Copiar|</translation>
    </message>
    <message>
        <source>Paste|</source>
        <translation>Pegar|</translation>
    </message>
    <message>
        <source>Exit|</source>
        <translation>Salir|</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Acerca de Quillmark</translation>
    </message>
    <message>
        <source>Compare with &amp;File...</source>
        <translation>Comparar con &amp;archivo...</translation>
    </message>
    <message>
        <source>Show how another character file differs from this character</source>
        <translation>Mostrar en qué se diferencia otro archivo de personaje de este personaje</translation>
    </message>
    <message>
        <source>Undo|</source>
        <translation>Deshacer|</translation>
    </message>
    <message>
        <source>Redo|</source>
        <translation>Rehacer|</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Select the character file to compare with</source>
        <translation>Seleccione el archivo de personaje con el que desea comparar</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>The game&apos;s levels run from 1 to 99.</source>
        <translation>Los niveles del juego van del 1 al 99.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 experience.</source>
        <translation>Nivel %1: %2 de experiencia.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 to %3 experience.</source>
        <translation>Nivel %1: %2–%3 de experiencia.</translation>
    </message>
    <message>
        <source>Experience %1 does not fit level %2, which needs %3 to %4.</source>
        <translation>La experiencia %1 no corresponde al nivel %2, que requiere de %3 a %4.</translation>
    </message>
    <message>
        <source>The level on the character-select screen, %1, differs from the level, %2.</source>
        <translation>El nivel de la pantalla de selección de personaje, %1, no coincide con el nivel, %2.</translation>
    </message>
    <message>
        <source>Level %1 lies outside the game&apos;s levels, 1 to 99.</source>
        <translation>El nivel %1 está fuera de los niveles del juego, del 1 al 99.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not one the game takes: 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>El nombre «%1» no es válido en el juego: de 2 a 15 letras, con como máximo un - o un _ dentro del nombre.</translation>
    </message>
    <message>
        <source>Attributes and unspent stat points come to %1 above the %2&apos;s start; level %3 gives %4, and quests at most 15 more.</source>
        <translation>Los atributos y los puntos de atributo sin gastar suman %1 por encima de los valores iniciales de la clase %2; el nivel %3 da %4, y las misiones, 15 más como máximo.</translation>
    </message>
    <message>
        <source>Skill levels and unspent skill points come to %1; level %2 gives %3, and quests at most 12 more.</source>
        <translation>Los niveles de habilidad y los puntos de habilidad sin gastar suman %1; el nivel %2 da %3, y las misiones, 12 más como máximo.</translation>
    </message>
    <message>
        <source>This hardcore character has died: the game lets it be viewed, not played.</source>
        <translation>Este personaje Hardcore ha muerto: el juego permite verlo, pero no jugar con él.</translation>
    </message>
    <message>
        <source>The game takes 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>El juego admite de 2 a 15 letras, con como máximo un - o un _ dentro del nombre.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>No se encontraron problemas.</translation>
    </message>
</context>
<context>
    <name>ItemEditorModel</name>
    <message>
        <source>Durability %1 / %2</source>
        <translation>Durabilidad %1 / %2</translation>
    </message>
    <message>
        <source>Quantity %1</source>
        <translation>Cantidad %1</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identificado</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Con engarces</translation>
    </message>
    <message>
        <source>Gemmed</source>
        <translation>Con gemas</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>Casilla de cabeza</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>Casilla de amuleto</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>Casilla de torso</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>Casilla de arma</translation>
    </message>
    <message>
        <source>Shield slot</source>
        <translation>Casilla de escudo</translation>
    </message>
    <message>
        <source>Ring slot 1</source>
        <translation>Casilla de anillo 1</translation>
    </message>
    <message>
        <source>Ring slot 2</source>
        <translation>Casilla de anillo 2</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>Casilla de cinturón</translation>
    </message>
    <message>
        <source>Feet slot</source>
        <translation>Casilla de pies</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>Casilla de manos</translation>
    </message>
    <message>
        <source>Stash</source>
        <translation>Alijo</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Cinturón</translation>
    </message>
    <message>
        <source>Horadric Cube</source>
        <translation>Horadric Cube</translation>
    </message>
    <message>
        <source>Equipped, slot %1</source>
        <translation>Equipado, casilla %1</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>sin ubicación</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, fila %2, columna %3</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindow</name>
    <message>
        <source>Number too big</source>
        <translation>Número demasiado grande</translation>
    </message>
    <message>
        <source>Max quantity is 255</source>
        <translation>La cantidad máxima es 255</translation>
    </message>
    <message>
        <source>Max durability is 255</source>
        <translation>La durabilidad máxima es 255</translation>
    </message>
    <message>
        <source>Selected item is gemmed, and the gems will NOT be saved with it</source>
        <translation>El objeto seleccionado tiene gemas engarzadas, y las gemas NO se guardarán con él</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>The selected item is gemmed.  Gemmed items cannot currently be moved/removed.</source>
        <translation>El objeto seleccionado tiene gemas engarzadas. Por ahora, los objetos con gemas no se pueden mover ni quitar.</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t do that yet</source>
        <translation>Lo siento, eso aún no es posible</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST</source>
        <translation>Aviso: editar objetos puede arruinar fácilmente al personaje. HAGA UNA COPIA ANTES</translation>
    </message>
    <message>
        <source>Choose an item file to put in the selected slot</source>
        <translation>Elija un archivo de objeto para colocarlo en la casilla seleccionada</translation>
    </message>
    <message>
        <source>item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>Archivos de objeto (*.item)|*.item|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save item as...</source>
        <translation>Guardar objeto como...</translation>
    </message>
    <message>
        <source>Item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>Archivos de objeto (*.item)|*.item|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Belt slots</source>
        <translation>Casillas del cinturón</translation>
    </message>
    <message>
        <source>Horadric cube slots</source>
        <translation>Casillas del Horadric Cube</translation>
    </message>
    <message>
        <source>Stash slots</source>
        <translation>Casillas del alijo</translation>
    </message>
    <message>
        <source>Inventory slots</source>
        <translation>Casillas del inventario</translation>
    </message>
    <message>
        <source>Belt:</source>
        <translation>Cinturón:</translation>
    </message>
    <message>
        <source>Horadric Cube:</source>
        <translation>Horadric Cube:</translation>
    </message>
    <message>
        <source>Stash:</source>
        <translation>Alijo:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventario:</translation>
    </message>
    <message>
        <source>Equipped Items</source>
        <translation>Objetos equipados</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>Casilla de cabeza</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>Casilla de amuleto</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>Casilla de torso</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>Casilla de arma</translation>
    </message>
    <message>
        <source>Shield Slot</source>
        <translation>Casilla de escudo</translation>
    </message>
    <message>
        <source>Ring Slot</source>
        <translation>Casilla de anillo</translation>
    </message>
    <message>
        <source>Ring slot</source>
        <translation>Casilla de anillo</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>Casilla de cinturón</translation>
    </message>
    <message>
        <source>Feet Slot</source>
        <translation>Casilla de pies</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>Casilla de manos</translation>
    </message>
    <message>
        <source>Durability:</source>
        <translation>Durab.:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Con engarces</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identificado</translation>
    </message>
    <message>
        <source>Space taken by item (0=unknown):</source>
        <translation>Espacio del objeto (0 = desconocido):</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Col.:</translation>
    </message>
    <message>
        <source>Maximum durability</source>
        <translation>Durabilidad máxima</translation>
    </message>
    <message>
        <source>Load item into selected slot</source>
        <translation>Cargar objeto en la casilla seleccionada</translation>
    </message>
    <message>
        <source>Save selected item</source>
        <translation>Guardar objeto seleccionado</translation>
    </message>
    <message>
        <source>Remove selected item</source>
        <translation>Quitar objeto seleccionado</translation>
    </message>
    <message>
        <source>Item Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Item base type:</source>
        <translation>Tipo base:</translation>
    </message>
    <message>
        <source>This character holds 65535 items, as many as its file can count: with one more the count would start again at 0, and the game would read no items.</source>
        <translation>Este personaje tiene 65535 objetos, tantos como su archivo puede contar: con uno más, la cuenta volvería a empezar en 0 y el juego no leería ningún objeto.</translation>
    </message>
    <message>
        <source>Too many items</source>
        <translation>Demasiados objetos</translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>Failed to open file</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Failed to write file</source>
        <translation>No se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>An item file holds at least 27 bytes.</source>
        <translation>Un archivo de objeto tiene como mínimo 27 bytes.</translation>
    </message>
    <message>
        <source>The item was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>El objeto se guardó, pero el sistema no pudo confirmar que llegara al disco (%1). Un corte de luz ahora podría hacer que se pierda este guardado.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Elegir el idioma del programa</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The language changes when Quillmark is next started.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Quillmark.</translation>
    </message>
</context>
<context>
    <name>OpenDocuments</name>
    <message>
        <source>Windows keeps the game&apos;s own copy of this file:
%1
The game reads and writes that copy, not this one.

Open that copy instead?</source>
        <translation>Windows guarda una copia propia del juego de este archivo:
%1
El juego lee y escribe esa copia, no esta.

¿Desea abrir esa copia en su lugar?</translation>
    </message>
    <message>
        <source>This file was saved by a later version of the game (file version %1). Quillmark edits only the early format (file version 71): the values shown will be wrong, and saving will damage the file.

Open it anyway?</source>
        <translation>Este archivo se guardó con una versión posterior del juego (versión de archivo %1). Quillmark solo edita el formato antiguo (versión de archivo 71): los valores mostrados serán incorrectos y al guardar se dañará el archivo.

¿Desea abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>This file does not begin like a character save. Quillmark reads it by the early layout: the values shown may be wrong, and saving may damage it.

Open it anyway?</source>
        <translation>Este archivo no empieza como una partida guardada de personaje. Quillmark lo lee según la estructura antigua: los valores mostrados pueden ser incorrectos y al guardar podría dañarse.

¿Desea abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>You have no right to read it.</source>
        <translation>No tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>Not an early-format save</source>
        <translation>No es una partida del formato antiguo</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Quest Started</source>
        <translation>Iniciada</translation>
    </message>
    <message>
        <source>Completion Flag 1</source>
        <translation>Marca de fin 1</translation>
    </message>
    <message>
        <source>Completion Flag 2</source>
        <translation>Marca de fin 2</translation>
    </message>
    <message>
        <source>Return for reward (free imbues and hirelings:)</source>
        <translation>Volver por la recompensa (imbuir gratis, mercenarios:)</translation>
    </message>
    <message>
        <source>Stage 1 (for multi-part quests)</source>
        <translation>Etapa 1 (misiones por etapas)</translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation>Etapa 2</translation>
    </message>
    <message>
        <source>Stage 3</source>
        <translation>Etapa 3</translation>
    </message>
    <message>
        <source>Stage 4</source>
        <translation>Etapa 4</translation>
    </message>
    <message>
        <source>Stage 5</source>
        <translation>Etapa 5</translation>
    </message>
    <message>
        <source>Stage 6</source>
        <translation>Etapa 6</translation>
    </message>
    <message>
        <source>Quest Completed (multiplayer)</source>
        <translation>Misión completada (multijugador)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Hardcore</source>
        <translation>Hardcore</translation>
    </message>
    <message>
        <source>Has died</source>
        <translation>Ha muerto</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>No file name</source>
        <translation>Sin nombre de archivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s mode</source>
        <translation>No se pudieron dar al archivo nuevo los permisos del antiguo</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
</context>
<context>
    <name>SaveFolders</name>
    <message>
        <source>Diablo II saves (%1)</source>
        <translation>Partidas de Diablo II (%1)</translation>
    </message>
</context>
<context>
    <name>SavePolicy</name>
    <message>
        <source>%1 was changed by another program after Quillmark read it. The game saves a character when a game is left.

Replace it with the character in this window?</source>
        <translation>Otro programa ha modificado %1 después de que Quillmark lo leyera. El juego guarda el personaje al salir de una partida.

¿Desea reemplazarlo por el personaje de esta ventana?</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2

Save anyway?</source>
        <translation>Quillmark no pudo crear una copia de seguridad de %1: %2

¿Desea guardar de todos modos?</translation>
    </message>
    <message>
        <source>Windows does not let programs write here without administrator rights. Save the character where the game keeps its own copy (its VirtualStore folder), or run Quillmark as administrator.</source>
        <translation>Windows no permite que los programas escriban aquí sin permisos de administrador. Guarde el personaje donde el juego guarda su propia copia (su carpeta VirtualStore) o ejecute Quillmark como administrador.</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2</source>
        <translation>Quillmark no pudo crear una copia de seguridad de %1: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program while Quillmark saved it: its version is kept as a backup.</source>
        <translation>Otro programa modificó %1 mientras Quillmark lo guardaba: la versión de ese programa se conserva como copia de seguridad.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Level %1 holds at most %2 gold; %3 is stored.</source>
        <translation>El nivel %1 admite como máximo %2 de oro; el valor guardado es %3.</translation>
    </message>
    <message>
        <source>Character Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Level shown on char select screen:</source>
        <translation>Nivel en la selección de personaje:</translation>
    </message>
    <message>
        <source>Difficulty allowed:</source>
        <translation>Dificultad máx.:</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Exp.:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Clase:</translation>
    </message>
    <message>
        <source>Available Stat Points</source>
        <translation>Ptos. de atributo libres</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Fuerza:</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Energía:</translation>
    </message>
    <message>
        <source>Dexterity:</source>
        <translation>Destreza:</translation>
    </message>
    <message>
        <source>Vitality:</source>
        <translation>Vitalidad:</translation>
    </message>
    <message>
        <source>Life:</source>
        <translation>Vida:</translation>
    </message>
    <message>
        <source>MaxLife:</source>
        <translation>Vida máx</translation>
    </message>
    <message>
        <source>Mana:</source>
        <translation>Maná:</translation>
    </message>
    <message>
        <source>MaxMana:</source>
        <translation>Maná máx</translation>
    </message>
    <message>
        <source>Stamina:</source>
        <translation>Aguante:</translation>
    </message>
    <message>
        <source>MaxStamina</source>
        <translation>Aguante máx.</translation>
    </message>
    <message>
        <source>Gold on person:</source>
        <translation>Oro que lleva:</translation>
    </message>
    <message>
        <source>Gold in stash:</source>
        <translation>Oro en el alijo:</translation>
    </message>
    <message>
        <source>Available Skill Points:</source>
        <translation>Ptos. habilidad libres:</translation>
    </message>
    <message>
        <source>Current Skill Levels:</source>
        <translation>Niveles de habilidad:</translation>
    </message>
    <message>
        <source>Skill level</source>
        <translation>Nivel de habilidad</translation>
    </message>
</context>
</TS>
