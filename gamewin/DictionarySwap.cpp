/*
 * Exchanges TheDictionary for another one. ReplaceDictionary swaps the pointers after finishing
 * any background search. SwapInDictionary loads a fresh object first and swaps only on success.
 * LoadTheDictionary shows a load failure over the given window.
 */
#include "gamewin/DictionarySwap.h"

#include <wx/debug.h>
#include <wx/defs.h>
#include <wx/string.h>

#include <utility>

#include "dictionary/Dictionary.h"
#include "gamewin/BackgroundSearch.h"
#include "gamewin/UserPrompts.h"

std::unique_ptr<Dictionary> ReplaceDictionary(std::unique_ptr<Dictionary> loaded) {
  wxASSERT(loaded);
  // Where wxASSERT does nothing, a null argument leaves TheDictionary untouched and returns null.
  if (!loaded) return nullptr;
  // The pending search still reads the dictionary that is about to be replaced, so it ends here,
  // before the swap.
  FinishPendingSearch();
  std::swap(TheDictionary, loaded);
  return loaded;
}

std::string SwapInDictionary(const std::string& path, const DictionaryRebind& rebind) {
  auto fresh = std::make_unique<Dictionary>();
  if (std::string error = fresh->Load(path); !error.empty()) return error;
  // The old dictionary goes at the end of this scope, after rebind has
  // moved its users to the new one.
  const std::unique_ptr<Dictionary> old = ReplaceDictionary(std::move(fresh));
  if (rebind) rebind(*TheDictionary);
  return "";
}

bool LoadTheDictionary(const std::string& path, wxWindow* parent, const DictionaryRebind& rebind) {
  const std::string error = SwapInDictionary(path, rebind);
  if (error.empty()) return true;
  Prompts().Message(wxString::FromUTF8(error), "Dictionary Load Error", wxOK | wxCENTRE, parent);
  return false;
}
