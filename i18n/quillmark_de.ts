<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Backups</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>die Kopie kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>every name for the copy is taken</source>
        <translation>alle Namen für die Kopie sind bereits vergeben</translation>
    </message>
</context>
<context>
    <name>CharacterCheckDialog</name>
    <message>
        <source>Character check</source>
        <translation>Charakterprüfung</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Beheben</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>&amp;Alle beheben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CharacterDifference</name>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>1 other byte differs.</source>
        <translation>1 weiteres Byte unterscheidet sich.</translation>
    </message>
    <message>
        <source>Other bytes</source>
        <translation>Weitere Bytes</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes differ.</source>
        <translation>
            <numerusform>%n weiteres Byte unterscheidet sich.</numerusform>
            <numerusform>%n weitere Bytes unterscheiden sich.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <translation>Fertigkeit %1</translation>
    </message>
    <message>
        <source>%1, Act %2</source>
        <translation>%1, Akt %2</translation>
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
        <translation>Haltbarkeit</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identifiziert</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Gesockelt</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Item base type</source>
        <translation>Basistyp</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>The items lie in another order in the file.</source>
        <translation>Die Gegenstände liegen in der Datei in einer anderen Reihenfolge vor.</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Keine Unterschiede.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Item order</source>
        <translation>Reihenfolge der Gegenstände</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n Änderung</numerusform>
            <numerusform>%n Änderungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterDocument</name>
    <message>
        <source>This file ends early: saving adds the missing %1 bytes as zeros.</source>
        <translation>Diese Datei endet zu früh: Beim Speichern werden die fehlenden %1 Bytes mit Nullen aufgefüllt.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CharacterFile</name>
    <message>
        <source>The file is larger than 64 MiB, more than any character.</source>
        <translation>Die Datei ist größer als 64 MiB, mehr als jeder Charakter.</translation>
    </message>
    <message>
        <source>The file&apos;s name is not valid UTF-8 (it holds a byte of another encoding, such as Latin-1), and Quillmark cannot carry such a name: rename the file to open it.</source>
        <translation>Der Dateiname ist kein gültiges UTF-8 (er enthält ein Byte einer anderen Kodierung, etwa Latin-1), und Quillmark kann einen solchen Namen nicht verarbeiten: Benennen Sie die Datei um, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>Could not write to the specified path</source>
        <translation>Auf den angegebenen Pfad konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to write character header.  File may be corrupted</source>
        <translation>Der Charakter-Header konnte nicht geschrieben werden. Die Datei ist möglicherweise beschädigt</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>Fehler beim Schreiben in die Datei</translation>
    </message>
    <message>
        <source>The file on the disk was not changed.</source>
        <translation>Die Datei auf dem Datenträger wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The file on the disk may be partly written: keep the backup.</source>
        <translation>Die Datei auf dem Datenträger ist möglicherweise nur teilweise geschrieben: Bewahren Sie die Sicherung auf.</translation>
    </message>
    <message>
        <source>The character was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>Der Charakter wurde gespeichert, aber das System konnte nicht bestätigen, dass er auf dem Datenträger angekommen ist (%1). Bei einem Stromausfall könnte dieser Speicherstand jetzt verloren gehen.</translation>
    </message>
</context>
<context>
    <name>CharacterHistory</name>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
