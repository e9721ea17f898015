#pragma once
// The number notation screens of sequences and tables: number sequences, number triples, Roman
// numerals and common denominators.
namespace ard {

void RegisterSequenceScreens();

}  // namespace ard
