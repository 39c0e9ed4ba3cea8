#pragma once

#include "characterfile.h"

#include <QString>

#include <exception>
#include <memory>
#include <thread>

// A character file read on a thread of its own while the program does other work, so that
// its bytes come off the disk meanwhile: the files of the command line are read while the
// frame shows itself. The read is the one ReadCharacterFile makes, with its facts; nothing but
// the read runs on that thread, and Take waits for it.
class CharacterReadAhead {
public:
    explicit CharacterReadAhead(QString path);
    // Waits for the read.
    ~CharacterReadAhead();
    CharacterReadAhead(const CharacterReadAhead &) = delete;
    CharacterReadAhead &operator=(const CharacterReadAhead &) = delete;

    [[nodiscard]] const QString &Path() const { return mPath; }
    // Waits for the read and hands over what it read, once: what ReadCharacterFile returned,
    // with the model and the facts. What the read threw is thrown here.
    [[nodiscard]] bool Take(CharacterData &model, FileReadFacts &facts);

    // The program's reads ahead, by the path they were started with (once each). Only the
    // program's main thread starts and takes them; one not taken is waited for and dropped at
    // the end.
    static void Start(const QString &path);
    [[nodiscard]] static std::unique_ptr<CharacterReadAhead> Started(const QString &path);

private:
    const QString mPath;
    CharacterData mModel;
    FileReadFacts mFacts;
    bool mRead = false;
    std::exception_ptr mError;
    std::thread mThread;
};
