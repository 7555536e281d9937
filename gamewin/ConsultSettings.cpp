#include "gamewin/ConsultSettings.h"

#include <algorithm>
#include <utility>

#include "gamewin/IniFile.h"

namespace {

int ReadLimit(const IniFile& ini, const char* key, SliderRange range) {
  return std::clamp(ini.ReadInt(kConsultSection, key, 0), range.min, range.max);
}

}  // namespace

std::string CutConsultText(std::string text) { return CutText(std::move(text), kConsultTextLimit); }

ConsultQuery LoadConsultSettings(const IniFile& ini) {
  ConsultQuery query;
  const int type = ini.ReadInt(kConsultSection, "Type", 0);
  query.type = type >= 0 && type <= 3 ? static_cast<SearchType>(type) : SearchType::Anagram;
  query.minLength = ReadLimit(ini, "MinLen", kMinLengthRange);
  query.maxLength = ReadLimit(ini, "MaxLen", kMaxLengthRange);
  query.minCount = ReadLimit(ini, "MinCnt", kMinCountRange);
  query.maxCount = ReadLimit(ini, "MaxCnt", kMaxCountRange);
  query.pattern = CutConsultText(ini.ReadText(kConsultSection, "Pattern", ""));
  query.conceptKeys = CutConsultText(ini.ReadText(kConsultSection, "Topic", ""));
  return query;
}

bool SaveConsultSettings(IniFile& ini, const ConsultQuery& query) {
  bool saved = ini.WriteInt(kConsultSection, "Type", static_cast<int>(query.type));
  saved &= ini.WriteInt(kConsultSection, "MinLen", query.minLength);
  saved &= ini.WriteInt(kConsultSection, "MaxLen", query.maxLength);
  saved &= ini.WriteInt(kConsultSection, "MinCnt", query.minCount);
  saved &= ini.WriteInt(kConsultSection, "MaxCnt", query.maxCount);
  saved &= ini.WriteText(kConsultSection, "Pattern", query.pattern);
  saved &= ini.WriteText(kConsultSection, "Topic", query.conceptKeys);
  return saved;
}
