#pragma once

#include <QString>

namespace rt {

// Answers of a message box.
enum BoxAnswer : int {
    AnswerOK = 1,
    AnswerCancel = 2,
    AnswerAbort = 3,
    AnswerRetry = 4,
    AnswerIgnore = 5,
    AnswerYes = 6,
    AnswerNo = 7
};

// Parts of a message box's style, added together: buttons plus icon.
enum BoxStyle : int {
    ButtonsOK = 0,
    ButtonsOKCancel = 1,
    ButtonsAbortRetryIgnore = 2,
    ButtonsYesNoCancel = 3,
    ButtonsYesNo = 4,
    ButtonsRetryCancel = 5,
    IconStop = 16,
    IconQuestion = 32,
    IconExclamation = 48,
    IconInformation = 64
};

// A modal message box. Style is buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel,
// 4 Yes/No, 5 Retry/Cancel) plus icon (16 stop, 32 question, 48 warning, 64 information) plus
// the default button (0, 256, 512). The title defaults to the project title. Esc and the close
// box answer Cancel where there is a Cancel button (OK where OK is the only one) and are refused
// elsewhere. Button texts are Portuguese under Portuguese regional settings, English otherwise.
int MsgBox(const QString& prompt, int style = 0, const QString& title = QString());

// A modal input box: the typed text, or "" on Cancel. A masked box shows "*" for each character.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString(),
                 bool masked = false);

} // namespace rt
