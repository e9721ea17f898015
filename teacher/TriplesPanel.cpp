/*
 * Builds a panel of five columns of two numbers and their result, and joins its controls by click
 * handlers. The two lists and the carrying buttons write operation_, range_ and carrying_, and
 * their handlers empty the boxes, so that old columns do not stand under a new choice. DrawColumns
 * reads the three values back and fills the boxes, from whose texts calculation and checking then
 * work. Load shows the panel, which the constructor leaves hidden, and sets the opening choices.
 */
#include "teacher/TriplesPanel.h"

#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberTriples.h"
#include "teacher/frmInputData2.h"

namespace ard::teacher {

using namespace controls;

namespace {

// Indexed by operation_, so the order has to follow the data values 0 to 3 given to the entries of
// Cboopt.
constexpr std::string_view kResultCaptions[4] = {"a + b", "a - b", "a x b", "a : b"};

// The generate button: five columns from the generator of the operation, range and carrying, a
// column drawn once more when its first number repeats that of the column before.
void DrawColumns(TriplesPanel& p) {
  int32_t previous = -1;
  for (int c = 0; c < kTripleColumns; ++c) {
    NumberTriple t = DrawTriple(p.Operation(), p.Range(), p.Carrying());
    // One redraw and no loop: the second draw may repeat the number as well, and is then kept.
    if (c > 0 && t.First == previous) t = DrawTriple(p.Operation(), p.Range(), p.Carrying());
    previous = t.First;
    // A column owns three boxes in a row, so column 2 fills boxes 6, 7 and 8; the constructor
    // places them by the same rule.
    p.Txtsohoa[3 * c].SetText(std::to_string(t.First));
    p.Txtsohoa[3 * c + 1].SetText(std::to_string(t.Second));
    p.Txtsohoa[3 * c + 2].SetText(std::to_string(t.Third));
  }
}


// The triples panel: where its six labels, two lists, frame, picture box and two buttons stand.
constexpr LayoutRow kTriplesPanelLayout[] = {
    {"lblopt", -1, 200, 260, 2000, kLabelHeight, PlainText},
    {"Cboopt", -1, 2200, 200, 1800, kRowHeight, DropList},
    {"lblPv", -1, 4400, 260, 1800, kLabelHeight, PlainText},
    {"CmbPv", -1, 6200, 200, 1100, kRowHeight, DropList},
    {"fraKieuSinh", -1, 200, 700, 7600, 760},
    {"Pichoa", -1, 200, 2100, 7600, 1550},
    {"lblchuhoa", 0, 150, 130, 800, kLabelHeight, PlainText},
    {"lblchuhoa", 1, 150, 610, 800, kLabelHeight, PlainText},
    {"lblchuhoa", 2, 150, 1090, 800, kLabelHeight, PlainText},
    {"Command5", -1, 200, 3800, 3300, 450},
    {"Command4", -1, 3800, 3800, 3300, 450},
    {"lblErrpic3Chieu", -1, 200, 4400, 7600, kLabelHeight, PlainText},
};

}  // namespace

// Members are constructed in the order the header declares them, and each control is given its
// parent's address here, so fraKieuSinh and Pichoa must stay declared before the controls that
// stand on them.
TriplesPanel::TriplesPanel(ui::Form& dialog)
    : Picarr3chieu(&dialog, "Picarr3chieu"),
      lblopt(&Picarr3chieu, "lblopt"),
      Cboopt(&Picarr3chieu, "Cboopt"),
      lblPv(&Picarr3chieu, "lblPv"),
      CmbPv(&Picarr3chieu, "CmbPv"),
      fraKieuSinh(&Picarr3chieu, "fraKieuSinh"),
      OptChon(&fraKieuSinh, "OptChon"),
      OptChon2(&Picarr3chieu, "OptChon2"),
      Pichoa(&Picarr3chieu, "Pichoa"),
      lblchuhoa(&Pichoa, "lblchuhoa"),
      Txtsohoa(&Pichoa, "Txtsohoa"),
      Command5(&Picarr3chieu, "Command5"),
      Command4(&Picarr3chieu, "Command4"),
      lblErrpic3Chieu(&Picarr3chieu, "lblErrpic3Chieu") {
  Picarr3chieu.Move(kData2PanelLeft, kData2PanelTop, kData2PanelWidth, kData2PanelHeight);
  Picarr3chieu.SetBorderStyle(0);
  Picarr3chieu.SetVisible(false);
  lblopt.SetCaption("Chọn phép toán:");
  AddEntries(Cboopt, {{"Phép cộng", 0}, {"Phép trừ", 1}, {"Phép nhân", 2}, {"Phép chia", 3}});
  lblPv.SetCaption("Chọn phạm vi:");
  AddEntries(CmbPv, {{"  20", 1}, {" 100", 2}, {"1000", 3}});
  fraKieuSinh.SetCaption("Kiểu sinh bộ dữ liệu tự động");
  fraKieuSinh.SetFontSize(11);
  static constexpr std::string_view kCarrying[3] = {"Ngẫu nhiên", "Phép tính không nhớ", "Phép tính có nhớ"};
  static constexpr int kCarryingLeft[3] = {150, 2100, 4900}, kCarryingWidth[3] = {1900, 2750, 2600};
  for (int i = 0; i < 3; ++i) {
    ui::OptionButton& o = OptChon.Add(i);
    o.Move(kCarryingLeft[i], 330, kCarryingWidth[i], kRowHeight);
    o.SetFontSize(11);
    o.SetCaption(kCarrying[i]);
  }
  static constexpr std::string_view kEntry[2] = {"Tự động sinh", "Nhập trực tiếp"};
  for (int i = 0; i < 2; ++i) {
    ui::OptionButton& o = OptChon2.Add(i);
    o.Move(350 + i * 2600, 1600, 2400, kRowHeight);
    o.SetFontSize(11);
    o.SetCaption(kEntry[i]);
  }
  Pichoa.SetBorderStyle(1);
  for (int k = 0; k < 3; ++k) lblchuhoa.Add(k).SetCaption(k == 0 ? "a" : k == 1 ? "b" : "a + b");
  ApplyLayout(dialog, kTriplesPanelLayout);
  for (int c = 0; c < kTripleColumns; ++c)
    for (int k = 0; k < 3; ++k) {
      ui::TextBox& b = Txtsohoa.Add(3 * c + k);
      b.Move(1100 + c * 1280, 80 + k * 480, 1180, kBoxHeight);
      b.SetFontSize(12);
    }
  Command5.SetCaption("Sinh dữ liệu tự động");
  Command5.SetFontSize(11);
  Command4.SetCaption("Tự động tính toán");
  Command4.SetFontSize(11);
  // Set after ApplyLayout, whose row gives this label only kLabelHeight; a wrapped message needs
  // the room of more lines.
  lblErrpic3Chieu.SetHeight(600);
  lblErrpic3Chieu.SetWordWrap(true);
  lblErrpic3Chieu.SetForeColor(kRefusalInk);
  lblErrpic3Chieu.SetVisible(false);

  Cboopt.Click = [this](int) {
    operation_ = Cboopt.ListIndex() < 0 ? 0 : Cboopt.ItemData(Cboopt.ListIndex());
    lblchuhoa[2].SetCaption(kResultCaptions[operation_]);
    EmptyBoxes();
    EnableCarrying();
  };
  CmbPv.Click = [this](int) {
    range_ = CmbPv.ListIndex() < 0 ? 1 : CmbPv.ItemData(CmbPv.ListIndex());
    EmptyBoxes();
    EnableCarrying();
  };
  OptChon.On(&ui::OptionButton::Click, [this](int i) {
    if (!OptChon[i].Value()) return;
    // The first button settles on 1 or 2 when it is clicked, not for each column, so all five
    // columns drawn afterwards share that choice until the next click. carrying_ therefore holds 1
    // or 2 and never 0.
    carrying_ = i == 0 ? static_cast<int>(RandomNumber(1, 2)) : i;
    EmptyBoxes();
  });
  OptChon2.On(&ui::OptionButton::Click, [this](int i) {
    if (!OptChon2[i].Value()) return;
    for (int k = 0; k < 3 * kTripleColumns; ++k) Txtsohoa[k].SetEnabled(i == 1);
  });
  // Digits and Backspace, and the decimal marks, which are never dropped unseen: "2,5,5" stays
  // in the box to be refused by name instead of becoming 255. A refused key leaves the focus on
  // its box.
  Txtsohoa.On(&ui::TextBox::KeyPress, [this](int i, int& key) {
    if (key == ui::VK_BACK || (key >= '0' && key <= '9') || key == ',' || key == '.') return;
    key = 0;
    Txtsohoa[i].SetFocus();
  });
  Command5.Click = [this](int) { DrawColumns(*this); };
  Command4.Click = [this](int) {
    TripleTexts texts;
    // ComputeTriples works on the copy in place, and the copy goes back into the boxes whether or
    // not a message came. An empty message hides the label, and with it an earlier refusal.
    for (int k = 0; k < 3 * kTripleColumns; ++k) texts[static_cast<size_t>(k)] = Txtsohoa[k].Text();
    const std::string message = ComputeTriples(operation_, texts);
    for (int k = 0; k < 3 * kTripleColumns; ++k) Txtsohoa[k].SetText(texts[static_cast<size_t>(k)]);
    lblErrpic3Chieu.SetCaption(message);
    lblErrpic3Chieu.SetVisible(!message.empty());
  };
}

// Empty boxes also tell Check, under generated entry, that new columns have to be drawn for the
// present choice.
void TriplesPanel::EmptyBoxes() {
  for (int k = 0; k < 3 * kTripleColumns; ++k) Txtsohoa[k].SetText("");
}

void TriplesPanel::EnableCarrying() {
  // Carrying cannot be chosen for division in range 3, nor for multiplication and division in
  // range 1; multiplication in range 3 keeps it. Disabling the buttons leaves carrying_ as it was,
  // and DrawTriple still receives it.
  const bool off = (range_ == 3 && operation_ == 3) || (range_ == 1 && operation_ >= 2);
  fraKieuSinh.SetEnabled(!off);
  for (int i = 0; i < 3; ++i) OptChon[i].SetEnabled(!off);
}

void TriplesPanel::Load() {
  Picarr3chieu.SetVisible(true);
  Cboopt.SetListIndex(0);
  CmbPv.SetListIndex(0);
  // The values are set before the two explicit clicks at the end, because both handlers return at
  // once for a button that is not chosen.
  OptChon[0].SetValue(true);
  OptChon2[0].SetValue(true);
  EmptyBoxes();
  lblErrpic3Chieu.SetVisible(false);
  // The carrying and entry handlers run once more for their first buttons.
  OptChon[0].Click(0);
  OptChon2[0].Click(0);
}

bool TriplesPanel::Check(ProblemRecord& record, std::string& message) {
  message.clear();
  // With generated entry the boxes are locked: columns not drawn yet are drawn now, so that OK
  // on the panel as it opens takes five columns of its operation, range and carrying.
  if (OptChon2[0].Value()) {
    bool complete = true;
    // One empty box is enough to count the set as incomplete, and then all five columns are
    // replaced, not just the one with the gap.
    for (int k = 0; k < 3 * kTripleColumns; ++k) complete = complete && !Txtsohoa[k].Text().empty();
    if (!complete) DrawColumns(*this);
  }
  TripleTexts texts;
  for (int k = 0; k < 3 * kTripleColumns; ++k) texts[static_cast<size_t>(k)] = Txtsohoa[k].Text();
  return CheckTriples(operation_, texts, record, message);
}

void TriplesPanel::ShowRefusal(const std::string& message) {
  lblErrpic3Chieu.SetCaption(message);
  lblErrpic3Chieu.SetVisible(true);
}

}  // namespace ard::teacher
