/*
 * Keeps coins and notes from overlapping by means of one tag per slot, with values, shown flags
 * and the total changed alongside. In the game a drop first refreshes the blocked marks and then
 * takes a slot tagged 0; taking money out clears the marks around it. Counting starts with
 * FreeForCounting and uses the Place methods, where tag 1 means free, so the two sets of methods
 * must not be mixed without a reset.
 */
#include "exercises/measure/Wallet.h"

#include "problems/draw/Random.h"

namespace ard::money {

// Coin slots run down the columns: row r holds r, 3 + r and 6 + r. Note 4 is in row 1 and covers
// coins 1 and 4, leaving 7; note 1 covers 4 and 7, leaving 1. Both cover the middle coin, so a row
// takes only one note.
std::array<int, 2> Wallet::CoinsCoveredBy(int note) {
  const int r = RowOfNote(note);
  return note < 3 ? std::array<int, 2>{3 + r, 6 + r} : std::array<int, 2>{r, 3 + r};
}

int Wallet::FreeCoinOfRow(int note) {
  const int r = RowOfNote(note);
  return note < 3 ? r : 6 + r;
}

void Wallet::Empty() {
  coinTag_.fill(0);
  noteTag_.fill(0);
  coinValue_.fill(0);
  noteValue_.fill(0);
  coinShown_.fill(false);
  noteShown_.fill(false);
  total_ = 0;
}

// Emptying comes first because it would set the tags back to 0.
void Wallet::FreeForCounting() {
  Empty();
  coinTag_.fill(1);
  noteTag_.fill(1);
}

bool Wallet::HoldsMoney() const {
  for (bool b : coinShown_)
    if (b) return true;
  for (bool b : noteShown_)
    if (b) return true;
  return false;
}

void Wallet::BlockCoins() {
  for (int n = 0; n < kNoteSlots; ++n)
    if (noteTag_[static_cast<size_t>(n)] == 1)
      for (int c : CoinsCoveredBy(n)) coinTag_[static_cast<size_t>(c)] = 2;
}

// Only money, tag 1, blocks a note slot; a slot that is itself merely blocked does not pass the
// block on. Marks are added here and never removed.
void Wallet::BlockNotes() {
  for (int n = 0; n < kNoteSlots; ++n) {
    if (noteTag_[static_cast<size_t>(n)] == 1) continue;
    bool blocked = noteTag_[static_cast<size_t>(OtherNoteOfRow(n))] == 1;
    for (int c : CoinsCoveredBy(n)) blocked = blocked || coinTag_[static_cast<size_t>(c)] == 1;
    if (blocked) noteTag_[static_cast<size_t>(n)] = 2;
  }
}

// The value joins the total only when a slot is taken, so -1 leaves the money in the wallet
// unchanged.
int Wallet::DropCoin(const std::vector<int>& candidates, double value) {
  for (int slot : candidates) {
    if (slot < 0 || slot >= kCoinSlots) continue;
    BlockCoins();
    if (coinTag_[static_cast<size_t>(slot)] != 0) continue;
    coinTag_[static_cast<size_t>(slot)] = 1;
    coinValue_[static_cast<size_t>(slot)] = value;
    coinShown_[static_cast<size_t>(slot)] = true;
    total_ += value;
    return slot;
  }
  return -1;
}

int Wallet::DropNote(const std::vector<int>& candidates, double value) {
  for (int slot : candidates) {
    if (slot < 0 || slot >= kNoteSlots) continue;
    BlockNotes();
    if (noteTag_[static_cast<size_t>(slot)] != 0) continue;
    noteTag_[static_cast<size_t>(slot)] = 1;
    noteValue_[static_cast<size_t>(slot)] = value;
    noteShown_[static_cast<size_t>(slot)] = true;
    total_ += value;
    return slot;
  }
  return -1;
}

bool Wallet::TakeNote(int slot) {
  if (slot < 0 || slot >= kNoteSlots || noteTag_[static_cast<size_t>(slot)] != 1) return false;
  total_ -= noteValue_[static_cast<size_t>(slot)];
  noteValue_[static_cast<size_t>(slot)] = 0;
  noteShown_[static_cast<size_t>(slot)] = false;
  noteTag_[static_cast<size_t>(slot)] = 0;
  for (int c : CoinsCoveredBy(slot)) coinTag_[static_cast<size_t>(c)] = 0;
  // The other note slot may still be excluded by a coin in the row's free slot; BlockNotes marks
  // it again before DropNote tests it.
  noteTag_[static_cast<size_t>(OtherNoteOfRow(slot))] = 0;
  return true;
}

bool Wallet::TakeCoin(int slot) {
  if (slot < 0 || slot >= kCoinSlots || coinTag_[static_cast<size_t>(slot)] != 1) return false;
  total_ -= coinValue_[static_cast<size_t>(slot)];
  coinValue_[static_cast<size_t>(slot)] = 0;
  coinShown_[static_cast<size_t>(slot)] = false;
  coinTag_[static_cast<size_t>(slot)] = 0;
  // Only the note slots covering this coin slot may have been blocked by it.
  for (int n = 0; n < kNoteSlots; ++n) {
    const auto covered = CoinsCoveredBy(n);
    if (covered[0] != slot && covered[1] != slot) continue;
    // Both coins must be clear. With coins in 4 and 7, taking out 4 leaves note 1 blocked by 7,
    // while note 4 becomes free if coin 1 is empty too.
    if (coinTag_[static_cast<size_t>(covered[0])] == 0 && coinTag_[static_cast<size_t>(covered[1])] == 0)
      noteTag_[static_cast<size_t>(n)] = 0;
  }
  return true;
}

// Notes have to be placed before coins: PlaceCoin marks only its own slot, so a note placed later
// could cover a coin. Each note uses up its row's other note slot, so at most three fit.
int Wallet::PlaceNote(double value) {
  std::vector<int> free;
  for (int n = 0; n < kNoteSlots; ++n)
    if (noteTag_[static_cast<size_t>(n)] == 1) free.push_back(n);
  // Returning here also keeps the unsigned size() - 1 below from wrapping round.
  if (free.empty()) return -1;
  const int slot = free[static_cast<size_t>(RandomNumber(0, static_cast<double>(free.size() - 1)))];
  noteTag_[static_cast<size_t>(slot)] = 2;
  noteTag_[static_cast<size_t>(OtherNoteOfRow(slot))] = 2;
  for (int c : CoinsCoveredBy(slot)) coinTag_[static_cast<size_t>(c)] = 2;
  noteValue_[static_cast<size_t>(slot)] = value;
  noteShown_[static_cast<size_t>(slot)] = true;
  total_ += value;
  return slot;
}

// Fills the lowest free index, so the first column fills before the second, skipping slots under
// notes.
int Wallet::PlaceCoin(double value) {
  for (int c = 0; c < kCoinSlots; ++c) {
    if (coinTag_[static_cast<size_t>(c)] != 1) continue;
    coinTag_[static_cast<size_t>(c)] = 2;
    coinValue_[static_cast<size_t>(c)] = value;
    coinShown_[static_cast<size_t>(c)] = true;
    total_ += value;
    return c;
  }
  return -1;
}

}  // namespace ard::money
