#pragma once

#include <functional>
#include <memory>
#include <string>

class Dictionary;
class wxWindow;

// The one place where the program's dictionary, TheDictionary, changes. A
// new one loads into a new object and takes the old one's place only once
// it has loaded, so TheDictionary is never null nor dangling; a pending
// background search on the old one is finished first.

// Hands the new dictionary to whatever still points at the old one (the
// open game or grid); called while the old one still lives.
using DictionaryRebind = std::function<void(Dictionary& fresh)>;

// Makes loaded (not null) TheDictionary after finishing a pending search
// and returns the old one (tests put their own words in place this way).
std::unique_ptr<Dictionary> ReplaceDictionary(std::unique_ptr<Dictionary> loaded);

// Loads path into a new object; once it has loaded it replaces
// TheDictionary, rebind (if any) gets it and the old one is freed. "" or
// the loader's text (TheDictionary then stays as it was).
std::string SwapInDictionary(const std::string& path, const DictionaryRebind& rebind = {});

// SwapInDictionary with a failure shown in a "Dictionary Load Error" box
// over parent (nullptr at start-up). True when it loaded:
//   if (!LoadTheDictionary(path, this, [&](Dictionary& fresh) { game.SetDictionary(fresh); }))
//     return;  // the dialog stays open, nothing written
bool LoadTheDictionary(const std::string& path, wxWindow* parent,
                       const DictionaryRebind& rebind = {});
