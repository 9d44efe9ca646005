// Small helpers for the numbered menus.
#pragma once

#include <initializer_list>
#include <string>

void printLines(std::initializer_list<const char*> lines);
// "n" directly followed by the text, as the option lists print it.
void printNumbered(int number, const std::string& text);
