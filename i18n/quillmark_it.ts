<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Backups</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>impossibile scrivere la copia</translation>
    </message>
    <message>
        <source>every name for the copy is taken</source>
        <translation>tutti i nomi possibili per la copia sono già in uso</translation>
    </message>
</context>
<context>
    <name>CharacterCheckDialog</name>
    <message>
        <source>Character check</source>
        <translation>Controllo personaggio</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Correggi</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>Correggi &amp;tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CharacterDifference</name>
    <message>
        <source>yes</source>
        <translation>sì</translation>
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
        <translation>1 altro byte è diverso.</translation>
    </message>
    <message>
        <source>Other bytes</source>
        <translation>Altri byte</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes differ.</source>
        <translation>
            <numerusform>%n altro byte è diverso.</numerusform>
            <numerusform>Altri %n byte sono diversi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <translation>Abilità %1</translation>
    </message>
    <message>
        <source>%1, Act %2</source>
        <translation>%1, Atto %2</translation>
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
        <translation>Durabilità</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identificato</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Con incavi</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Item base type</source>
        <translation>Tipo base</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>The items lie in another order in the file.</source>
        <translation>Nel file gli oggetti sono in un ordine diverso.</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Nessuna differenza.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Sposta %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Item order</source>
        <translation>Ordine degli oggetti</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n modifica</numerusform>
            <numerusform>%n modifiche</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterDocument</name>
    <message>
        <source>This file ends early: saving adds the missing %1 bytes as zeros.</source>
        <translation>Questo file termina prima del previsto: il salvataggio aggiungerà come zeri i %1 byte mancanti.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
</context>
<context>
    <name>CharacterFile</name>
    <message>
        <source>The file is larger than 64 MiB, more than any character.</source>
        <translation>Il file supera i 64 MiB, più di qualsiasi personaggio.</translation>
    </message>
    <message>
        <source>The file&apos;s name is not valid UTF-8 (it holds a byte of another encoding, such as Latin-1), and Quillmark cannot carry such a name: rename the file to open it.</source>
        <translation>Il nome del file non è UTF-8 valido (contiene un byte di un&apos;altra codifica, come Latin-1) e Quillmark non può gestire un nome simile: rinominare il file per aprirlo.</translation>
    </message>
    <message>
        <source>Could not write to the specified path</source>
        <translation>Impossibile scrivere nel percorso specificato</translation>
    </message>
    <message>
        <source>Failed to write character header.  File may be corrupted</source>
        <translation>Impossibile scrivere l&apos;intestazione del personaggio. Il file potrebbe essere danneggiato</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>Errore durante la scrittura del file</translation>
    </message>
    <message>
        <source>The file on the disk was not changed.</source>
        <translation>Il file sul disco non è stato modificato.</translation>
    </message>
    <message>
        <source>The file on the disk may be partly written: keep the backup.</source>
        <translation>Il file sul disco potrebbe essere scritto solo in parte: conservare il backup.</translation>
    </message>
    <message>
        <source>The character was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>Il personaggio è stato salvato, ma il sistema non ha potuto confermare che sia arrivato sul disco (%1). Un&apos;interruzione di corrente adesso potrebbe far perdere questo salvataggio.</translation>
    </message>
</context>
<context>
    <name>CharacterHistory</name>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Ripristina backup</translation>
    </message>
