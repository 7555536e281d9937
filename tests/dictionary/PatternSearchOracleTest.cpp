#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "tests/dictionary/SearchOracle.h"
#include "tests/dictionary/SearchRunner.h"
#include "tests/support/TestDictionary.h"

namespace {

// Short everyday words, so that patterns of a few letters have many hits
// and phrases of several words.
const char* const kWordText =
    "A I O AD AH AM AN AS AT AX BE BY DO EH GO HE HI IF IN IS IT ME MY NO OF OH ON OR OX SO TO UP "
    "US WE "
    "ACE ACT ADD AGE AGO AID AIM AIR ALE ALL AND ANT ANY APE ARC ARE ARM ART ASH ASK ATE AWE AXE "
    "BAD BAG "
    "BAN BAR BAT BED BEE BET BIG BIN BIT BOA BOG BOW BOX BOY BUD BUG BUN BUS BUT BUY CAB CAN CAP "
    "CAR CAT "
    "COD COG CON COT COW CRY CUB CUE CUP CUT DAB DAD DEN DEW DID DIE DIG DIM DIN DIP DOE DOG DON "
    "DOT DRY "
    "DUE DUG EAR EAT EGG ELF ELM END ERA EVE EWE EYE FAN FAR FAT FED FEW FIG FIN FIR FIT FLY FOE "
    "FOG FOR "
    "FOX FRY FUN FUR GAP GAS GEM GET GIN GOD GOT GUM GUN GUT GUY HAD HAM HAS HAT HEN HER HID HIM "
    "HIP HIS "
    "HIT HOG HOP HOT HOW HUB HUE HUG HUT ICE ILL INK INN ION IRE ITS IVY JAR JAW JET JOB JOG JOY "
    "KEG KEY "
    "KID KIN KIT LAB LAD LAG LAP LAW LAY LED LEG LET LID LIE LIP LIT LOG LOT LOW MAD MAN MAP MAT "
    "MEN MET "
    "MIX MOB MOP MUD MUG NAB NAG NAP NET NEW NIT NOD NOR NOT NOW NUN NUT OAK OAR OAT ODD ODE OFF "
    "OFT OIL "
    "OLD ONE OPT ORB ORE OUR OUT OWE OWL OWN PAD PAL PAN PAT PAW PAY PEA PEN PET PIE PIG PIN PIT "
    "POD POT "
    "RAT RED RIB RID RIM RIP ROD ROE ROT ROW RUB RUG RUN RUT SAD SAT SAW SAY SEA SET SEW SIN SIP "
    "SIT SKI "
    "SKY SOD SON SOW SPA SPY SUN TAB TAD TAN TAP TAR TEA TEN TIE TIN TIP TOE TON TOP TOW TOY TUB "
    "TUG USE "
    "VAN VAT VET VIA WAR WAS WAX WEB WET WHO WHY WIG WIN WIT WOE WON YAK YAM YES YET YEW ZAP ZOO "
    "ABLE ACHE ACID ACNE AREA ATOM AUNT BAKE BEAD BEAN BEAR BEAT BIRD BOAT BONE CAGE CAKE CARD "
    "CART CASE "
    "CAST COAT CODE COIN COLD CONE CORD CORN DART DATE DEAN DEAR DIET DOSE DOTE EARN EAST EDIT "
    "GATE GOAT "
    "HARE HATE HEAT IDEA IRON LANE LATE LEAN MATE MEAT MOAT NEAR NEAT NOTE ONCE OPEN RACE RAIN "
    "RATE READ "
    "REST RIDE ROAD ROSE SALT SEAT SNOT SODA STAR TACO TAME TEAR TIDE TONE TORN TRAIN STARE TEARS "
    "RATES "
    "ASTER CRATE TRACE REACT CATER ADORE OCEAN CANOE DONATE ATONED";

std::vector<std::string> OracleWords() {
  std::vector<std::string> words;
  std::string word;
  for (const char* c = kWordText;; ++c) {
    if (*c == ' ' || *c == '\0') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      if (*c == '\0') break;
    } else {
      word += *c;
    }
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

bool IsVowel(char upper) { return std::string("AEIOU").find(upper) != std::string::npos; }

// One element standing for the letter upper, or sometimes for another.
std::string RandomElement(std::mt19937& random, char upper, bool poolOnly) {
  const char lower = static_cast<char>(upper - 'A' + 'a');
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto letter = [&](int from) { return static_cast<char>(from + pick(26)); };
  const int kind = poolOnly ? pick(7) : pick(22);
  switch (kind) {
    case 0:
    case 1:
    case 2:
      return std::string(1, lower);
    case 3:
      return ".";
    case 4:
      return IsVowel(upper) ? "+" : "-";
    case 5: {  // a pool set around the letter, maybe complemented
      const char from = static_cast<char>(std::max<int>('a', lower - pick(4)));
      const char to = static_cast<char>(std::min<int>('z', lower + pick(4)));
      return pick(4) == 0 ? std::string("[!") + letter('a') + "]"
                          : std::string("[") + from + "-" + to + "]";
    }
    case 6:
      return pick(3) == 0 ? std::string(1, letter('a')) : std::string(pick(2) ? "[!]" : "[ab]");
    case 7:
    case 8:
    case 9:
      return std::string(1, upper);
    case 10:
      return IsVowel(upper) ? "*" : "=";
    case 11:
      return ":";
    case 12: {  // a fixed set holding the letter, given with a range
      const char from = static_cast<char>(std::max<int>('A', upper - pick(3)));
      const char to = static_cast<char>(std::min<int>('Z', upper + pick(3)));
      return std::string("[") + from + "-" + to + (pick(2) ? "]" : "XQ]");
    }
    case 13:
      return std::string("[^") + upper + "]";
    case 14:
      return pick(2) ? "[^A-Z]" : "[!a-z]";
    case 15:
      return std::string(1, letter('A'));
    case 16:
      return pick(2) ? " " : "#";
    case 17:
      return pick(20) == 0 ? "[a-" : ".";
    case 18:
      return pick(2) ? "+" : "-";
    default:
      return std::string(1, lower);
  }
}

SearchQuery RandomQuery(std::mt19937& random, const std::vector<std::string>& words) {
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  SearchQuery query;
  query.type = static_cast<SearchType>(pick(4));
  const bool poolOnly = pick(3) == 0;
  const std::size_t mostLetters = query.type == SearchType::MultiWord ? 8 : 9;
  std::string letters;
  for (int n = 1 + pick(3); n > 0; --n) {
    const std::string& word = words[static_cast<std::size_t>(pick(static_cast<int>(words.size())))];
    if (letters.size() + word.size() <= mostLetters) letters += word;
  }
  if (letters.empty()) letters = "TEA";
  if (poolOnly || pick(2) == 0) std::shuffle(letters.begin(), letters.end(), random);
  for (const char upper : letters) query.pattern += RandomElement(random, upper, poolOnly);
  // Now and then a long pattern, up to or past the position limit (single
  // words only).
  if (query.type != SearchType::MultiWord && pick(25) == 0)
    query.pattern += std::string(static_cast<std::size_t>(14 + pick(14)), ':') + "ab";
  const int positions = static_cast<int>(letters.size());
  query.minLength = pick(positions + 1);
  query.maxLength = pick(positions + 2);
  if (query.type == SearchType::MultiWord) {
    query.minLength = pick(3);
    query.maxLength = pick(2) ? 0 : pick(positions + 1);
  }
  query.minCount = pick(4);
  query.maxCount = pick(5);
  return query;
}

// The engine against the brute-force matcher, line for line, in all its
// forms and over both graph layouts.
TEST(PatternSearchOracle, AgreesOnRandomPatterns) {
  const std::vector<std::string> words = OracleWords();
  for (const GraphShape shape : {GraphShape::Minimised, GraphShape::Trie}) {
    const auto dictionary = MakeTestDictionary(words, shape);
    std::mt19937 random(20240611);
    long hits = 0;
    for (int n = 0; n < 250; ++n) {
      const SearchQuery query = RandomQuery(random, words);
      const std::vector<std::string> expected =
          OracleSearch(words, query.pattern, query.type, query.minLength, query.maxLength,
                       query.minCount, query.maxCount);
      hits += static_cast<long>(expected.size());
      for (const SearchForm& form : kAllForms) {
        SCOPED_TRACE(std::string(form.name) + ": " + Describe(query));
        long count = -1;
        EXPECT_EQ(RunSearch(*dictionary, query, form, &count), expected);
        EXPECT_EQ(count, static_cast<long>(expected.size()));
      }
    }
    EXPECT_GT(hits, 1000) << "the random patterns should find something";
  }
}

// Tiles with one or two fixed letters among them: words on either side of
// a fixed letter may not be built in every order, yet no phrase may be lost.
TEST(PatternSearchOracle, PhrasesAroundFixedLetters) {
  const std::vector<std::string> words = OracleWords();
  const auto dictionary = MakeTestDictionary(words);
  std::mt19937 random(99);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  for (int n = 0; n < 40; ++n) {
    std::string letters = words[pick(words.size())] + words[pick(words.size())];
    if (letters.size() < 5) letters += words[pick(words.size())];
    letters = letters.substr(0, 8);
    std::shuffle(letters.begin(), letters.end(), random);
    SearchQuery query;
    query.type = SearchType::MultiWord;
    for (const char upper : letters) query.pattern += static_cast<char>(upper - 'A' + 'a');
    for (int fixed = 1 + static_cast<int>(pick(2)); fixed > 0; --fixed) {
      char& c = query.pattern[pick(letters.size())];
      c = pick(3) == 0 ? '*' : static_cast<char>(c - 'a' + 'A');
    }
    if (pick(3) == 0) query.pattern += '.';
    const std::vector<std::string> expected =
        OracleSearch(words, query.pattern, query.type, 0, 0, 0, 0);
    for (const SearchForm& form : kAllForms) {
      SCOPED_TRACE(std::string(form.name) + ": " + Describe(query));
      EXPECT_EQ(RunSearch(*dictionary, query, form), expected);
    }
  }
}

// For patterns of pool elements only, writing each phrase once gives
// exactly the lines of the rule that writes only rising phrases; the
// engine keeps no list of phrases there.
TEST(PatternSearchOracle, PoolPhrasesRise) {
  const std::vector<std::string> words = OracleWords();
  const auto dictionary = MakeTestDictionary(words);
  std::mt19937 random(7);
  const std::string pool = "etaoinshrdlucmpgy";
  for (int n = 0; n < 40; ++n) {
    SearchQuery query;
    query.type = SearchType::MultiWord;
    for (int k = 5 + static_cast<int>(random() % 3); k > 0; --k) {
      query.pattern += random() % 6 == 0 ? '.' : pool[random() % pool.size()];
    }
    SCOPED_TRACE(Describe(query));
    const std::vector<std::string> rising = OracleRisingPhrases(words, query.pattern, 0, 0, 0, 0);
    EXPECT_EQ(OracleSearch(words, query.pattern, query.type, 0, 0, 0, 0), rising);
    EXPECT_EQ(RunSearch(*dictionary, query, kSlices), rising);
  }
}

// Words over the 20 letters A to T that leave the walk many dead ends:
// enough pairs that the table of what the pool left can spell would cost
// too much to build, so the walk alone must find that the same letters
// left over make no words. Two sets of words are laid as traps for a
// walk that remembers too much: the letters C to R are left after AB TS,
// where no words from TS on fill them, and then after AS BT, where
// CDEFGHIJ KLMNOPQR do; the letters E to T are left after AB CD, where two
// words cannot fill them, and then after DCBA, where three words do.
std::vector<std::string> DeadEndWords() {
  std::vector<std::string> words = {"AB", "AS",   "BT",     "TS",    "CDEFGHIJ", "KLMNOPQR",
                                    "CD", "DCBA", "EFGHIJ", "KLMNO", "PQRST"};
  std::mt19937 random(314);
  std::string alphabet = "ABCDEFGHIJKLMNOPQRST";
  for (int n = 0; n < 110; ++n) {
    std::shuffle(alphabet.begin(), alphabet.end(), random);
    words.push_back(alphabet.substr(0, 2));
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

// Remembering dead ends must not lose or add a phrase, nor change their
// order: word limits, fixed letters and length limits, where the walk
// meets the same letters left over after different words.
TEST(PatternSearchOracle, PhrasesPastDeadEnds) {
  const std::vector<std::string> words = DeadEndWords();
  const auto dictionary = MakeTestDictionary(words);
  const SearchQuery queries[] = {
      {"abcdefghijklmnopqrst", SearchType::MultiWord, 0, 0, 0, 4},
      {"tsrqponmlkjihgfedcba", SearchType::MultiWord, 0, 0, 4, 4},
      {"abcdefghijklmnopqrst", SearchType::MultiWord, 0, 0, 0, 3},
      {"abcdefghijklmnopqrsT", SearchType::MultiWord, 0, 0, 0, 4},
      {"abcdEfghijklmnopqrst", SearchType::MultiWord, 2, 0, 0, 4},
  };
  long hits = 0;
  for (const SearchQuery& query : queries) {
    const std::vector<std::string> expected =
        OracleSearch(words, query.pattern, query.type, query.minLength, query.maxLength,
                     query.minCount, query.maxCount);
    hits += static_cast<long>(expected.size());
    for (const SearchForm& form : {kRecursive, kSlices}) {
      SCOPED_TRACE(std::string(form.name) + ": " + Describe(query));
      EXPECT_EQ(RunSearch(*dictionary, query, form), expected);
    }
  }
  EXPECT_GT(hits, 2) << "the traps hold phrases";
}

// Pairs around the five letters A to E (AB to ET), as many as make the
// table of what the pool left can spell cost too much to build, so that
// the walk fills it in; words of three to six of the letters F to T, some
// of which fill what the pairs leave. Few enough that the tile oracle
// walks them in a moment.
std::vector<std::string> LearntTableWords() {
  std::vector<std::string> words;
  for (char hub = 'A'; hub <= 'E'; ++hub) {
    for (char other = static_cast<char>(hub + 1); other <= 'T'; ++other) {
      words.push_back(std::string{hub, other});
    }
  }
  std::mt19937 random(2718);
  std::string letters = "FGHIJKLMNOPQRST";
  for (int n = 0; n < 15; ++n) {
    std::shuffle(letters.begin(), letters.end(), random);
    std::string word = letters.substr(0, 3 + random() % 4);
    std::sort(word.begin(), word.end());
    words.push_back(word);
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

// What the walk learns about the pool left must not lose or add a phrase
// when no word limit holds it back, from the first word or later on.
TEST(PatternSearchOracle, PhrasesWithALearntTable) {
  const std::vector<std::string> words = LearntTableWords();
  const auto dictionary = MakeTestDictionary(words);
  struct Case {
    const char* pattern;
    int minCount;
  };
  const Case cases[] = {{"abcdefghijklmnopqrst", 0}, {"tsrqponmlkjihgfedcba", 7}};
  long hits = 0;
  for (const Case& test : cases) {
    const std::vector<std::string> expected = OracleTilePhrases(words, test.pattern, test.minCount);
    hits += static_cast<long>(expected.size());
    for (const SearchForm& form : {kRecursive, kSlices}) {
      const SearchQuery query{test.pattern, SearchType::MultiWord, 0, 0, test.minCount, 0};
      SCOPED_TRACE(std::string(form.name) + ": " + Describe(query));
      EXPECT_EQ(RunSearch(*dictionary, query, form), expected);
    }
  }
  EXPECT_GT(hits, 20) << "the words should make phrases";
}

}  // namespace
