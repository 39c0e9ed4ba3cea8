<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Backups</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>nie można zapisać kopii</translation>
    </message>
    <message>
        <source>every name for the copy is taken</source>
        <translation>wszystkie możliwe nazwy kopii są już zajęte</translation>
    </message>
</context>
<context>
    <name>CharacterCheckDialog</name>
    <message>
        <source>Character check</source>
        <translation>Sprawdzanie postaci</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Napraw</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>Napraw &amp;wszystko</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CharacterDifference</name>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>1 other byte differs.</source>
        <translation>Różni się jeszcze 1 bajt.</translation>
    </message>
    <message>
        <source>Other bytes</source>
        <translation>Inne bajty</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes differ.</source>
        <translation>
            <numerusform>Różni się jeszcze %n bajt.</numerusform>
            <numerusform>Różnią się jeszcze %n bajty.</numerusform>
            <numerusform>Różni się jeszcze %n bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <translation>Umiejętność %1</translation>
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
        <translation>Wytrzymałość</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Zidentyfikowany</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Z gniazdami</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Item base type</source>
        <translation>Typ bazowy</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Przedmioty</translation>
    </message>
    <message>
        <source>The items lie in another order in the file.</source>
        <translation>Przedmioty są zapisane w pliku w innej kolejności.</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Brak różnic.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Dodanie przedmiotu %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usunięcie przedmiotu %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Przeniesienie przedmiotu %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Zmiana: %1</translation>
    </message>
    <message>
        <source>Item order</source>
        <translation>Kolejność przedmiotów</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n zmiana</numerusform>
            <numerusform>%n zmiany</numerusform>
            <numerusform>%n zmian</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterDocument</name>
    <message>
        <source>This file ends early: saving adds the missing %1 bytes as zeros.</source>
        <translation>Ten plik kończy się przedwcześnie: przy zapisie brakujące bajty (%1) zostaną uzupełnione zerami.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
</context>
<context>
    <name>CharacterFile</name>
    <message>
        <source>The file is larger than 64 MiB, more than any character.</source>
        <translation>Plik jest większy niż 64 MiB – więcej niż jakakolwiek postać.</translation>
    </message>
    <message>
        <source>The file&apos;s name is not valid UTF-8 (it holds a byte of another encoding, such as Latin-1), and Quillmark cannot carry such a name: rename the file to open it.</source>
        <translation>Nazwa pliku nie jest poprawnym tekstem UTF-8 (zawiera bajt z innego kodowania, np. Latin-1), a Quillmark nie obsługuje takich nazw: aby otworzyć plik, należy zmienić jego nazwę.</translation>
    </message>
    <message>
        <source>Could not write to the specified path</source>
        <translation>Nie można zapisać w podanej ścieżce</translation>
    </message>
    <message>
        <source>Failed to write character header.  File may be corrupted</source>
        <translation>Nie udało się zapisać nagłówka postaci. Plik może być uszkodzony</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>Błąd zapisu do pliku</translation>
    </message>
    <message>
        <source>The file on the disk was not changed.</source>
        <translation>Plik na dysku nie został zmieniony.</translation>
    </message>
    <message>
        <source>The file on the disk may be partly written: keep the backup.</source>
        <translation>Plik na dysku mógł zostać zapisany tylko częściowo: należy zachować kopię zapasową.</translation>
    </message>
    <message>
        <source>The character was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>Postać została zapisana, ale system nie potwierdził, że dane trafiły na dysk (%1). Zanik zasilania w tej chwili mógłby spowodować utratę tego zapisu.</translation>
    </message>
</context>
<context>
    <name>CharacterHistory</name>
    <message>
        <source>Reload</source>
        <translation>Ponowne wczytanie</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Przywrócenie kopii zapasowej</translation>
    </message>
