#pragma once

#include <string>
#include <tuple>
#include <utility>

// One integer key with the default it is read with and the range a stored
// value is clamped to, so that a hand-edited file never sizes an array or
// indexes a list beyond its end.
struct IntKey {
  using Value = int;
  const char* name;
  int defaultValue;
  int minimum;
  int maximum;

  // The default as the enum class that the key stores by its number.
  template <typename Enum>
  constexpr Enum DefaultAs() const {
    return static_cast<Enum>(defaultValue);
  }
};

// A key that stores an enum class by its number, from 0 to last, e.g.
// EnumKey("FreeForm", FreeFormRule::TouchTiles, FreeFormRule::Anywhere).
template <typename Enum>
constexpr IntKey EnumKey(const char* name, Enum defaultValue, Enum last) {
  return {name, static_cast<int>(defaultValue), 0, static_cast<int>(last)};
}

// A key read as a flag: set when its number is not 0; written as 1 or 0.
struct FlagKey {
  using Value = bool;
  const char* name;
  bool defaultValue;
};

// A key read as its text, verbatim.
struct TextKey {
  using Value = std::string;
  const char* name;
  const char* defaultValue;
};

// One key of a settings record and the member it is read into and written
// from. The member's type may differ from the key's value: an enum stored
// as its number, a divisor stored as a flag.
template <typename Key, typename Record, typename Member>
struct Field {
  Key key;
  Member Record::*member;
};

template <typename Key, typename Record, typename Member>
Field(Key, Member Record::*) -> Field<Key, Record, Member>;

// visit(field) for each field of a table (a std::tuple of Fields), in the
// table's order, which is the order the keys are written in.
template <typename Table, typename Visit>
void ForEachField(const Table& table, Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, table);
}

// The member of record that field names, as the field's key stores it.
template <typename Key, typename Record, typename Member>
typename Key::Value StoredValue(const Field<Key, Record, Member>& field, const Record& record) {
  return static_cast<typename Key::Value>(record.*field.member);
}

// Sets the member of record that field names from a value as its key
// stores it.
template <typename Key, typename Record, typename Member>
void SetStoredValue(const Field<Key, Record, Member>& field, Record& record,
                    typename Key::Value value) {
  record.*field.member = static_cast<Member>(std::move(value));
}