</context>
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Error saving the character</source>
        <translation>Errore durante il salvataggio del personaggio</translation>
    </message>
    <message>
        <source>An unknown error has occured</source>
        <translation>Si è verificato un errore sconosciuto</translation>
    </message>
    <message>
        <source>Save character as...</source>
        <translation>Salva personaggio con nome...</translation>
    </message>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Salvataggi di Diablo II (*.d2s)|*.d2s|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Number of Items: </source>
        <translation>Numero di oggetti: </translation>
    </message>
    <message>
        <source>Edit Items</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Number of items: </source>
        <translation>Numero di oggetti: </translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Drop the changes in this window and read %1 again?</source>
        <translation>Scartare le modifiche in questa finestra e rileggere %1?</translation>
    </message>
    <message>
        <source>%1 was changed by another program, and this window has changes that are not saved. Read it again and drop them?</source>
        <translation>%1 è stato modificato da un altro programma e questa finestra contiene modifiche non salvate. Rileggerlo e scartarle?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Read it again?</source>
        <translation>%1 è stato modificato da un altro programma. Rileggerlo?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>%1  %2 bytes</source>
        <translation>%1  %2 byte</translation>
    </message>
    <message>
        <source>Acts and Waypoints</source>
        <translation>Atti e waypoint</translation>
    </message>
    <message>
        <source>Act:</source>
        <translation>Atto</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Difficoltà:</translation>
    </message>
    <message>
        <source>Quest Status</source>
        <translation>Stato quest</translation>
    </message>
    <message>
        <source>Quest:</source>
        <translation>Quest:</translation>
    </message>
    <message>
        <source>Quest %1</source>
        <translation>Quest %1</translation>
    </message>
    <message>
        <source>Note: many quests have consistency checks.  You may have to undo some completion flags for rewards or stage checkboxes may check/uncheck themselves after running the game</source>
        <translation>Nota: molte quest controllano la coerenza. Può servire togliere alcuni flag di fine per le ricompense, o le caselle delle fasi si (dis)attiveranno da sole dopo aver giocato</translation>
    </message>
    <message>
        <source>Amount of gold can&apos;t be raised above max for your level or the game will zero it</source>
        <translation>La quantità d&apos;oro non può superare il massimo consentito per il livello, altrimenti il gioco la azzera</translation>
    </message>
    <message>
        <source>Gold amount too high</source>
        <translation>Quantità d&apos;oro troppo alta</translation>
    </message>
    <message>
        <source>Note: exp and level must match or game will crash when you kill something</source>
        <translation>Nota: se esperienza e livello non coincidono, il gioco si blocca uccidendo qualcosa</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Adegua</translation>
    </message>
    <message>
        <source>Set the experience to the least that the level needs</source>
        <translation>Imposta l&apos;esperienza al minimo richiesto dal livello</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 compared with %2</source>
        <translation>%1 confrontato con %2</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un valore intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» non è un valore in virgola mobile valido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Diablo II character save</source>
        <translation>Salvataggio di Diablo II</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>S&amp;carta</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Informazioni su Qt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Salvataggi di Diablo II (*.d2s)|*.d2s|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quillmark %1

An editor for Diablo II character save files (.d2s) in the game&apos;s early save format.

Quillmark is free software under the GNU General Public License, version 3 or later.

Qt %2</source>
        <translation>Quillmark %1

Un editor per i file di salvataggio dei personaggi di Diablo II (.d2s) nel vecchio formato di salvataggio del gioco.

Quillmark è software libero distribuito con licenza GNU General Public License, versione 3 o successiva.