</context>
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Error saving the character</source>
        <translation>Błąd podczas zapisywania postaci</translation>
    </message>
    <message>
        <source>An unknown error has occured</source>
        <translation>Wystąpił nieznany błąd</translation>
    </message>
    <message>
        <source>Save character as...</source>
        <translation>Zapisz postać jako...</translation>
    </message>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Pliki zapisu Diablo II (*.d2s)|*.d2s|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>Number of Items: </source>
        <translation>Liczba przedmiotów: </translation>
    </message>
    <message>
        <source>Edit Items</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Number of items: </source>
        <translation>Liczba przedmiotów: </translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Drop the changes in this window and read %1 again?</source>
        <translation>Czy odrzucić zmiany w tym oknie i ponownie wczytać plik %1?</translation>
    </message>
    <message>
        <source>%1 was changed by another program, and this window has changes that are not saved. Read it again and drop them?</source>
        <translation>Plik %1 został zmieniony przez inny program, a to okno zawiera niezapisane zmiany. Czy wczytać go ponownie i odrzucić te zmiany?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Read it again?</source>
        <translation>Plik %1 został zmieniony przez inny program. Czy wczytać go ponownie?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Przywracanie kopii zapasowej</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>%1  %2 bytes</source>
        <translation>%1  %2 B</translation>
    </message>
    <message>
        <source>Acts and Waypoints</source>
        <translation>Akty i waypointy</translation>
    </message>
    <message>
        <source>Act:</source>
        <translation>Akt:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Trudność:</translation>
    </message>
    <message>
        <source>Quest Status</source>
        <translation>Stan zadań</translation>
    </message>
    <message>
        <source>Quest:</source>
        <translation>Zad.:</translation>
    </message>
    <message>
        <source>Quest %1</source>
        <translation>Zadanie %1</translation>
    </message>
    <message>
        <source>Note: many quests have consistency checks.  You may have to undo some completion flags for rewards or stage checkboxes may check/uncheck themselves after running the game</source>
        <translation>Uwaga: wiele zadań jest sprawdzanych pod kątem spójności. Może trzeba będzie odznaczyć niektóre flagi końca dla nagród, inaczej pola etapów same się zaznaczą lub odznaczą po grze</translation>
    </message>
    <message>
        <source>Amount of gold can&apos;t be raised above max for your level or the game will zero it</source>
        <translation>Ilości złota nie można zwiększyć ponad maksimum dla danego poziomu, bo gra ją wyzeruje</translation>
    </message>
    <message>
        <source>Gold amount too high</source>
        <translation>Za dużo złota</translation>
    </message>
    <message>
        <source>Note: exp and level must match or game will crash when you kill something</source>
        <translation>Uwaga: dośw. i poziom muszą pasować, inaczej gra zawiesi się po zabiciu wroga</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Set the experience to the least that the level needs</source>
        <translation>Ustawia doświadczenie na minimum wymagane dla poziomu</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Differences</source>
        <translation>Różnice</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 compared with %2</source>
        <translation>%1 w porównaniu z %2</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest poprawną liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nie jest poprawną liczbą zmiennoprzecinkową</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Diablo II character save</source>
        <translation>Zapis postaci Diablo II</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>O Qt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Czy zapisać zmiany w pliku %1?</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Pliki zapisu Diablo II (*.d2s)|*.d2s|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quillmark %1

An editor for Diablo II character save files (.d2s) in the game&apos;s early save format.

Quillmark is free software under the GNU General Public License, version 3 or later.

Qt %2</source>
        <translation>Quillmark %1

Edytor plików zapisu postaci Diablo II (.d2s) we wczesnym formacie zapisu gry.

Quillmark jest wolnym oprogramowaniem na licencji GNU General Public License w wersji 3 lub nowszej.