</context>
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Error saving the character</source>
        <translation>Fehler beim Speichern des Charakters</translation>
    </message>
    <message>
        <source>An unknown error has occured</source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Save character as...</source>
        <translation>Charakter speichern unter...</translation>
    </message>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Diablo-II-Spielstände (*.d2s)|*.d2s|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Number of Items: </source>
        <translation>Anzahl Gegenstände: </translation>
    </message>
    <message>
        <source>Edit Items</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Number of items: </source>
        <translation>Anzahl Gegenstände: </translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Drop the changes in this window and read %1 again?</source>
        <translation>Die Änderungen in diesem Fenster verwerfen und %1 erneut einlesen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program, and this window has changes that are not saved. Read it again and drop them?</source>
        <translation>%1 wurde von einem anderen Programm geändert, und dieses Fenster enthält ungespeicherte Änderungen. Die Datei erneut einlesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Read it again?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Erneut einlesen?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>%1  %2 bytes</source>
        <translation>%1  %2 Bytes</translation>
    </message>
    <message>
        <source>Acts and Waypoints</source>
        <translation>Akte und Wegpunkte</translation>
    </message>
    <message>
        <source>Act:</source>
        <translation>Akt:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Grad:</translation>
    </message>
    <message>
        <source>Quest Status</source>
        <translation>Quest-Status</translation>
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
        <translation>Hinweis: Viele Quests prüfen ihre Stimmigkeit. Ggf. müssen Sie Abschluss-Flags für Belohnungen zurücknehmen, sonst ändern sich Schritt-Kästchen nach dem Spielen von selbst</translation>
    </message>
    <message>
        <source>Amount of gold can&apos;t be raised above max for your level or the game will zero it</source>
        <translation>Die Goldmenge kann nicht über das Maximum für Ihre Stufe erhöht werden, sonst setzt das Spiel sie auf null</translation>
    </message>
    <message>
        <source>Gold amount too high</source>
        <translation>Goldmenge zu hoch</translation>
    </message>
    <message>
        <source>Note: exp and level must match or game will crash when you kill something</source>
        <translation>Hinweis: Stimmen EP und Stufe nicht überein, stürzt das Spiel beim Töten ab</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Set the experience to the least that the level needs</source>
        <translation>Erfahrung auf das Minimum setzen, das die Stufe erfordert</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 compared with %2</source>
        <translation>%1 im Vergleich mit %2</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Diablo II character save</source>
        <translation>Diablo-II-Spielstand</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Diablo-II-Spielstände (*.d2s)|*.d2s|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quillmark %1

An editor for Diablo II character save files (.d2s) in the game&apos;s early save format.

Quillmark is free software under the GNU General Public License, version 3 or later.

Qt %2</source>
        <translation>Quillmark %1

Ein Editor für Diablo-II-Spielstände (.d2s) im frühen Speicherformat des Spiels.

Quillmark ist freie Software unter der GNU General Public License, Version 3 oder später.

