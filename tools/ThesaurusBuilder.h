#pragma once

#include <string>
#include <vector>

#include "tools/ThesaurusFile.h"

// How concepts are cut out of WordNet (see BuildThesaurus).
struct ThesaurusOptions {
  int minGroupWords = 3;        // a smaller group is no concept
  int maxGroupWords = 1000;     // noun groups and adjective clusters
  int maxVerbGroupWords = 100;  // verb hierarchies are flat, so keep them tight
  int maxSenseRank = 3;         // only a word's first senses make it a member
};

struct Thesaurus {
  std::vector<ThesaurusRecord> records;  // sorted by word
  int conceptCount = 0;
  std::string error;  // "" on success
};

// Reads the WordNet database in directory (data.noun, data.verb, data.adj
// and their index files) and files its single words under concepts:
// - a concept is a noun or verb synset whose hyponym tree holds between
//   minGroupWords and the maximum of distinct words, or an adjective head
//   with its satellites; concepts with the same words share one id;
// - a word carries the ids of the concepts whose tree holds one of its
//   first maxSenseRank senses;
// - a word whose sense is too broad to be a concept (ANIMAL) carries instead
//   the ids of the largest concepts just below it, so as a key it still
//   names its kinds (CAT, DOG, EEL) without naming every noun.
// British spellings missing from WordNet (COLOUR) get the ids of the
// American ones.
Thesaurus BuildThesaurus(const std::string& directory, const ThesaurusOptions& options = {});

// Helpful text of how the concepts are made, for the tool's --help.
const char* ThesaurusMethodText();