Qt %2</translation>
    </message>
    <message>
        <source>Select character save file to open</source>
        <translation>Wybierz plik zapisu postaci do otwarcia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Polecenia dotyczące plików</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Tworzy nowy plik</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Otwiera istniejący plik</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Otwórz o&amp;statnie</translation>
    </message>
    <message>
        <source>Open a recently used file</source>
        <translation>Otwiera ostatnio używany plik</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Wy&amp;czyść menu</translation>
    </message>
    <message>
        <source>Clear the list of recently used files</source>
        <translation>Czyści listę ostatnio używanych plików</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation>Zamyka bieżący plik</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Zapisuje bieżący plik</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz j&amp;ako...</translation>
    </message>
    <message>
        <source>Save current file as...</source>
        <translation>Zapisuje bieżący plik jako...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Read the file again from the disk</source>
        <translation>Ponownie wczytuje plik z dysku</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Przywróć kop&amp;ię zapasową...</translation>
    </message>
    <message>
        <source>Bring back the character as it was before an earlier save</source>
        <translation>Przywraca postać do stanu sprzed wcześniejszego zapisu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Kończy działanie programu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Cofa ostatnią zmianę</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>Ponawia ostatnio cofniętą zmianę</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>Wycina do schowka</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuje do schowka</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Wkleja ze schowka</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Usuwa zaznaczenie</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Check Character...</source>
        <translation>&amp;Sprawdź postać...</translation>
    </message>
    <message>
        <source>Check the character against the game&apos;s rules</source>
        <translation>Sprawdza postać pod kątem zasad gry</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Polecenia okien, takie jak Sąsiadująco i Kaskadowo</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Kaskadowo</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Układa okna tak, by na siebie zachodziły</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Sąsiadująco</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Układa okna bez nakładania się</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Uporządkuj ikony</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Porządkuje ikony okien u dołu okna głównego</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Minimalizuj wszystkie</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Minimalizuje wszystkie okna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Tematy pomocy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Open|</source>
        <translation>Otwórz|</translation>
    </message>
    <message>
        <source>Save|</source>
        <translation>Zapisz|</translation>
    </message>
    <message>
        <source>Cut|</source>
        <translation>Wytnij|</translation>
    </message>
    <message>
        <source>Copy|</source>
        <translation>Kopiuj|</translation>
    </message>
    <message>
        <source>Paste|</source>
        <translation>Wklej|</translation>
    </message>
    <message>
        <source>Exit|</source>
        <translation>Zakończ|</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>O programie Quillmark</translation>
    </message>
    <message>
        <source>Compare with &amp;File...</source>
        <translation>Porównaj z &amp;plikiem...</translation>
    </message>
    <message>
        <source>Show how another character file differs from this character</source>
        <translation>Pokazuje, czym inny plik postaci różni się od tej postaci</translation>
    </message>
    <message>
        <source>Undo|</source>
        <translation>Cofnij|</translation>
    </message>
    <message>
        <source>Redo|</source>
        <translation>Ponów|</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Wpisywanie</translation>
    </message>
    <message>
        <source>Select the character file to compare with</source>
        <translation>Wybierz plik postaci do porównania</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>The game&apos;s levels run from 1 to 99.</source>
        <translation>Poziomy w grze mają wartości od 1 do 99.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 experience.</source>
        <translation>Poziom %1: %2 pkt dośw.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 to %3 experience.</source>
        <translation>Poziom %1: od %2 do %3 pkt dośw.</translation>
    </message>
    <message>
        <source>Experience %1 does not fit level %2, which needs %3 to %4.</source>
        <translation>Doświadczenie %1 nie pasuje do poziomu %2, który wymaga od %3 do %4.</translation>
    </message>
    <message>
        <source>The level on the character-select screen, %1, differs from the level, %2.</source>
        <translation>Poziom na ekranie wyboru postaci (%1) różni się od poziomu postaci (%2).</translation>
    </message>
    <message>
        <source>Level %1 lies outside the game&apos;s levels, 1 to 99.</source>
        <translation>Poziom %1 wykracza poza zakres poziomów gry (od 1 do 99).</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not one the game takes: 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>Gra nie akceptuje imienia „%1”: dozwolone jest od 2 do 15 liter, z najwyżej jednym znakiem - lub _ wewnątrz imienia.</translation>
    </message>
    <message>
        <source>Attributes and unspent stat points come to %1 above the %2&apos;s start; level %3 gives %4, and quests at most 15 more.</source>
        <translation>Atrybuty i nierozdane punkty atrybutów przekraczają o %1 wartości początkowe klasy %2; poziom %3 daje %4, a zadania najwyżej 15 więcej.</translation>
    </message>
    <message>
        <source>Skill levels and unspent skill points come to %1; level %2 gives %3, and quests at most 12 more.</source>
        <translation>Poziomy umiejętności i nierozdane punkty umiejętności dają razem %1; poziom %2 daje %3, a zadania najwyżej 12 więcej.</translation>
    </message>
    <message>
        <source>This hardcore character has died: the game lets it be viewed, not played.</source>
        <translation>Ta postać Hardcore nie żyje: gra pozwala ją oglądać, ale nie można nią grać.</translation>
    </message>
    <message>
        <source>The game takes 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>Gra akceptuje od 2 do 15 liter, z najwyżej jednym znakiem - lub _ wewnątrz imienia.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nie znaleziono problemów.</translation>
    </message>