Qt %2</translation>
    </message>
    <message>
        <source>Select character save file to open</source>
        <translation>Spielstanddatei des Charakters zum Öffnen auswählen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Befehle für Dateien</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Neue Datei erstellen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open a recently used file</source>
        <translation>Zuletzt verwendete Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Menü &amp;leeren</translation>
    </message>
    <message>
        <source>Clear the list of recently used files</source>
        <translation>Liste der zuletzt verwendeten Dateien leeren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation>Aktuelle Datei schließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Aktuelle Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save current file as...</source>
        <translation>Aktuelle Datei speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>Read the file again from the disk</source>
        <translation>Datei erneut vom Datenträger einlesen</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Bring back the character as it was before an earlier save</source>
        <translation>Charakter auf den Stand vor einer früheren Speicherung zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>Zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>In die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Check Character...</source>
        <translation>&amp;Charakter prüfen...</translation>
    </message>
    <message>
        <source>Check the character against the game&apos;s rules</source>
        <translation>Charakter anhand der Spielregeln prüfen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Fensterbefehle wie Nebeneinander und Überlappend</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Fenster ohne Überlappung anordnen</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Symbole &amp;anordnen</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Fenstersymbole am unteren Rand des Hauptfensters anordnen</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>Alle &amp;minimieren</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Alle Fenster minimieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Open|</source>
        <translation>Öffnen|</translation>
    </message>
    <message>
        <source>Save|</source>
        <translation>Speichern|</translation>
    </message>
    <message>
        <source>Cut|</source>
        <translation>Ausschneiden|</translation>
    </message>
    <message>
        <source>Copy|</source>
        <translation>Kopieren|</translation>
    </message>
    <message>
        <source>Paste|</source>
        <translation>Einfügen|</translation>
    </message>
    <message>
        <source>Exit|</source>
        <translation>Beenden|</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Über Quillmark</translation>
    </message>
    <message>
        <source>Compare with &amp;File...</source>
        <translation>Mit &amp;Datei vergleichen...</translation>
    </message>
    <message>
        <source>Show how another character file differs from this character</source>
        <translation>Anzeigen, wie sich eine andere Charakterdatei von diesem Charakter unterscheidet</translation>
    </message>
    <message>
        <source>Undo|</source>
        <translation>Rückgängig|</translation>
    </message>
    <message>
        <source>Redo|</source>
        <translation>Wiederherstellen|</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Select the character file to compare with</source>
        <translation>Charakterdatei zum Vergleichen auswählen</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>The game&apos;s levels run from 1 to 99.</source>
        <translation>Die Stufen des Spiels reichen von 1 bis 99.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 experience.</source>
        <translation>Stufe %1 braucht %2 EP.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 to %3 experience.</source>
        <translation>Stufe %1 braucht %2 bis %3 EP.</translation>
    </message>
    <message>
        <source>Experience %1 does not fit level %2, which needs %3 to %4.</source>
        <translation>Erfahrung %1 passt nicht zu Stufe %2, die %3 bis %4 braucht.</translation>
    </message>
    <message>
        <source>The level on the character-select screen, %1, differs from the level, %2.</source>
        <translation>Die Stufe in der Charakterauswahl, %1, weicht von der Stufe %2 ab.</translation>
    </message>
    <message>
        <source>Level %1 lies outside the game&apos;s levels, 1 to 99.</source>
        <translation>Stufe %1 liegt außerhalb der Stufen des Spiels (1 bis 99).</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not one the game takes: 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>Der Name „%1“ ist für das Spiel ungültig: 2 bis 15 Buchstaben, höchstens ein - oder _ innerhalb des Namens.</translation>
    </message>
    <message>
        <source>Attributes and unspent stat points come to %1 above the %2&apos;s start; level %3 gives %4, and quests at most 15 more.</source>
        <translation>Attribute und nicht vergebene Attributpunkte liegen zusammen %1 über den Startwerten der Klasse %2; Stufe %3 gibt %4, Quests höchstens 15 weitere.</translation>
    </message>
    <message>
        <source>Skill levels and unspent skill points come to %1; level %2 gives %3, and quests at most 12 more.</source>
        <translation>Fertigkeitsstufen und nicht vergebene Fertigkeitspunkte ergeben zusammen %1; Stufe %2 gibt %3, Quests höchstens 12 weitere.</translation>
    </message>
    <message>
        <source>This hardcore character has died: the game lets it be viewed, not played.</source>
        <translation>Dieser Hardcore-Charakter ist gestorben: Das Spiel lässt ihn ansehen, aber nicht spielen.</translation>
    </message>
    <message>
        <source>The game takes 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>Das Spiel erlaubt 2 bis 15 Buchstaben, höchstens ein - oder _ innerhalb des Namens.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
