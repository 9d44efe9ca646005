/*
 * Saves the story tree as six-line records in the same pre-order the reader rebuilds it from.
 * writeStory drives writeRecord through walkNodes, and saveStoryFile wraps writeStory in a
 * temporary file made by mkstemp in the same directory as the target. That file gets the target's
 * mode and is flushed, synced and closed, and it is renamed over the target only when every one of
 * those steps succeeded.
 */
#include "story_file.h"
#include "story_walk.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The layout is the key, the eight flags on one line, the id, keyFrom, keyTo and the text, in
// exactly the order readRecordBody reads them back.
static void writeRecord(const KeyedNode* node, const Speech* speech, FILE* stream)
{
    std::fputs(node->cKey.c_str(), stream);
    std::fputc('\n', stream);
    std::fprintf(stream, "%d %d %d %d %d %d %d %d\n", speech->nullify, speech->eventId,
                 speech->afterwards, speech->objective, speech->pause, speech->goTo,
                 speech->influence, speech->random);
    std::fputs(speech->id.c_str(), stream);
    std::fprintf(stream, "\n%d\n%d\n", speech->keyFrom, speech->keyTo);
    std::fputs(speech->text.c_str(), stream);
    std::fputc('\n', stream);
}

bool writeStory(const Story* story, FILE* stream)
{
    walkNodes(story->characters, [&](KeyedNode* node) {
        if (const Speech* speech = speechOf(node)) writeRecord(node, speech, stream);
        // Returning false never stops the walk, so every node with a speech is written.
        return false;
    });
    // No single write is checked; the stream's error indicator, which stays set once any write
    // fails, is tested once at the end.
    return std::ferror(stream) == 0;
}

// The mode the saved file should have: the old file's, or the usual one for a
// new file (mkstemp creates it private).
static mode_t modeFor(const std::string& path)
{
    struct stat old;
    // Only the permission bits (07777) are kept from the old file's mode.
    if (stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and at once restored; a mask of
    // 022 gives 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool saveStoryFile(const Story* story, const std::string& path)
{
    std::string temporary = path + ".saving-XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    fchmod(fd, modeFor(path));
    FILE* stream = fdopen(fd, "w");
    if (stream == nullptr) {
        close(fd);
        unlink(temporary.c_str());
        return false;
    }
    bool written = writeStory(story, stream);
    // Each call comes before the `&&`, so flush, sync and close all run even after an earlier
    // failure, and the stream is always closed.
    written = std::fflush(stream) == 0 && written;
    written = fsync(fileno(stream)) == 0 && written;
    written = std::fclose(stream) == 0 && written;
    // The temporary file sits in the target's own directory, so the rename replaces the target in
    // one step or not at all.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