</context>
<context>
    <name>ItemEditorModel</name>
    <message>
        <source>Durability %1 / %2</source>
        <translation>Wytrzymałość %1 / %2</translation>
    </message>
    <message>
        <source>Quantity %1</source>
        <translation>Ilość %1</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Zidentyfikowany</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Z gniazdami</translation>
    </message>
    <message>
        <source>Gemmed</source>
        <translation>Z klejnotami</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>Miejsce na głowę</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>Miejsce na amulet</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>Miejsce na tors</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>Miejsce na broń</translation>
    </message>
    <message>
        <source>Shield slot</source>
        <translation>Miejsce na tarczę</translation>
    </message>
    <message>
        <source>Ring slot 1</source>
        <translation>Miejsce na pierścień 1</translation>
    </message>
    <message>
        <source>Ring slot 2</source>
        <translation>Miejsce na pierścień 2</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>Miejsce na pas</translation>
    </message>
    <message>
        <source>Feet slot</source>
        <translation>Miejsce na stopy</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>Miejsce na dłonie</translation>
    </message>
    <message>
        <source>Stash</source>
        <translation>Kufer</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Ekwipunek</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Horadric Cube</source>
        <translation>Horadric Cube</translation>
    </message>
    <message>
        <source>Equipped, slot %1</source>
        <translation>Na postaci, miejsce %1</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>bez miejsca</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, wiersz %2, kolumna %3</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindow</name>
    <message>
        <source>Number too big</source>
        <translation>Za duża liczba</translation>
    </message>
    <message>
        <source>Max quantity is 255</source>
        <translation>Maksymalna ilość to 255</translation>
    </message>
    <message>
        <source>Max durability is 255</source>
        <translation>Maksymalna wytrzymałość to 255</translation>
    </message>
    <message>
        <source>Selected item is gemmed, and the gems will NOT be saved with it</source>
        <translation>Wybrany przedmiot ma osadzone klejnoty, które NIE zostaną z nim zapisane</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>The selected item is gemmed.  Gemmed items cannot currently be moved/removed.</source>
        <translation>Wybrany przedmiot ma osadzone klejnoty. Przedmiotów z klejnotami nie można na razie przenosić ani usuwać.</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t do that yet</source>
        <translation>Niestety, to jeszcze niemożliwe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Błąd otwierania pliku</translation>
    </message>
    <message>
        <source>Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST</source>
        <translation>Ostrzeżenie: edycja przedmiotów łatwo psuje postać. NAJPIERW KOPIA ZAPASOWA</translation>
    </message>
    <message>
        <source>Choose an item file to put in the selected slot</source>
        <translation>Wybierz plik przedmiotu do umieszczenia w wybranym polu</translation>
    </message>
    <message>
        <source>item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>Pliki przedmiotów (*.item)|*.item|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save item as...</source>
        <translation>Zapisz przedmiot jako...</translation>
    </message>
    <message>
        <source>Item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>Pliki przedmiotów (*.item)|*.item|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>Belt slots</source>
        <translation>Pola pasa</translation>
    </message>
    <message>
        <source>Horadric cube slots</source>
        <translation>Pola Horadric Cube</translation>
    </message>
    <message>
        <source>Stash slots</source>
        <translation>Pola kufra</translation>
    </message>
    <message>
        <source>Inventory slots</source>
        <translation>Pola ekwipunku</translation>
    </message>
    <message>
        <source>Belt:</source>
        <translation>Pas:</translation>
    </message>
    <message>
        <source>Horadric Cube:</source>
        <translation>Horadric Cube:</translation>
    </message>
    <message>
        <source>Stash:</source>
        <translation>Kufer:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Ekwipunek:</translation>
    </message>
    <message>
        <source>Equipped Items</source>
        <translation>Założone przedmioty</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>Miejsce na głowę</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>Miejsce na amulet</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>Miejsce na tors</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>Miejsce na broń</translation>
    </message>
    <message>
        <source>Shield Slot</source>
        <translation>Miejsce na tarczę</translation>
    </message>
    <message>
        <source>Ring Slot</source>
        <translation>Miejsce na pierścień</translation>
    </message>
    <message>
        <source>Ring slot</source>
        <translation>Miejsce na pierścień</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>Miejsce na pas</translation>
    </message>
    <message>
        <source>Feet Slot</source>
        <translation>Miejsce na stopy</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>Miejsce na dłonie</translation>
    </message>
    <message>
        <source>Durability:</source>
        <translation>Wytrz.:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Ilość:</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>Z gniazdami</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Zidentyf.</translation>
    </message>
    <message>
        <source>Space taken by item (0=unknown):</source>
        <translation>Rozmiar przedmiotu (0 = nieznany):</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wys.:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Szer.:</translation>
    </message>
    <message>
        <source>Maximum durability</source>
        <translation>Maksymalna wytrzymałość</translation>
    </message>
    <message>
        <source>Load item into selected slot</source>
        <translation>Wczytaj przedmiot do wybranego pola</translation>
    </message>
    <message>
        <source>Save selected item</source>
        <translation>Zapisz wybrany przedmiot</translation>
    </message>
    <message>
        <source>Remove selected item</source>
        <translation>Usuń wybrany przedmiot</translation>
    </message>
    <message>
        <source>Item Description:</source>
        <translation>Opis przedmiotu:</translation>
    </message>
    <message>
        <source>Item base type:</source>
        <translation>Typ bazowy:</translation>
    </message>
    <message>
        <source>This character holds 65535 items, as many as its file can count: with one more the count would start again at 0, and the game would read no items.</source>
        <translation>Ta postać ma 65535 przedmiotów – tyle, ile może policzyć jej plik: po dodaniu jeszcze jednego licznik zacząłby od 0, a gra nie wczytałaby żadnego przedmiotu.</translation>
    </message>
    <message>
        <source>Too many items</source>
        <translation>Za dużo przedmiotów</translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>Failed to open file</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Failed to write file</source>
        <translation>Nie można zapisać pliku</translation>
    </message>
    <message>
        <source>An item file holds at least 27 bytes.</source>
        <translation>Plik przedmiotu ma co najmniej 27 bajtów.</translation>
    </message>
    <message>
        <source>The item was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>Przedmiot został zapisany, ale system nie potwierdził, że dane trafiły na dysk (%1). Zanik zasilania w tej chwili mógłby spowodować utratę tego zapisu.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Wybiera język programu</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The language changes when Quillmark is next started.</source>
        <translation>Język zmieni się przy następnym uruchomieniu programu Quillmark.</translation>
    </message>