</context>
<context>
    <name>ItemEditorModel</name>
    <message>
        <source>Durability %1 / %2</source>
        <translation>Haltbarkeit %1 / %2</translation>
    </message>
    <message>
        <source>Quantity %1</source>
        <translation>Menge %1</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identifiziert</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Gesockelt</translation>
    </message>
    <message>
        <source>Gemmed</source>
        <translation>Mit Edelsteinen</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>Platz: Kopf</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>Platz: Amulett</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>Platz: Brust</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>Platz: Waffe</translation>
    </message>
    <message>
        <source>Shield slot</source>
        <translation>Schildplatz</translation>
    </message>
    <message>
        <source>Ring slot 1</source>
        <translation>Ringplatz 1</translation>
    </message>
    <message>
        <source>Ring slot 2</source>
        <translation>Ringplatz 2</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>Platz: Gürtel</translation>
    </message>
    <message>
        <source>Feet slot</source>
        <translation>Fußplatz</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>Platz: Hände</translation>
    </message>
    <message>
        <source>Stash</source>
        <translation>Truhe</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Gürtel</translation>
    </message>
    <message>
        <source>Horadric Cube</source>
        <translation>Horadric Cube</translation>
    </message>
    <message>
        <source>Equipped, slot %1</source>
        <translation>Ausgerüstet, Platz %1</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>ohne Platz</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindow</name>
    <message>
        <source>Number too big</source>
        <translation>Zahl zu groß</translation>
    </message>
    <message>
        <source>Max quantity is 255</source>
        <translation>Die maximale Menge ist 255</translation>
    </message>
    <message>
        <source>Max durability is 255</source>
        <translation>Die maximale Haltbarkeit ist 255</translation>
    </message>
    <message>
        <source>Selected item is gemmed, and the gems will NOT be saved with it</source>
        <translation>Im ausgewählten Gegenstand sind Edelsteine eingesetzt, und diese werden NICHT mit ihm gespeichert</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>The selected item is gemmed.  Gemmed items cannot currently be moved/removed.</source>
        <translation>Im ausgewählten Gegenstand sind Edelsteine eingesetzt. Gegenstände mit Edelsteinen können derzeit nicht verschoben oder entfernt werden.</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t do that yet</source>
        <translation>Leider noch nicht möglich</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST</source>
        <translation>Warnung: Das Bearbeiten von Gegenständen ruiniert leicht den Charakter. ZUERST SICHERN</translation>
    </message>
    <message>
        <source>Choose an item file to put in the selected slot</source>
        <translation>Gegenstandsdatei für den ausgewählten Platz auswählen</translation>
    </message>
    <message>
        <source>item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>Gegenstandsdateien (*.item)|*.item|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save item as...</source>
        <translation>Gegenstand speichern unter...</translation>
    </message>
    <message>
        <source>Item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>Gegenstandsdateien (*.item)|*.item|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Belt slots</source>
        <translation>Gürtelplätze</translation>
    </message>
    <message>
        <source>Horadric cube slots</source>
        <translation>Plätze im Horadric Cube</translation>
    </message>
    <message>
        <source>Stash slots</source>
        <translation>Truhenplätze</translation>
    </message>
    <message>
        <source>Inventory slots</source>
        <translation>Inventarplätze</translation>
    </message>
    <message>
        <source>Belt:</source>
        <translation>Gürtel:</translation>
    </message>
    <message>
        <source>Horadric Cube:</source>
        <translation>Horadric Cube:</translation>
    </message>
    <message>
        <source>Stash:</source>
        <translation>Truhe:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventar:</translation>
    </message>
    <message>
        <source>Equipped Items</source>
        <translation>Ausgerüstete Gegenstände</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>Platz: Kopf</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>Platz: Amulett</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>Platz: Brust</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>Platz: Waffe</translation>
    </message>
    <message>
        <source>Shield Slot</source>
        <translation>Platz: Schild</translation>
    </message>
    <message>
        <source>Ring Slot</source>
        <translation>Platz: Ring</translation>
    </message>
    <message>
        <source>Ring slot</source>
        <translation>Platz: Ring</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>Platz: Gürtel</translation>
    </message>
    <message>
        <source>Feet Slot</source>
        <translation>Platz: Füße</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>Platz: Hände</translation>
    </message>
    <message>
        <source>Durability:</source>
        <translation>Haltbark.:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Gesockelt</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identifiziert</translation>
    </message>
    <message>
        <source>Space taken by item (0=unknown):</source>
        <translation>Platzbedarf (0 = unbekannt):</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Maximum durability</source>
        <translation>Maximale Haltbarkeit</translation>
    </message>
    <message>
        <source>Load item into selected slot</source>
        <translation>Gegenstand in gewählten Platz laden</translation>
    </message>
    <message>
        <source>Save selected item</source>
        <translation>Ausgewählten Gegenstand speichern</translation>
    </message>
    <message>
        <source>Remove selected item</source>
        <translation>Ausgewählten Gegenstand entfernen</translation>
    </message>
    <message>
        <source>Item Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Item base type:</source>
        <translation>Basistyp:</translation>
    </message>
    <message>
        <source>This character holds 65535 items, as many as its file can count: with one more the count would start again at 0, and the game would read no items.</source>
        <translation>Dieser Charakter hat 65535 Gegenstände, so viele, wie seine Datei zählen kann: Mit einem weiteren würde die Zählung wieder bei 0 beginnen, und das Spiel würde keine Gegenstände einlesen.</translation>
    </message>
    <message>
        <source>Too many items</source>
        <translation>Zu viele Gegenstände</translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>Failed to open file</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to write file</source>
        <translation>Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>An item file holds at least 27 bytes.</source>
        <translation>Eine Gegenstandsdatei ist mindestens 27 Bytes groß.</translation>
    </message>
    <message>
        <source>The item was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>Der Gegenstand wurde gespeichert, aber das System konnte nicht bestätigen, dass er auf dem Datenträger angekommen ist (%1). Bei einem Stromausfall könnte diese Speicherung jetzt verloren gehen.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Sprache des Programms auswählen</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language changes when Quillmark is next started.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Quillmark.</translation>
    </message>
