#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>

// A text of the program kept as a constant, with its translation context. Read as a QString
// it is the text in the language the program speaks: the English source until a translation
// is installed, which happens after constants are made. Declare one with the context twice,
// so that lupdate finds it:
//     inline constexpr TranslatedText Untouched{
//         "CharacterFile", QT_TRANSLATE_NOOP("CharacterFile", "The file was not changed.")};
struct TranslatedText {
    const char *context;
    const char *source;

    [[nodiscard]] QString Text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return Text(); }
    // As QString::arg on the text.
    template <typename... Args> [[nodiscard]] QString arg(Args &&...args) const
    {
        return Text().arg(std::forward<Args>(args)...);
    }
};
