<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Backups</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterCheckDialog</name>
    <message>
        <source>Character check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterDocument</name>
    <message>
        <source>This file ends early: saving adds the missing %1 bytes as zeros.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterFile</name>
    <message>
        <source>The file is larger than 64 MiB, more than any character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s name is not valid UTF-8 (it holds a byte of another encoding, such as Latin-1), and Quillmark cannot carry such a name: rename the file to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write to the specified path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write character header.  File may be corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file on the disk was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file on the disk may be partly written: keep the backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Error saving the character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error has occured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an early-format save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows keeps the game&apos;s own copy of this file:
%1
The game reads and writes that copy, not this one.

Open that copy instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows does not let programs write here without administrator rights. Save the character where the game keeps its own copy (its VirtualStore folder), or run Quillmark as administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file was saved by a later version of the game (file version %1). Quillmark edits only the early format (file version 71): the values shown will be wrong, and saving will damage the file.

Open it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file does not begin like a character save. Quillmark reads it by the early layout: the values shown may be wrong, and saving may damage it.

Open it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no right to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save character as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Items: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of items: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program after Quillmark read it. The game saves a character when a game is left.

Replace it with the character in this window?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2

Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop the changes in this window and read %1 again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program, and this window has changes that are not saved. Read it again and drop them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program. Read it again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completion Flag 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completion Flag 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return for reward (free imbues and hirelings:)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 1 (for multi-part quests)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest Completed (multiplayer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acts and Waypoints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: many quests have consistency checks.  You may have to undo some completion flags for rewards or stage checkboxes may check/uncheck themselves after running the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of gold can&apos;t be raised above max for your level or the game will zero it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold amount too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level shown on char select screen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty allowed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Stat Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dexterity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxLife:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mana:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxMana:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxStamina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold on person:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold in stash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Skill Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Skill Levels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: exp and level must match or game will crash when you kill something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has died</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the experience to the least that the level needs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Diablo II character save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark %1

An editor for Diablo II character save files (.d2s) in the game&apos;s early save format.

Quillmark is free software under the GNU General Public License, version 3 or later.

Qt %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select character save file to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a recently used file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the list of recently used files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current file as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the file again from the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring back the character as it was before an earlier save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check Character...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the character against the game&apos;s rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>The game&apos;s levels run from 1 to 99.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 needs %2 experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 needs %2 to %3 experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience %1 does not fit level %2, which needs %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level on the character-select screen, %1, differs from the level, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 lies outside the game&apos;s levels, 1 to 99.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not one the game takes: 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes and unspent stat points come to %1 above the %2&apos;s start; level %3 gives %4, and quests at most 15 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill levels and unspent skill points come to %1; level %2 gives %3, and quests at most 12 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hardcore character has died: the game lets it be viewed, not played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game takes 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemEditorModel</name>
    <message>
        <source>Durability %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemmed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemEditorWindow</name>
    <message>
        <source>Number too big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max quantity is 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max durability is 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected item is gemmed, and the gems will NOT be saved with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected item is gemmed.  Gemmed items cannot currently be moved/removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, can&apos;t do that yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an item file to put in the selected slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save item as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horadric cube slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stash slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horadric Cube:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipped Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shield Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durability:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space taken by item (0=unknown):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum durability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load item into selected slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item base type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>Failed to open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An item file holds at least 27 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Choisir la langue du programme</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language changes when Quillmark is next started.</source>
        <translation>La langue change au prochain démarrage de Quillmark.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>No file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is rewritten in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFolders</name>
    <message>
        <source>Diablo II saves (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
