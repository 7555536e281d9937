#pragma once

#include <string>

#include "gamecore/ConsultSearch.h"

class IniFile;

// The consult dialog's last settings, kept in section "Consult": "Type",
// "MinLen", "MaxLen", "MinCnt", "MaxCnt", "Pattern", "Topic".
inline constexpr char kConsultSection[] = "Consult";

// The range of a slider of the consult dialog.
struct SliderRange {
  int min;
  int max;
};
inline constexpr SliderRange kMinLengthRange{0, 12};
inline constexpr SliderRange kMaxLengthRange{0, 16};
inline constexpr SliderRange kMinCountRange{0, 10};
inline constexpr SliderRange kMaxCountRange{0, 25};

// Missing keys give type 0, limits 0 and empty texts. A type outside 0-3
// gives 0, a limit outside its slider's range the nearest end, and the
// texts are cut with CutConsultText.
ConsultQuery LoadConsultSettings(const IniFile& ini);
// Writes every key in one save: "" on success, else why it failed.
std::string SaveConsultSettings(IniFile& ini, const ConsultQuery& query);

// The text as far as the dialog keeps it: at most kConsultTextLimit bytes,
// never cutting a UTF-8 character in two.
std::string CutConsultText(std::string text);