</context>
<context>
    <name>OpenDocuments</name>
    <message>
        <source>Windows keeps the game&apos;s own copy of this file:
%1
The game reads and writes that copy, not this one.

Open that copy instead?</source>
        <translation>Windows przechowuje własną kopię tego pliku należącą do gry:
%1
Gra odczytuje i zapisuje tamtą kopię, a nie ten plik.

Czy zamiast tego otworzyć tamtą kopię?</translation>
    </message>
    <message>
        <source>This file was saved by a later version of the game (file version %1). Quillmark edits only the early format (file version 71): the values shown will be wrong, and saving will damage the file.

Open it anyway?</source>
        <translation>Ten plik został zapisany przez nowszą wersję gry (wersja pliku %1). Quillmark edytuje tylko wczesny format (wersja pliku 71): wyświetlane wartości będą błędne, a zapisanie uszkodzi plik.

Czy mimo to otworzyć plik?</translation>
    </message>
    <message>
        <source>This file does not begin like a character save. Quillmark reads it by the early layout: the values shown may be wrong, and saving may damage it.

Open it anyway?</source>
        <translation>Ten plik nie zaczyna się tak jak zapis postaci. Quillmark odczytuje go według wczesnego układu: wyświetlane wartości mogą być błędne, a zapisanie może go uszkodzić.