Qt %2</translation>
    </message>
    <message>
        <source>Select character save file to open</source>
        <translation>Seleziona il salvataggio del personaggio da aprire</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandi relativi ai file</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Crea un nuovo file</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Apri un file esistente</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>Open a recently used file</source>
        <translation>Apri un file usato di recente</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Svuota menu</translation>
    </message>
    <message>
        <source>Clear the list of recently used files</source>
        <translation>Svuota l&apos;elenco dei file usati di recente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation>Chiudi il file corrente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Salva il file corrente</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva c&amp;on nome...</translation>
    </message>
    <message>
        <source>Save current file as...</source>
        <translation>Salva il file corrente con nome...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>R&amp;icarica</translation>
    </message>
    <message>
        <source>Read the file again from the disk</source>
        <translation>Rileggi il file dal disco</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Ripristina &amp;backup...</translation>
    </message>
    <message>
        <source>Bring back the character as it was before an earlier save</source>
        <translation>Riporta il personaggio allo stato precedente a un salvataggio anteriore</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>Ripeti l&apos;ultima modifica annullata</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>Taglia negli appunti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Incolla dagli appunti</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Elimina la selezione</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Check Character...</source>
        <translation>&amp;Controlla personaggio...</translation>
    </message>
    <message>
        <source>Check the character against the game&apos;s rules</source>
        <translation>Controlla il personaggio in base alle regole del gioco</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;inestra</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Comandi delle finestre, come Affianca e Sovrapponi</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Disponi le finestre sovrapposte</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Affianca</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Disponi le finestre senza sovrapporle</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Disponi &amp;icone</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Disponi le icone delle finestre in fondo alla finestra principale</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>Riduci a icona &amp;tutte</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Riduci a icona tutte le finestre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>Open|</source>
        <translation>Apri|</translation>
    </message>
    <message>
        <source>Save|</source>
        <translation>Salva|</translation>
    </message>
    <message>
        <source>Cut|</source>
        <translation>Taglia|</translation>
    </message>
    <message>
        <source>Copy|</source>
        <translation>Copia|</translation>
    </message>
    <message>
        <source>Paste|</source>
        <translation>Incolla|</translation>
    </message>
    <message>
        <source>Exit|</source>
        <translation>Esci|</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Informazioni su Quillmark</translation>
    </message>
    <message>
        <source>Compare with &amp;File...</source>
        <translation>Confronta con &amp;file...</translation>
    </message>
    <message>
        <source>Show how another character file differs from this character</source>
        <translation>Mostra in cosa un altro file di personaggio differisce da questo personaggio</translation>
    </message>
    <message>
        <source>Undo|</source>
        <translation>Annulla|</translation>
    </message>
    <message>
        <source>Redo|</source>
        <translation>Ripeti|</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti: %1</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>Select the character file to compare with</source>
        <translation>Seleziona il file del personaggio con cui confrontare</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>The game&apos;s levels run from 1 to 99.</source>
        <translation>I livelli del gioco vanno da 1 a 99.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 experience.</source>
        <translation>Livello %1: %2 di esperienza.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 to %3 experience.</source>
        <translation>Livello %1: %2–%3 di esperienza.</translation>
    </message>
    <message>
        <source>Experience %1 does not fit level %2, which needs %3 to %4.</source>
        <translation>L&apos;esperienza %1 non corrisponde al livello %2, che richiede da %3 a %4.</translation>
    </message>
    <message>
        <source>The level on the character-select screen, %1, differs from the level, %2.</source>
        <translation>Il livello nella schermata di selezione, %1, è diverso dal livello %2.</translation>
    </message>
    <message>
        <source>Level %1 lies outside the game&apos;s levels, 1 to 99.</source>
        <translation>Il livello %1 è fuori dai livelli del gioco, da 1 a 99.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not one the game takes: 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>Il nome «%1» non è accettato dal gioco: da 2 a 15 lettere, con al massimo un - o un _ all&apos;interno del nome.</translation>
    </message>
    <message>
        <source>Attributes and unspent stat points come to %1 above the %2&apos;s start; level %3 gives %4, and quests at most 15 more.</source>
        <translation>Attributi e punti attributo non spesi superano di %1 i valori iniziali della classe %2; il livello %3 ne dà %4, e le quest al massimo altri 15.</translation>
    </message>
    <message>
        <source>Skill levels and unspent skill points come to %1; level %2 gives %3, and quests at most 12 more.</source>
        <translation>Livelli delle abilità e punti abilità non spesi ammontano a %1; il livello %2 ne dà %3, e le quest al massimo altri 12.</translation>
    </message>
    <message>
        <source>This hardcore character has died: the game lets it be viewed, not played.</source>
        <translation>Questo personaggio Hardcore è morto: il gioco permette di vederlo, non di giocarlo.</translation>
    </message>
    <message>
        <source>The game takes 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>Il gioco accetta da 2 a 15 lettere, con al massimo un - o un _ all&apos;interno del nome.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nessun problema trovato.</translation>
    </message>
