/*
 * Moves a ConsultQuery to and from the "Consult" section of an IniFile. Loading reads each key
 * with a default and forces it into range. Saving gathers all seven keys into one IniFile::Changes
 * and writes them together.
 */
#include "gamewin/ConsultSettings.h"

#include <algorithm>
#include <utility>

#include "gamewin/IniFile.h"

namespace {

// Clamping keeps the sliders within what they can show: a hand-edited MaxLen=40 loads as 16, the
// top of kMaxLengthRange, and MinCnt=-3 loads as 0.
int ReadLimit(const IniFile& ini, const char* key, SliderRange range) {
  return std::clamp(ini.ReadInt(kConsultSection, key, 0), range.min, range.max);
}

}  // namespace

std::string CutConsultText(std::string text) { return CutText(std::move(text), kConsultTextLimit); }

ConsultQuery LoadConsultSettings(const IniFile& ini) {
  ConsultQuery query;
  const int type = ini.ReadInt(kConsultSection, "Type", 0);
  // The number is checked before the cast, so an out-of-range value never becomes a SearchType;
  // for example, Type=7 falls back to SearchType::Anagram.
  query.type = type >= 0 && type <= 3 ? static_cast<SearchType>(type) : SearchType::Anagram;
  query.minLength = ReadLimit(ini, "MinLen", kMinLengthRange);
  query.maxLength = ReadLimit(ini, "MaxLen", kMaxLengthRange);
  query.minCount = ReadLimit(ini, "MinCnt", kMinCountRange);
  query.maxCount = ReadLimit(ini, "MaxCnt", kMaxCountRange);
  query.pattern = CutConsultText(ini.ReadText(kConsultSection, "Pattern", ""));
  query.conceptKeys = CutConsultText(ini.ReadText(kConsultSection, "Topic", ""));
  return query;
}

// The values are written as the query holds them, without clamping; only loading checks the
// ranges.
std::string SaveConsultSettings(IniFile& ini, const ConsultQuery& query) {
  IniFile::Changes changes;
  changes.SetInt(kConsultSection, "Type", static_cast<int>(query.type));
  changes.SetInt(kConsultSection, "MinLen", query.minLength);
  changes.SetInt(kConsultSection, "MaxLen", query.maxLength);
  changes.SetInt(kConsultSection, "MinCnt", query.minCount);
  changes.SetInt(kConsultSection, "MaxCnt", query.maxCount);
  changes.SetText(kConsultSection, "Pattern", query.pattern);
  changes.SetText(kConsultSection, "Topic", query.conceptKeys);
  return ini.Write(changes);
}
