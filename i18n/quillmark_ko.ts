<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Backups</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 폴더를 만들 수 없음</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>사본을 쓸 수 없음</translation>
    </message>
    <message>
        <source>every name for the copy is taken</source>
        <translation>사본에 쓸 수 있는 이름이 모두 사용 중임</translation>
    </message>
</context>
<context>
    <name>CharacterCheckDialog</name>
    <message>
        <source>Character check</source>
        <translation>캐릭터 검사</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>검사 결과</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>수정(&amp;F)</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>모두 수정(&amp;A)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CharacterDifference</name>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>1 other byte differs.</source>
        <translation>그 밖에 1바이트가 다릅니다.</translation>
    </message>
    <message>
        <source>Other bytes</source>
        <translation>기타 바이트</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes differ.</source>
        <translation>
            <numerusform>그 밖에 %n바이트가 다릅니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <translation>스킬 %1</translation>
    </message>
    <message>
        <source>%1, Act %2</source>
        <translation>%1, 액트 %2</translation>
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
        <translation>내구도</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>홈 있음</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Item base type</source>
        <translation>기본 유형</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>아이템</translation>
    </message>
    <message>
        <source>The items lie in another order in the file.</source>
        <translation>파일에 아이템이 다른 순서로 들어 있습니다.</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>차이점이 없습니다.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 추가</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 이동</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 변경</translation>
    </message>
    <message>
        <source>Item order</source>
        <translation>아이템 순서</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>변경 %n건</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterDocument</name>
    <message>
        <source>This file ends early: saving adds the missing %1 bytes as zeros.</source>
        <translation>이 파일은 예상보다 일찍 끝납니다. 저장하면 부족한 %1바이트가 0으로 채워집니다.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CharacterFile</name>
    <message>
        <source>The file is larger than 64 MiB, more than any character.</source>
        <translation>파일이 64MiB보다 큽니다. 어떤 캐릭터 파일보다도 큰 크기입니다.</translation>
    </message>
    <message>
        <source>The file&apos;s name is not valid UTF-8 (it holds a byte of another encoding, such as Latin-1), and Quillmark cannot carry such a name: rename the file to open it.</source>
        <translation>파일 이름이 올바른 UTF-8이 아닙니다(Latin-1 등 다른 인코딩의 바이트가 들어 있습니다). Quillmark는 이런 이름을 처리할 수 없으므로, 파일을 열려면 파일 이름을 바꾸세요.</translation>
    </message>
    <message>
        <source>Could not write to the specified path</source>
        <translation>지정한 경로에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to write character header.  File may be corrupted</source>
        <translation>캐릭터 헤더를 쓰지 못했습니다. 파일이 손상되었을 수 있습니다</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>파일에 쓰는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>The file on the disk was not changed.</source>
        <translation>디스크의 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The file on the disk may be partly written: keep the backup.</source>
        <translation>디스크의 파일이 일부만 기록되었을 수 있습니다. 백업을 보관하세요.</translation>
    </message>
    <message>
        <source>The character was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>캐릭터를 저장했지만, 디스크에 기록되었는지 시스템이 확인하지 못했습니다(%1). 지금 전원이 끊기면 이번 저장 내용을 잃을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CharacterHistory</name>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>백업 복원</translation>
    </message>
