/* Prints the controls of the visible top-level windows whose title begins with the text
 * given, one a line: the class, the text, and for a check box whether it is ticked, as
 *
 *     Button|&Run Quillmark|unchecked
 *
 * The Windows installer's test reads the installer's pages with it under Wine.
 *
 *     windowtexts.exe TITLE
 */
#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <wchar.h>

static void print(HWND window)
{
    wchar_t name[64] = L"", text[512] = L"";
    GetClassNameW(window, name, 64);
    SendMessageW(window, WM_GETTEXT, 512, (LPARAM)text);
    for (wchar_t *c = text; *c; ++c)
        if (*c == L'\r' || *c == L'\n')
            *c = L' ';
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    const LONG kind = style & BS_TYPEMASK;
    const char *state = "";
    if (wcscmp(name, L"Button") == 0 &&
        (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE ||
         kind == BS_AUTO3STATE))
        state = SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED ? "|checked" : "|unchecked";
    printf("%ls|%ls%s\n", name, text, state);
}

static BOOL CALLBACK child(HWND window, LPARAM unused)
{
    (void)unused;
    if (IsWindowVisible(window))
        print(window);
    return TRUE;
}

static BOOL CALLBACK top(HWND window, LPARAM title)
{
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    const wchar_t *wanted = (const wchar_t *)title;
    if (IsWindowVisible(window) && wcsncmp(text, wanted, wcslen(wanted)) == 0)
        EnumChildWindows(window, child, 0);
    return TRUE;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        fputs("usage: windowtexts.exe TITLE\n", stderr);
        return 2;
    }
    EnumWindows(top, (LPARAM)argv[1]);
    return 0;
}