</context>
<context>
    <name>ItemEditorModel</name>
    <message>
        <source>Durability %1 / %2</source>
        <translation>Durabilità %1 / %2</translation>
    </message>
    <message>
        <source>Quantity %1</source>
        <translation>Quantità %1</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identificato</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Con incavi</translation>
    </message>
    <message>
        <source>Gemmed</source>
        <translation>Con gemme</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>Spazio testa</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>Spazio amuleto</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>Spazio torso</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>Spazio arma</translation>
    </message>
    <message>
        <source>Shield slot</source>
        <translation>Spazio scudo</translation>
    </message>
    <message>
        <source>Ring slot 1</source>
        <translation>Spazio anello 1</translation>
    </message>
    <message>
        <source>Ring slot 2</source>
        <translation>Spazio anello 2</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>Spazio cintura</translation>
    </message>
    <message>
        <source>Feet slot</source>
        <translation>Spazio piedi</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>Spazio mani</translation>
    </message>
    <message>
        <source>Stash</source>
        <translation>Scrigno</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Cintura</translation>
    </message>
    <message>
        <source>Horadric Cube</source>
        <translation>Horadric Cube</translation>
    </message>
    <message>
        <source>Equipped, slot %1</source>
        <translation>Equipaggiato, spazio %1</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>nessuna posizione</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, riga %2, colonna %3</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindow</name>
    <message>
        <source>Number too big</source>
        <translation>Numero troppo grande</translation>
    </message>
    <message>
        <source>Max quantity is 255</source>
        <translation>La quantità massima è 255</translation>
    </message>
    <message>
        <source>Max durability is 255</source>
        <translation>La durabilità massima è 255</translation>
    </message>
    <message>
        <source>Selected item is gemmed, and the gems will NOT be saved with it</source>
        <translation>L&apos;oggetto selezionato ha gemme incastonate, e le gemme NON verranno salvate con esso</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Avviso:</translation>
    </message>
    <message>
        <source>The selected item is gemmed.  Gemmed items cannot currently be moved/removed.</source>
        <translation>L&apos;oggetto selezionato ha gemme incastonate. Al momento gli oggetti con gemme non possono essere spostati o rimossi.</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t do that yet</source>
        <translation>Spiacenti, non è ancora possibile</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Errore durante l&apos;apertura del file</translation>
    </message>
    <message>
        <source>Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST</source>
        <translation>Attenzione: modificare oggetti può rovinare il personaggio. PRIMA FARE UN BACKUP</translation>
    </message>
    <message>
        <source>Choose an item file to put in the selected slot</source>
        <translation>Scegliere un file oggetto da inserire nello spazio selezionato</translation>
    </message>
    <message>
        <source>item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>File oggetto (*.item)|*.item|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save item as...</source>
        <translation>Salva oggetto con nome...</translation>
    </message>
    <message>
        <source>Item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>File oggetto (*.item)|*.item|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Belt slots</source>
        <translation>Spazi della cintura</translation>
    </message>
    <message>
        <source>Horadric cube slots</source>
        <translation>Spazi dell&apos;Horadric Cube</translation>
    </message>
    <message>
        <source>Stash slots</source>
        <translation>Spazi dello scrigno</translation>
    </message>
    <message>
        <source>Inventory slots</source>
        <translation>Spazi dell&apos;inventario</translation>
    </message>
    <message>
        <source>Belt:</source>
        <translation>Cintura:</translation>
    </message>
    <message>
        <source>Horadric Cube:</source>
        <translation>Horadric Cube:</translation>
    </message>
    <message>
        <source>Stash:</source>
        <translation>Scrigno:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventario:</translation>
    </message>
    <message>
        <source>Equipped Items</source>
        <translation>Oggetti equipaggiati</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>Spazio testa</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>Spazio amuleto</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>Spazio torso</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>Spazio arma</translation>
    </message>
    <message>
        <source>Shield Slot</source>
        <translation>Spazio scudo</translation>
    </message>
    <message>
        <source>Ring Slot</source>
        <translation>Spazio anello</translation>
    </message>
    <message>
        <source>Ring slot</source>
        <translation>Spazio anello</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>Spazio cintura</translation>
    </message>
    <message>
        <source>Feet Slot</source>
        <translation>Spazio piedi</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>Spazio mani</translation>
    </message>
    <message>
        <source>Durability:</source>
        <translation>Durabilità:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantità:</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Con incavi</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identificato</translation>
    </message>
    <message>
        <source>Space taken by item (0=unknown):</source>
        <translation>Spazio occupato dall&apos;oggetto (0 = ignoto):</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Maximum durability</source>
        <translation>Durabilità massima</translation>
    </message>
    <message>
        <source>Load item into selected slot</source>
        <translation>Carica oggetto nello spazio selezionato</translation>
    </message>
    <message>
        <source>Save selected item</source>
        <translation>Salva oggetto selezionato</translation>
    </message>
    <message>
        <source>Remove selected item</source>
        <translation>Rimuovi oggetto selezionato</translation>
    </message>
    <message>
        <source>Item Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Item base type:</source>
        <translation>Tipo base:</translation>
    </message>
    <message>
        <source>This character holds 65535 items, as many as its file can count: with one more the count would start again at 0, and the game would read no items.</source>
        <translation>Questo personaggio ha 65535 oggetti, il massimo che il suo file può contare: con uno in più il conteggio ripartirebbe da 0 e il gioco non leggerebbe alcun oggetto.</translation>
    </message>
    <message>
        <source>Too many items</source>
        <translation>Troppi oggetti</translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>Failed to open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Failed to write file</source>
        <translation>Impossibile scrivere il file</translation>
    </message>
    <message>
        <source>An item file holds at least 27 bytes.</source>
        <translation>Un file oggetto contiene almeno 27 byte.</translation>
    </message>
    <message>
        <source>The item was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>L&apos;oggetto è stato salvato, ma il sistema non ha potuto confermare che sia arrivato sul disco (%1). Un&apos;interruzione di corrente adesso potrebbe far perdere questo salvataggio.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Scegli la lingua del programma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>The language changes when Quillmark is next started.</source>
        <translation>La lingua cambierà al prossimo avvio di Quillmark.</translation>
    </message>