Czy mimo to otworzyć plik?</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Taki plik nie istnieje.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>You have no right to read it.</source>
        <translation>Brak uprawnień do odczytu tego pliku.</translation>
    </message>
    <message>
        <source>Not an early-format save</source>
        <translation>To nie jest zapis we wczesnym formacie</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Quest Started</source>
        <translation>Rozpoczęte</translation>
    </message>
    <message>
        <source>Completion Flag 1</source>
        <translation>Flaga końca 1</translation>
    </message>
    <message>
        <source>Completion Flag 2</source>
        <translation>Flaga końca 2</translation>
    </message>
    <message>
        <source>Return for reward (free imbues and hirelings:)</source>
        <translation>Powrót po nagrodę (darmowe nasycenie i najemnicy:)</translation>
    </message>
    <message>
        <source>Stage 1 (for multi-part quests)</source>
        <translation>Etap 1 (zadania wieloczęściowe)</translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation>Etap 2</translation>
    </message>
    <message>
        <source>Stage 3</source>
        <translation>Etap 3</translation>
    </message>
    <message>
        <source>Stage 4</source>
        <translation>Etap 4</translation>
    </message>
    <message>
        <source>Stage 5</source>
        <translation>Etap 5</translation>
    </message>
    <message>
        <source>Stage 6</source>
        <translation>Etap 6</translation>
    </message>
    <message>
        <source>Quest Completed (multiplayer)</source>
        <translation>Zadanie ukończone (gra wieloosobowa)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktywny</translation>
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
        <translation>Nie żyje</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>No file name</source>
        <translation>Brak nazwy pliku</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s mode</source>
        <translation>Nie można nadać nowemu plikowi uprawnień starego pliku</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Błąd %1</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>To jest katalog</translation>
    </message>
</context>
<context>
    <name>SaveFolders</name>
    <message>
        <source>Diablo II saves (%1)</source>
        <translation>Zapisy Diablo II (%1)</translation>
    </message>
</context>
<context>
    <name>SavePolicy</name>
    <message>
        <source>%1 was changed by another program after Quillmark read it. The game saves a character when a game is left.

Replace it with the character in this window?</source>
        <translation>Plik %1 został zmieniony przez inny program po wczytaniu go przez Quillmark. Gra zapisuje postać przy wychodzeniu z gry.

Czy zastąpić go postacią z tego okna?</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2

Save anyway?</source>
        <translation>Quillmark nie mógł utworzyć kopii zapasowej pliku %1: %2

Czy mimo to zapisać?</translation>
    </message>
    <message>
        <source>Windows does not let programs write here without administrator rights. Save the character where the game keeps its own copy (its VirtualStore folder), or run Quillmark as administrator.</source>
        <translation>Windows nie pozwala programom zapisywać w tym miejscu bez uprawnień administratora. Należy zapisać postać tam, gdzie gra przechowuje własną kopię (w jej folderze VirtualStore), lub uruchomić Quillmark jako administrator.</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2</source>
        <translation>Quillmark nie mógł utworzyć kopii zapasowej pliku %1: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program while Quillmark saved it: its version is kept as a backup.</source>
        <translation>Plik %1 został zmieniony przez inny program podczas zapisywania przez Quillmark: wersja z tamtego programu jest zachowana jako kopia zapasowa.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Level %1 holds at most %2 gold; %3 is stored.</source>
        <translation>Na poziomie %1 limit złota wynosi %2; zapisana wartość: %3.</translation>
    </message>
    <message>
        <source>Character Name:</source>
        <translation>Imię postaci:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poz.:</translation>
    </message>
    <message>
        <source>Level shown on char select screen:</source>
        <translation>Poziom na ekranie wyboru postaci:</translation>
    </message>
    <message>
        <source>Difficulty allowed:</source>
        <translation>Maks. trudność:</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Dośw.:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasa:</translation>
    </message>
    <message>
        <source>Available Stat Points</source>
        <translation>Wolne pkt atrybutów</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Siła:</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Energia:</translation>
    </message>
    <message>
        <source>Dexterity:</source>
        <translation>Zręczn.:</translation>
    </message>
    <message>
        <source>Vitality:</source>
        <translation>Żywotn.:</translation>
    </message>
    <message>
        <source>Life:</source>
        <translation>Życie:</translation>
    </message>
    <message>
        <source>MaxLife:</source>
        <translation>Życie max</translation>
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
        <translation>Kondycja:</translation>
    </message>
    <message>
        <source>MaxStamina</source>
        <translation>Maks. kondycja</translation>
    </message>
    <message>
        <source>Gold on person:</source>
        <translation>Złoto przy sobie:</translation>
    </message>
    <message>
        <source>Gold in stash:</source>
        <translation>Złoto w kufrze:</translation>
    </message>
    <message>
        <source>Available Skill Points:</source>
        <translation>Wolne pkt umiej.:</translation>
    </message>
    <message>
        <source>Current Skill Levels:</source>
        <translation>Poziomy umiej.:</translation>
    </message>
    <message>
        <source>Skill level</source>
        <translation>Poziom umiejętności</translation>
    </message>
</context>
</TS>
