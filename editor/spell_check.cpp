/*
 * Exports the story's texts for spell checking, one per line. Each node's key and speech text are
 * written in walk order, skipping "NONE", into a file named from the working name.
 */
#include "spell_check.h"

#include "file_utilities.h"
#include "story_walk.h"

std::string spellCheckName(const std::string& workingName)
{
    // For example, "story.dat" gives "storySP.txt", while "ab" is kept whole as "abSP.txt".
    const std::string base =
        workingName.size() < 4 ? workingName : workingName.substr(0, workingName.size() - 4);
    return base + "SP.txt";
}

static void writeText(const std::string& text, FILE* stream)
{
    if (text == "NONE") return;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

bool writeSpellCheck(const Story* story, FILE* stream)
{
    walkNodes(story->characters, [&](KeyedNode* node) {
        writeText(node->cKey, stream);
        if (const Speech* speech = speechOf(node)) writeText(speech->text, stream);
        return false;
    });
    return std::ferror(stream) == 0;
}

bool makeSpellCheckFile(const Story* story, const std::string& workingName)
{
    FILE* stream = openFile(spellCheckName(workingName), "w");
    if (stream == nullptr) return false;
    bool written = writeSpellCheck(story, stream);
    // The file is closed even when writing failed, and both steps must succeed.
    return std::fclose(stream) == 0 && written;
}
