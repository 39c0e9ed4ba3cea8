<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>La lingua cambia al prossimo avvio di Quillmark.</translation>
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