</context>
<context>
    <name>OpenDocuments</name>
    <message>
        <source>Windows keeps the game&apos;s own copy of this file:
%1
The game reads and writes that copy, not this one.

Open that copy instead?</source>
        <translation>Windows conserva una copia di questo file riservata al gioco:
%1
Il gioco legge e scrive quella copia, non questa.

Aprire invece quella copia?</translation>
    </message>
    <message>
        <source>This file was saved by a later version of the game (file version %1). Quillmark edits only the early format (file version 71): the values shown will be wrong, and saving will damage the file.

Open it anyway?</source>
        <translation>Questo file è stato salvato da una versione più recente del gioco (versione file %1). Quillmark modifica solo il vecchio formato (versione file 71): i valori mostrati saranno errati e il salvataggio danneggerà il file.

Aprirlo comunque?</translation>
    </message>
    <message>
        <source>This file does not begin like a character save. Quillmark reads it by the early layout: the values shown may be wrong, and saving may damage it.

Open it anyway?</source>
        <translation>Questo file non inizia come un salvataggio di personaggio. Quillmark lo legge secondo la vecchia struttura: i valori mostrati potrebbero essere errati e il salvataggio potrebbe danneggiarlo.

Aprirlo comunque?</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>You have no right to read it.</source>
        <translation>Non si dispone dei permessi per leggerlo.</translation>
    </message>
    <message>
        <source>Not an early-format save</source>
        <translation>Non è un salvataggio nel vecchio formato</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Quest Started</source>
        <translation>Quest iniziata</translation>
    </message>
    <message>
        <source>Completion Flag 1</source>
        <translation>Flag di fine 1</translation>
    </message>
    <message>
        <source>Completion Flag 2</source>
        <translation>Flag di fine 2</translation>
    </message>
    <message>
        <source>Return for reward (free imbues and hirelings:)</source>
        <translation>Torna per la ricompensa (infusioni e mercenari gratis:)</translation>
    </message>
    <message>
        <source>Stage 1 (for multi-part quests)</source>
        <translation>Fase 1 (quest in più parti)</translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation>Fase 2</translation>
    </message>
    <message>
        <source>Stage 3</source>
        <translation>Fase 3</translation>
    </message>
    <message>
        <source>Stage 4</source>
        <translation>Fase 4</translation>
    </message>
    <message>
        <source>Stage 5</source>
        <translation>Fase 5</translation>
    </message>
    <message>
        <source>Stage 6</source>
        <translation>Fase 6</translation>
    </message>
    <message>
        <source>Quest Completed (multiplayer)</source>
        <translation>Quest completata (multigiocatore)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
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
        <translation>È morto</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>No file name</source>
        <translation>Nessun nome file</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s mode</source>
        <translation>Impossibile dare al nuovo file i permessi di quello vecchio</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una directory</translation>
    </message>
