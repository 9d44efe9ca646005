/*
 * Draws the screen heading through the console helpers. After clearing the screen it prints a
 * fixed framed title, then only those name and speech details that are present.
 */
#include "banner.h"

#include "console.h"

static void labelled(const std::string& label, const std::string& value)
{
    printColoured(colourLabel, label);
    printLine(value);
}

void banner(const std::string* name, const KeyedNode* node, const Speech* speech)
{
    clearScreen();
    printLine("***********************");
    printLine("*                     *");
    print("*   ");
    printColoured(colourTitle, "PLOTWRIGHT TOOL");
    printLine("   *");
    print("*     ");
    printColoured(colourTitle, "Version 2.3");
    printLine("     *");
    printLine("*                     *");
    printLine("***********************");
    printLine("-----------------------");
    if (name != nullptr) {
        printColoured(colourLabel, " Name:  ");
        printColoured(colourName, *name);
        printLine();
    }
    if (speech != nullptr) {
        if (!speech->id.empty()) labelled(" ID:  ", speech->id);
        // A zero influence factor is left out, as is an empty ID.
        if (speech->influenceFactor != 0)
            labelled("  Influence:  ", std::to_string(speech->influenceFactor));
    }
    // The option line appears only when the node's name differs from the character name, so a
    // character's own node shows no option line.
    if (name != nullptr && node != nullptr && node->cKey != *name) labelled(" Option:  ", node->cKey);
    if (speech != nullptr) labelled(" Current:  ", speech->text);
}

void characterEditorHeader()
{
    printLine();
    print("-------- ");
    printColoured(colourTitle, "Character Editor");
    printLine(" -------");
}
