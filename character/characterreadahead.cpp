/*
 * Runs ReadCharacterFile on its own thread and hands the result over once. Start files the read in
 * a process-wide list, Started moves it out to the caller, and Take joins the thread before it
 * touches the members the thread writes, so that join is what makes reading them without a lock
 * sound.
 */
#include "characterreadahead.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<std::unique_ptr<CharacterReadAhead>> &started()
{
    static std::vector<std::unique_ptr<CharacterReadAhead>> reads;
    return reads;
}

} // namespace

CharacterReadAhead::CharacterReadAhead(QString path) : mPath(std::move(path))
{
    // The thread is the last member to be made: everything it touches is there before it.
    mThread = std::thread([this] {
        // An exception that left the thread's function would end the program, so it is kept for
        // Take.
        try {
            mRead = ReadCharacterFile(mPath, mModel, &mFacts);
        } catch (...) {
            mError = std::current_exception();
        }
    });
}

CharacterReadAhead::~CharacterReadAhead()
{
    if (mThread.joinable())
        mThread.join();
}

bool CharacterReadAhead::Take(CharacterData &model, FileReadFacts &facts)
{
    if (mThread.joinable())
        mThread.join();
    if (mError)
        std::rethrow_exception(std::exchange(mError, nullptr));
    if (!mRead)
        return false;
    // The model is moved out below, so a second Take must return false.
    mRead = false;
    model = std::move(mModel);
    facts = mFacts;
    return true;
}

void CharacterReadAhead::Start(const QString &path)
{
    auto &reads = started();
    if (path.isEmpty() || std::any_of(reads.begin(), reads.end(),
                                      [&path](const auto &read) { return read->Path() == path; }))
        return;
    reads.push_back(std::make_unique<CharacterReadAhead>(path));
}

std::unique_ptr<CharacterReadAhead> CharacterReadAhead::Started(const QString &path)
{
    auto &reads = started();
    const auto found = std::find_if(reads.begin(), reads.end(),
                                    [&path](const auto &read) { return read->Path() == path; });
    if (found == reads.end())
        return nullptr;
    // Moved out first: erase destroys the list's element.
    std::unique_ptr<CharacterReadAhead> read = std::move(*found);
    reads.erase(found);
    return read;
}