</context>
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Error saving the character</source>
        <translation>캐릭터 저장 오류</translation>
    </message>
    <message>
        <source>An unknown error has occured</source>
        <translation>알 수 없는 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Save character as...</source>
        <translation>다른 이름으로 캐릭터 저장...</translation>
    </message>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Diablo II 저장 파일 (*.d2s)|*.d2s|모든 파일 (*.*)|*.*</translation>
    </message>
    <message>
        <source>Number of Items: </source>
        <translation>아이템 개수: </translation>
    </message>
    <message>
        <source>Edit Items</source>
        <translation>아이템 편집</translation>
    </message>
    <message>
        <source>Number of items: </source>
        <translation>아이템 개수: </translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Drop the changes in this window and read %1 again?</source>
        <translation>이 창의 변경 내용을 버리고 %1 파일을 다시 읽으시겠습니까?</translation>
    </message>
    <message>
        <source>%1 was changed by another program, and this window has changes that are not saved. Read it again and drop them?</source>
        <translation>다른 프로그램이 %1 파일을 변경했으며, 이 창에는 저장하지 않은 변경 내용이 있습니다. 파일을 다시 읽고 변경 내용을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Read it again?</source>
        <translation>다른 프로그램이 %1 파일을 변경했습니다. 다시 읽으시겠습니까?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>백업 복원</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>%1  %2 bytes</source>
        <translation>%1  %2바이트</translation>
    </message>
    <message>
        <source>Acts and Waypoints</source>
        <translation>액트 및 웨이포인트</translation>
    </message>
    <message>
        <source>Act:</source>
        <translation>액트</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>난이도:</translation>
    </message>
    <message>
        <source>Quest Status</source>
        <translation>퀘스트 상태</translation>
    </message>
    <message>
        <source>Quest:</source>
        <translation>퀘스트</translation>
    </message>
    <message>
        <source>Quest %1</source>
        <translation>퀘스트 %1</translation>
    </message>
    <message>
        <source>Note: many quests have consistency checks.  You may have to undo some completion flags for rewards or stage checkboxes may check/uncheck themselves after running the game</source>
        <translation>참고: 많은 퀘스트에 일관성 검사가 있습니다. 보상을 받으려면 일부 완료 플래그를 해제해야 할 수 있으며, 그러지 않으면 게임 실행 후 단계 확인란이 저절로 선택되거나 해제될 수 있습니다</translation>
    </message>
    <message>
        <source>Amount of gold can&apos;t be raised above max for your level or the game will zero it</source>
        <translation>골드는 현재 레벨의 최대치보다 많이 올릴 수 없습니다. 그렇게 하면 게임이 골드를 0으로 만듭니다</translation>
    </message>
    <message>
        <source>Gold amount too high</source>
        <translation>골드가 너무 많음</translation>
    </message>
    <message>
        <source>Note: exp and level must match or game will crash when you kill something</source>
        <translation>참고: 경험치와 레벨이 맞지 않으면 무언가를 처치할 때 게임이 멈춥니다</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>맞추기</translation>
    </message>
    <message>
        <source>Set the experience to the least that the level needs</source>
        <translation>경험치를 해당 레벨에 필요한 최솟값으로 설정합니다</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Differences</source>
        <translation>차이점</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 compared with %2</source>
        <translation>%1 파일을 %2 파일과 비교</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos;: 올바른 정수 값이 아닙니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos;: 올바른 부동 소수점 값이 아닙니다</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>잘못된 부동 소수점 연산</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Diablo II character save</source>
        <translation>Diablo II 캐릭터 저장</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>버리기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Qt 정보</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 파일의 변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*</source>
        <translation>Diablo II 저장 파일 (*.d2s)|*.d2s|모든 파일 (*.*)|*.*</translation>
    </message>
    <message>
        <source>Quillmark %1

An editor for Diablo II character save files (.d2s) in the game&apos;s early save format.

Quillmark is free software under the GNU General Public License, version 3 or later.

Qt %2</source>
        <translation>Quillmark %1

게임의 초기 저장 형식으로 된 Diablo II 캐릭터 저장 파일(.d2s)용 편집기입니다.

Quillmark는 GNU General Public License 버전 3 이상에 따라 배포되는 자유 소프트웨어입니다.

