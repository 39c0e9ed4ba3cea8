#pragma once

class QLineEdit;

// Limits what the user may type or paste into the field to maxLength characters. Text that
// the program puts into the field is never cut: a field limited to 3 shows "65535" when the
// program sets it. The user may then delete from such a text, but not make it longer. A
// paste that does not fit is cut to the room that is left.
void LimitTypedLength(QLineEdit *edit, int maxLength);