</context>
<context>
    <name>SaveFolders</name>
    <message>
        <source>Diablo II saves (%1)</source>
        <translation>Salvataggi di Diablo II (%1)</translation>
    </message>
</context>
<context>
    <name>SavePolicy</name>
    <message>
        <source>%1 was changed by another program after Quillmark read it. The game saves a character when a game is left.

Replace it with the character in this window?</source>
        <translation>%1 è stato modificato da un altro programma dopo che Quillmark lo ha letto. Il gioco salva il personaggio quando si esce da una partita.

Sostituirlo con il personaggio di questa finestra?</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2

Save anyway?</source>
        <translation>Quillmark non è riuscito a creare un backup di %1: %2

Salvare comunque?</translation>
    </message>
    <message>
        <source>Windows does not let programs write here without administrator rights. Save the character where the game keeps its own copy (its VirtualStore folder), or run Quillmark as administrator.</source>
        <translation>Windows non consente ai programmi di scrivere qui senza diritti di amministratore. Salvare il personaggio dove il gioco conserva la propria copia (la sua cartella VirtualStore) oppure eseguire Quillmark come amministratore.</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2</source>
        <translation>Quillmark non è riuscito a creare un backup di %1: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program while Quillmark saved it: its version is kept as a backup.</source>
        <translation>%1 è stato modificato da un altro programma mentre Quillmark lo salvava: la versione di quel programma viene conservata come backup.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Level %1 holds at most %2 gold; %3 is stored.</source>
        <translation>Il livello %1 consente al massimo %2 monete d&apos;oro; il valore salvato è %3.</translation>
    </message>
    <message>
        <source>Character Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Liv.:</translation>
    </message>
    <message>
        <source>Level shown on char select screen:</source>
        <translation>Livello nella selezione personaggio:</translation>
    </message>
    <message>
        <source>Difficulty allowed:</source>
        <translation>Difficoltà max:</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Esperienza:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe:</translation>
    </message>
    <message>
        <source>Available Stat Points</source>
        <translation>Punti attributo liberi</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Forza:</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Energia:</translation>
    </message>
    <message>
        <source>Dexterity:</source>
        <translation>Destr.:</translation>
    </message>
    <message>
        <source>Vitality:</source>
        <translation>Vitalità:</translation>
    </message>
    <message>
        <source>Life:</source>
        <translation>Vita:</translation>
    </message>
    <message>
        <source>MaxLife:</source>
        <translation>Vita max</translation>
    </message>
    <message>
        <source>Mana:</source>
        <translation>Mana:</translation>
    </message>
    <message>
        <source>MaxMana:</source>
        <translation>Mana max</translation>
    </message>
    <message>
        <source>Stamina:</source>
        <translation>Resist.:</translation>
    </message>
    <message>
        <source>MaxStamina</source>
        <translation>Resistenza max.</translation>
    </message>
    <message>
        <source>Gold on person:</source>
        <translation>Oro addosso:</translation>
    </message>
    <message>
        <source>Gold in stash:</source>
        <translation>Oro in scrigno:</translation>
    </message>
    <message>
        <source>Available Skill Points:</source>
        <translation>Punti abilità liberi:</translation>
    </message>
    <message>
        <source>Current Skill Levels:</source>
        <translation>Livelli abilità:</translation>
    </message>
    <message>
        <source>Skill level</source>
        <translation>Livello abilità</translation>
    </message>
</context>
</TS>