Qt %2</translation>
    </message>
    <message>
        <source>Select character save file to open</source>
        <translation>열 캐릭터 저장 파일 선택</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>파일 관련 명령</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>새 파일을 만듭니다</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>기존 파일을 엽니다</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>최근 파일 열기(&amp;R)</translation>
    </message>
    <message>
        <source>Open a recently used file</source>
        <translation>최근에 사용한 파일을 엽니다</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>메뉴 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>Clear the list of recently used files</source>
        <translation>최근에 사용한 파일 목록을 지웁니다</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Close current file</source>
        <translation>현재 파일을 닫습니다</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>현재 파일을 저장합니다</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Save current file as...</source>
        <translation>현재 파일을 다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>다시 불러오기(&amp;L)</translation>
    </message>
    <message>
        <source>Read the file again from the disk</source>
        <translation>디스크에서 파일을 다시 읽습니다</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>백업 복원(&amp;B)...</translation>
    </message>
    <message>
        <source>Bring back the character as it was before an earlier save</source>
        <translation>이전에 저장하기 전의 상태로 캐릭터를 되돌립니다</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>프로그램을 끝냅니다</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>마지막 변경을 취소합니다</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>마지막으로 취소한 변경을 다시 실행합니다</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>클립보드로 잘라냅니다</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드로 복사합니다</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>클립보드에서 붙여넣습니다</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>선택 항목을 삭제합니다</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Check Character...</source>
        <translation>캐릭터 검사(&amp;C)...</translation>
    </message>
    <message>
        <source>Check the character against the game&apos;s rules</source>
        <translation>캐릭터가 게임 규칙에 맞는지 검사합니다</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>바둑판식 배열, 계단식 배열 등 창 관련 명령</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>계단식 배열(&amp;C)</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>창을 겹쳐서 배열합니다</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>바둑판식 배열(&amp;T)</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>창을 겹치지 않게 배열합니다</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>아이콘 정렬(&amp;A)</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>주 창 아래쪽에 창 아이콘을 정렬합니다</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>모두 최소화(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>모든 창을 최소화합니다</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>도움말 항목</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt 정보(&amp;Q)</translation>
    </message>
    <message>
        <source>Open|</source>
        <translation>열기|</translation>
    </message>
    <message>
        <source>Save|</source>
        <translation>저장|</translation>
    </message>
    <message>
        <source>Cut|</source>
        <translation>잘라내기|</translation>
    </message>
    <message>
        <source>Copy|</source>
        <translation>복사|</translation>
    </message>
    <message>
        <source>Paste|</source>
        <translation>붙여넣기|</translation>
    </message>
    <message>
        <source>Exit|</source>
        <translation>끝내기|</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Quillmark 정보</translation>
    </message>
    <message>
        <source>Compare with &amp;File...</source>
        <translation>파일과 비교(&amp;F)...</translation>
    </message>
    <message>
        <source>Show how another character file differs from this character</source>
        <translation>다른 캐릭터 파일이 이 캐릭터와 어떻게 다른지 보여 줍니다</translation>
    </message>
    <message>
        <source>Undo|</source>
        <translation>실행 취소|</translation>
    </message>
    <message>
        <source>Redo|</source>
        <translation>다시 실행|</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 실행 취소</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 다시 실행</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Select the character file to compare with</source>
        <translation>비교할 캐릭터 파일 선택</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>The game&apos;s levels run from 1 to 99.</source>
        <translation>게임의 레벨 범위는 1~99입니다.</translation>
    </message>
    <message>
        <source>Level %1 needs %2 experience.</source>
        <translation>레벨 %1 필요 경험치: %2</translation>
    </message>
    <message>
        <source>Level %1 needs %2 to %3 experience.</source>
        <translation>레벨 %1 필요 경험치: %2~%3</translation>
    </message>
    <message>
        <source>Experience %1 does not fit level %2, which needs %3 to %4.</source>
        <translation>경험치 %1: 레벨 %2의 범위(%3~%4)에 맞지 않습니다.</translation>
    </message>
    <message>
        <source>The level on the character-select screen, %1, differs from the level, %2.</source>
        <translation>캐릭터 선택 화면의 레벨(%1)이 실제 레벨(%2)과 다릅니다.</translation>
    </message>
    <message>
        <source>Level %1 lies outside the game&apos;s levels, 1 to 99.</source>
        <translation>레벨 %1: 게임의 레벨 범위(1~99)를 벗어납니다.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not one the game takes: 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>이름 &quot;%1&quot;: 게임에서 사용할 수 없는 이름입니다. 이름은 2~15자의 글자로 하고, 이름 안에 - 또는 _를 하나까지만 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Attributes and unspent stat points come to %1 above the %2&apos;s start; level %3 gives %4, and quests at most 15 more.</source>
        <translation>능력치와 분배하지 않은 능력치 포인트의 합이 %2의 시작값보다 %1 많습니다. 레벨 %3에서 %4, 퀘스트에서 최대 15를 더 얻을 수 있습니다.</translation>
    </message>
    <message>
        <source>Skill levels and unspent skill points come to %1; level %2 gives %3, and quests at most 12 more.</source>
        <translation>스킬 레벨과 분배하지 않은 스킬 포인트의 합이 %1입니다. 레벨 %2에서 %3, 퀘스트에서 최대 12를 더 얻을 수 있습니다.</translation>
    </message>
    <message>
        <source>This hardcore character has died: the game lets it be viewed, not played.</source>
        <translation>이 Hardcore 캐릭터는 사망했습니다. 게임에서 볼 수는 있지만 플레이할 수는 없습니다.</translation>
    </message>
    <message>
        <source>The game takes 2 to 15 letters, with at most one - or _ inside the name.</source>
        <translation>게임에서는 2~15자의 글자를 쓸 수 있으며, 이름 안에 - 또는 _를 하나까지만 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>문제가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ItemEditorModel</name>
    <message>
        <source>Durability %1 / %2</source>
        <translation>내구도 %1 / %2</translation>
    </message>
    <message>
        <source>Quantity %1</source>
        <translation>수량 %1</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>홈 있음</translation>
    </message>
    <message>
        <source>Gemmed</source>
        <translation>보석 박힘</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>머리 슬롯</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>목걸이 슬롯</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>몸통 슬롯</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>무기 슬롯</translation>
    </message>
    <message>
        <source>Shield slot</source>
        <translation>방패 슬롯</translation>
    </message>
    <message>
        <source>Ring slot 1</source>
        <translation>반지 슬롯 1</translation>
    </message>
    <message>
        <source>Ring slot 2</source>
        <translation>반지 슬롯 2</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>허리띠 슬롯</translation>
    </message>
    <message>
        <source>Feet slot</source>
        <translation>발 슬롯</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>손 슬롯</translation>
    </message>
    <message>
        <source>Stash</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>소지품</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>허리띠</translation>
    </message>
    <message>
        <source>Horadric Cube</source>
        <translation>Horadric Cube</translation>
    </message>
    <message>
        <source>Equipped, slot %1</source>
        <translation>장착 슬롯 %1</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>위치 없음</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, %2행 %3열</translation>
    </message>
</context>
<context>
    <name>ItemEditorWindow</name>
    <message>
        <source>Number too big</source>
        <translation>숫자가 너무 큼</translation>
    </message>
    <message>
        <source>Max quantity is 255</source>
        <translation>최대 수량은 255입니다</translation>
    </message>
    <message>
        <source>Max durability is 255</source>
        <translation>최대 내구도는 255입니다</translation>
    </message>
    <message>
        <source>Selected item is gemmed, and the gems will NOT be saved with it</source>
        <translation>선택한 아이템에 보석이 박혀 있으며, 보석은 아이템과 함께 저장되지 않습니다</translation>
    </message>
    <message>
        <source>Notice:</source>
        <translation>알림:</translation>
    </message>
    <message>
        <source>The selected item is gemmed.  Gemmed items cannot currently be moved/removed.</source>
        <translation>선택한 아이템에 보석이 박혀 있습니다. 보석이 박힌 아이템은 현재 옮기거나 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t do that yet</source>
        <translation>아직 지원되지 않음</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>파일을 여는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST</source>
        <translation>경고: 아이템을 편집하면 캐릭터가 망가질 가능성이 높습니다. 먼저 백업하세요</translation>
    </message>
    <message>
        <source>Choose an item file to put in the selected slot</source>
        <translation>선택한 슬롯에 넣을 아이템 파일 선택</translation>
    </message>
    <message>
        <source>item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>아이템 파일 (*.item)|*.item|모든 파일 (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save item as...</source>
        <translation>다른 이름으로 아이템 저장...</translation>
    </message>
    <message>
        <source>Item files (*.item)|*.item|All files (*.*)|*.*</source>
        <translation>아이템 파일 (*.item)|*.item|모든 파일 (*.*)|*.*</translation>
    </message>
    <message>
        <source>Belt slots</source>
        <translation>허리띠 칸</translation>
    </message>
    <message>
        <source>Horadric cube slots</source>
        <translation>Horadric Cube 칸</translation>
    </message>
    <message>
        <source>Stash slots</source>
        <translation>보관함 칸</translation>
    </message>
    <message>
        <source>Inventory slots</source>
        <translation>소지품 칸</translation>
    </message>
    <message>
        <source>Belt:</source>
        <translation>허리띠:</translation>
    </message>
    <message>
        <source>Horadric Cube:</source>
        <translation>Horadric Cube:</translation>
    </message>
    <message>
        <source>Stash:</source>
        <translation>보관함:</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>소지품:</translation>
    </message>
    <message>
        <source>Equipped Items</source>
        <translation>장착한 아이템</translation>
    </message>
    <message>
        <source>Head slot</source>
        <translation>머리 슬롯</translation>
    </message>
    <message>
        <source>Amulet slot</source>
        <translation>목걸이 슬롯</translation>
    </message>
    <message>
        <source>Chest slot</source>
        <translation>몸통 슬롯</translation>
    </message>
    <message>
        <source>Weapon slot</source>
        <translation>무기 슬롯</translation>
    </message>
    <message>
        <source>Shield Slot</source>
        <translation>방패 슬롯</translation>
    </message>
    <message>
        <source>Ring Slot</source>
        <translation>반지 슬롯</translation>
    </message>
    <message>
        <source>Ring slot</source>
        <translation>반지 슬롯</translation>
    </message>
    <message>
        <source>Belt slot</source>
        <translation>허리띠 슬롯</translation>
    </message>
    <message>
        <source>Feet Slot</source>
        <translation>발 슬롯</translation>
    </message>
    <message>
        <source>Hand slot</source>
        <translation>손 슬롯</translation>
    </message>
    <message>
        <source>Durability:</source>
        <translation>내구도:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>수량:</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>홈 있음</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>Space taken by item (0=unknown):</source>
        <translation>아이템이 차지하는 칸 (0=알 수 없음):</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>세로:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>가로:</translation>
    </message>
    <message>
        <source>Maximum durability</source>
        <translation>최대 내구도</translation>
    </message>
    <message>
        <source>Load item into selected slot</source>
        <translation>선택한 슬롯에 아이템 불러오기</translation>
    </message>
    <message>
        <source>Save selected item</source>
        <translation>선택한 아이템 저장</translation>
    </message>
    <message>
        <source>Remove selected item</source>
        <translation>선택한 아이템 제거</translation>
    </message>
    <message>
        <source>Item Description:</source>
        <translation>아이템 설명:</translation>
    </message>
    <message>
        <source>Item base type:</source>
        <translation>기본 유형:</translation>
    </message>
    <message>
        <source>This character holds 65535 items, as many as its file can count: with one more the count would start again at 0, and the game would read no items.</source>
        <translation>이 캐릭터는 아이템을 65535개 가지고 있으며, 이는 파일이 셀 수 있는 최대 개수입니다. 하나를 더 넣으면 개수가 다시 0부터 시작되어 게임이 아이템을 하나도 읽지 못합니다.</translation>
    </message>
    <message>
        <source>Too many items</source>
        <translation>아이템이 너무 많음</translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>Failed to open file</source>
        <translation>파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to write file</source>
        <translation>파일을 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>An item file holds at least 27 bytes.</source>
        <translation>아이템 파일은 최소 27바이트입니다.</translation>
    </message>
    <message>
        <source>The item was saved, but the system could not confirm that it reached the disk (%1). A power cut now could lose this save.</source>
        <translation>아이템을 저장했지만, 디스크에 기록되었는지 시스템이 확인하지 못했습니다(%1). 지금 전원이 끊기면 이번 저장 내용을 잃을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>프로그램 언어를 선택합니다</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>The language changes when Quillmark is next started.</source>
        <translation>언어는 Quillmark를 다음에 시작할 때 바뀝니다.</translation>
    </message>
</context>
<context>
    <name>OpenDocuments</name>
    <message>
        <source>Windows keeps the game&apos;s own copy of this file:
%1
The game reads and writes that copy, not this one.

Open that copy instead?</source>
        <translation>Windows가 이 파일의 게임 전용 사본을 따로 보관하고 있습니다:
%1
게임은 이 파일이 아니라 그 사본을 읽고 씁니다.

대신 그 사본을 여시겠습니까?</translation>
    </message>
    <message>
        <source>This file was saved by a later version of the game (file version %1). Quillmark edits only the early format (file version 71): the values shown will be wrong, and saving will damage the file.

Open it anyway?</source>
        <translation>이 파일은 이후 버전의 게임에서 저장되었습니다(파일 버전 %1). Quillmark는 초기 형식(파일 버전 71)만 편집합니다. 표시되는 값은 잘못된 값이며, 저장하면 파일이 손상됩니다.

그래도 여시겠습니까?</translation>
    </message>
    <message>
        <source>This file does not begin like a character save. Quillmark reads it by the early layout: the values shown may be wrong, and saving may damage it.

Open it anyway?</source>
        <translation>이 파일은 캐릭터 저장 파일의 시작 형태와 다릅니다. Quillmark는 이 파일을 초기 구조에 따라 읽습니다. 표시되는 값이 잘못될 수 있으며, 저장하면 파일이 손상될 수 있습니다.

그래도 여시겠습니까?</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>해당 파일이 없습니다.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>파일이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>You have no right to read it.</source>
        <translation>파일을 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Not an early-format save</source>
        <translation>초기 형식의 저장 파일이 아님</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Quest Started</source>
        <translation>퀘스트 시작</translation>
    </message>
    <message>
        <source>Completion Flag 1</source>
        <translation>완료 플래그 1</translation>
    </message>
    <message>
        <source>Completion Flag 2</source>
        <translation>완료 플래그 2</translation>
    </message>
    <message>
        <source>Return for reward (free imbues and hirelings:)</source>
        <translation>보상 받으러 돌아가기 (무료 부여 및 용병:)</translation>
    </message>
    <message>
        <source>Stage 1 (for multi-part quests)</source>
        <translation>1단계 (여러 단계로 된 퀘스트)</translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>Stage 3</source>
        <translation>3단계</translation>
    </message>
    <message>
        <source>Stage 4</source>
        <translation>4단계</translation>
    </message>
    <message>
        <source>Stage 5</source>
        <translation>5단계</translation>
    </message>
    <message>
        <source>Stage 6</source>
        <translation>6단계</translation>
    </message>
    <message>
        <source>Quest Completed (multiplayer)</source>
        <translation>퀘스트 완료 (멀티플레이)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>활성화</translation>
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
        <translation>사망함</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>No file name</source>
        <translation>파일 이름 없음</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>The new file could not be given the old one&apos;s mode</source>
        <translation>새 파일에 이전 파일의 권한을 줄 수 없음</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>디렉터리임</translation>
    </message>
</context>
<context>
    <name>SaveFolders</name>
    <message>
        <source>Diablo II saves (%1)</source>
        <translation>Diablo II 저장 파일 (%1)</translation>
    </message>
</context>
<context>
    <name>SavePolicy</name>
    <message>
        <source>%1 was changed by another program after Quillmark read it. The game saves a character when a game is left.

Replace it with the character in this window?</source>
        <translation>Quillmark가 읽은 후 다른 프로그램이 %1 파일을 변경했습니다. 게임은 게임에서 나갈 때 캐릭터를 저장합니다.

이 창의 캐릭터로 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2

Save anyway?</source>
        <translation>Quillmark가 %1 파일의 백업을 만들지 못했습니다: %2

그래도 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Windows does not let programs write here without administrator rights. Save the character where the game keeps its own copy (its VirtualStore folder), or run Quillmark as administrator.</source>
        <translation>Windows에서는 관리자 권한이 없는 프로그램이 이 위치에 쓸 수 없습니다. 게임이 자체 사본을 보관하는 위치(VirtualStore 폴더)에 캐릭터를 저장하거나, Quillmark를 관리자 권한으로 실행하세요.</translation>
    </message>
    <message>
        <source>Quillmark could not keep a backup of %1: %2</source>
        <translation>Quillmark가 %1 파일의 백업을 만들지 못했습니다: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program while Quillmark saved it: its version is kept as a backup.</source>
        <translation>Quillmark가 %1 파일을 저장하는 동안 다른 프로그램이 파일을 변경했습니다. 그 프로그램의 버전은 백업으로 보관됩니다.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Level %1 holds at most %2 gold; %3 is stored.</source>
        <translation>레벨 %1에서는 골드를 최대 %2까지 가질 수 있습니다. 저장된 값은 %3입니다.</translation>
    </message>
    <message>
        <source>Character Name:</source>
        <translation>캐릭터 이름:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>레벨:</translation>
    </message>
    <message>
        <source>Level shown on char select screen:</source>
        <translation>캐릭터 선택 화면의 레벨:</translation>
    </message>
    <message>
        <source>Difficulty allowed:</source>
        <translation>허용 난이도:</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>경험치:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>직업:</translation>
    </message>
    <message>
        <source>Available Stat Points</source>
        <translation>남은 능력치 포인트</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>힘:</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>에너지:</translation>
    </message>
    <message>
        <source>Dexterity:</source>
        <translation>민첩성:</translation>
    </message>
    <message>
        <source>Vitality:</source>
        <translation>활력:</translation>
    </message>
    <message>
        <source>Life:</source>
        <translation>생명력:</translation>
    </message>
    <message>
        <source>MaxLife:</source>
        <translation>최대 생명:</translation>
    </message>
    <message>
        <source>Mana:</source>
        <translation>마나:</translation>
    </message>
    <message>
        <source>MaxMana:</source>
        <translation>최대 마나:</translation>
    </message>
    <message>
        <source>Stamina:</source>
        <translation>지구력:</translation>
    </message>
    <message>
        <source>MaxStamina</source>
        <translation>최대 지구력</translation>
    </message>
    <message>
        <source>Gold on person:</source>
        <translation>소지 골드:</translation>
    </message>
    <message>
        <source>Gold in stash:</source>
        <translation>보관함 골드:</translation>
    </message>
    <message>
        <source>Available Skill Points:</source>
        <translation>남은 스킬 포인트:</translation>
    </message>
    <message>
        <source>Current Skill Levels:</source>
        <translation>현재 스킬 레벨:</translation>
    </message>
    <message>
        <source>Skill level</source>
        <translation>스킬 레벨</translation>
    </message>
</context>
</TS>