</context>
<context>
    <name>OpenDocuments</name>
    <message>
        <source>Windows keeps the game&apos;s own copy of this file:
%1
The game reads and writes that copy, not this one.

Open that copy instead?</source>
        <translation>Windows führt für das Spiel eine eigene Kopie dieser Datei:
%1
Das Spiel liest und schreibt diese Kopie, nicht die hier geöffnete Datei.

Möchten Sie stattdessen diese Kopie öffnen?</translation>
    </message>
    <message>
        <source>This file was saved by a later version of the game (file version %1). Quillmark edits only the early format (file version 71): the values shown will be wrong, and saving will damage the file.

Open it anyway?</source>
        <translation>Diese Datei wurde von einer neueren Version des Spiels gespeichert (Dateiversion %1). Quillmark bearbeitet nur das frühe Format (Dateiversion 71): Die angezeigten Werte sind falsch, und beim Speichern wird die Datei beschädigt.

Möchten Sie sie trotzdem öffnen?</translation>
    </message>
    <message>
        <source>This file does not begin like a character save. Quillmark reads it by the early layout: the values shown may be wrong, and saving may damage it.

Open it anyway?</source>
        <translation>Diese Datei beginnt nicht wie ein Charakter-Spielstand. Quillmark liest sie nach dem frühen Aufbau: Die angezeigten Werte können falsch sein, und beim Speichern kann die Datei beschädigt werden.

Möchten Sie sie trotzdem öffnen?</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>You have no right to read it.</source>
        <translation>Sie haben keine Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>Not an early-format save</source>
        <translation>Kein Spielstand im frühen Format</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Quest Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Completion Flag 1</source>
        <translation>Abschluss-Flag 1</translation>
    </message>
    <message>
        <source>Completion Flag 2</source>
        <translation>Abschluss-Flag 2</translation>
    </message>
    <message>
        <source>Return for reward (free imbues and hirelings:)</source>
        <translation>Belohnung abholen (gratis Verzauberung und Söldner:)</translation>
    </message>
    <message>
        <source>Stage 1 (for multi-part quests)</source>
        <translation>Schritt 1 (mehrteilige Quests)</translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>Stage 3</source>
        <translation>Schritt 3</translation>
    </message>
    <message>
        <source>Stage 4</source>
        <translation>Schritt 4</translation>
    </message>
    <message>
        <source>Stage 5</source>
        <translation>Schritt 5</translation>
    </message>
    <message>
        <source>Stage 6</source>
        <translation>Schritt 6</translation>
    </message>
    <message>
        <source>Quest Completed (multiplayer)</source>
        <translation>Quest abgeschlossen (Mehrspieler)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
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
        <translation>Gestorben</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>No file name</source>
        <translation>Kein Dateiname</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s mode</source>
        <translation>Die neue Datei konnte nicht die Zugriffsrechte der alten erhalten</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
