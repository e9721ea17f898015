#pragma once
// The wallet of the getting-to-know-money screen: nine coin slots in three rows of three and six
// note slots, two a row, a note covering two of its row's coin slots. The pupil drops money into
// free slots and takes it out again; a counting problem fills the wallet at random. Slot states:
// in the game 0 empty, 1 holds money, 2 blocked (covered, or excluded by the row's other money);
// when counting 1 free, 2 filled or blocked.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ard::money {

class Wallet {
 public:
  static constexpr int kCoinSlots = 9, kNoteSlots = 6;

  // Note slot r (0..2) is the right half of row r, slot 5 - r its left half.
  static int RowOfNote(int note) { return note < 3 ? note : 5 - note; }
  static int OtherNoteOfRow(int note) { return 5 - note; }
  static std::array<int, 2> CoinsCoveredBy(int note);
  static int FreeCoinOfRow(int note);  // the coin slot a note leaves free

  void Empty();          // the game: every slot empty, nothing in it
  void FreeForCounting();  // counting: every slot free

  // The game: the first of the candidate slots (in the order given) that is free after the
  // blocked marks are brought up to date takes the money; its index, or -1.
  int DropCoin(const std::vector<int>& candidates, double value);
  int DropNote(const std::vector<int>& candidates, double value);
  // Takes the money out of a slot that holds some; false when it holds none.
  bool TakeCoin(int slot);
  bool TakeNote(int slot);

  // Counting: a note in one of the free note slots, drawn among them; a coin in the first free coin
  // slot. The slot, or -1 when none is free (the money is then neither shown nor counted).
  int PlaceNote(double value);
  int PlaceCoin(double value);

  int CoinTag(int slot) const { return coinTag_[static_cast<size_t>(slot)]; }
  int NoteTag(int slot) const { return noteTag_[static_cast<size_t>(slot)]; }
  bool CoinShown(int slot) const { return coinShown_[static_cast<size_t>(slot)]; }
  bool NoteShown(int slot) const { return noteShown_[static_cast<size_t>(slot)]; }
  double CoinValue(int slot) const { return coinValue_[static_cast<size_t>(slot)]; }
  double NoteValue(int slot) const { return noteValue_[static_cast<size_t>(slot)]; }
  bool HoldsMoney() const;
  double Total() const { return total_; }

 private:
  void BlockCoins();
  void BlockNotes();

  std::array<int, kCoinSlots> coinTag_{};
  std::array<int, kNoteSlots> noteTag_{};
  std::array<double, kCoinSlots> coinValue_{};
  std::array<double, kNoteSlots> noteValue_{};
  std::array<bool, kCoinSlots> coinShown_{};
  std::array<bool, kNoteSlots> noteShown_{};
  double total_ = 0;
};

}  // namespace ard::money
