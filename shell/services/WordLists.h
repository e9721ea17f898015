#pragma once
// Fixed vocabularies several screens share: objects with their classifier words and first names
// for grade-1 word problems, dated events for year problems, the letters that name points, and
// the 36 shape pictures of the two shape-sorting screens.
#include <string>
#include <vector>

#include "state/ProblemRecord.h"

namespace ard {

// Zero-based lists, made afresh at each call. Position i of the classifiers belongs to position
// i of the nouns (the classifier of "cây kem" is empty).
std::vector<std::string> GetObjectNouns();
std::vector<std::string> GetObjectClassifiers();
std::vector<std::string> GetPersonNames();
// The 25 point names: A to Q, then S V R T X Y Z U (no W).
std::vector<std::string> PointLetters();

// Kind 1: eleven events of history; kind 2: eight inventions; the table gets one column per
// event (Text, Year). Any other kind leaves the table as it is.
void GetYearEvents(int kind, std::vector<YearEvent>& table);

// Writes the shape pictures "\Common\HinhHoc\<g><k>.mp3" (group g 1..4: circle, square,
// rectangle, triangle objects; k 1..9) from the program's picture resources
// "\Common\HinhHoc\Res\223.svg" to "258.svg". At the first failure it names the file and why
// (FileMessage), then says "Loi ghi file do User khong du quyen! ...", and writes no further file.
void ExtractShapePictures();
// Deletes the 36 files; one that is missing or cannot be deleted is passed over.
void DeleteShapePictures();

}  // namespace ard