</context>
<context>
    <name>SaveFolders</name>
    <message>
        <source>Diablo II saves (%1)</source>
        <translation>Diablo-II-Spielstände (%1)</translation>
    </message>
</context>
<context>
    <name>SavePolicy</name>
    <message>
        <source>%1 was changed by another program after Quillmark read it. The game saves a character when a game is left.

Replace it with the character in this window?</source>
        <translation>%1 wurde von einem anderen Programm geändert, nachdem Quillmark die Datei gelesen hat. Das Spiel speichert einen Charakter, wenn ein Spiel verlassen wird.

Möchten Sie die Datei durch den Charakter in diesem Fenster ersetzen?</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2

Save anyway?</source>
        <translation>Quillmark konnte keine Sicherung von %1 anlegen: %2

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Windows does not let programs write here without administrator rights. Save the character where the game keeps its own copy (its VirtualStore folder), or run Quillmark as administrator.</source>
        <translation>Windows erlaubt Programmen ohne Administratorrechte nicht, hier zu schreiben. Speichern Sie den Charakter dort, wo das Spiel seine eigene Kopie ablegt (in seinem VirtualStore-Ordner), oder führen Sie Quillmark als Administrator aus.</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2</source>
        <translation>Quillmark konnte keine Sicherung von %1 anlegen: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program while Quillmark saved it: its version is kept as a backup.</source>
        <translation>%1 wurde von einem anderen Programm geändert, während Quillmark die Datei speicherte: Die Fassung des anderen Programms wird als Sicherung aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Level %1 holds at most %2 gold; %3 is stored.</source>
        <translation>Stufe %1 erlaubt höchstens %2 Gold; gespeichert sind %3.</translation>
    </message>
    <message>
        <source>Character Name:</source>
        <translation>Charaktername:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Level shown on char select screen:</source>
        <translation>Stufe in der Charakterauswahl:</translation>
    </message>
    <message>
        <source>Difficulty allowed:</source>
        <translation>Max. Schwierigkeit:</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Erfahrung:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Available Stat Points</source>
        <translation>Freie Attributpunkte</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Energie:</translation>
    </message>
    <message>
        <source>Dexterity:</source>
        <translation>Geschick:</translation>
    </message>
    <message>
        <source>Vitality:</source>
        <translation>Vitalität:</translation>
    </message>
    <message>
        <source>Life:</source>
        <translation>Leben:</translation>
    </message>
    <message>
        <source>MaxLife:</source>
        <translation>MaxLeben</translation>
    </message>
    <message>
        <source>Mana:</source>
        <translation>Mana:</translation>
    </message>
    <message>
        <source>MaxMana:</source>
        <translation>MaxMana</translation>
    </message>
    <message>
        <source>Stamina:</source>
        <translation>Ausdauer:</translation>
    </message>
    <message>
        <source>MaxStamina</source>
        <translation>Max. Ausdauer</translation>
    </message>
    <message>
        <source>Gold on person:</source>
        <translation>Gold bei sich:</translation>
    </message>
    <message>
        <source>Gold in stash:</source>
        <translation>Gold in Truhe:</translation>
    </message>
    <message>
        <source>Available Skill Points:</source>
        <translation>Fertigkeitspunkte:</translation>
    </message>
    <message>
        <source>Current Skill Levels:</source>
        <translation>Fertigkeitsstufen:</translation>
    </message>
    <message>
        <source>Skill level</source>
        <translation>Fertigkeitsstufe</translation>
    </message>
</context>
</TS>
