/*
 * Expands each table row into single controls and gives each one its look, then its text style,
 * then its rectangle. The form is changed as the table is walked, so a LayoutError part way leaves
 * the earlier rows applied. Looks that need a certain kind of control go through RowAs, which
 * turns a mismatch into that same error.
 */
#include "shell/frame/ScreenLayout.h"

#include <set>
#include <string>
#include <utility>

#include "platform/movie/Palette.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ScreenLook.h"

namespace ard {

namespace {

// Used in error messages: index 2 of lblSo gives "lblSo(2)", and an index of -1 gives the bare
// name.
std::string RowName(const LayoutRow& row) {
  std::string name(row.name);
  if (row.index >= 0) name += "(" + std::to_string(row.index) + ")";
  return name;
}

void BoardText(ui::Label& label, const LayoutRow& row, ui::FontSpec font) {
  label.SetBackStyle(0);
  label.SetForeColor(row.colour);
  label.SetFont(std::move(font));
}

void GiveLook(ui::Control& c, const LayoutRow& row) {
  switch (row.look) {
    case Look::Place:
      return;
    case Look::Label:
      StyleLabel(RowAs<ui::Label>(c, row), row.size, row.colour, row.bold);
      return;
    case Look::BoardLabel:
      return BoardText(RowAs<ui::Label>(c, row), row, {kScreenFace, row.size, row.bold});
    // The serif looks fix bold and italic themselves, so the row's bold has no effect here.
    case Look::SerifText:
      return BoardText(RowAs<ui::Label>(c, row), row, {kSerifFace, row.size, true, true});
    case Look::Heading:
      return BoardText(RowAs<ui::Label>(c, row), row, {kSerifFace, row.size, true, true, true});
    case Look::MeasureText:
      return BoardText(RowAs<ui::Label>(c, row), row, {kPlainFace, row.size, false});
    // StyleDarkBoard is not used because it also moves the board, and the move belongs to
    // ApplyLayout.
    case Look::DarkBoard: {
      auto& board = RowAs<ui::PictureBox>(c, row);
      board.SetBorderStyle(0);
      board.SetBackColor(movie::palette::kNight);
      return;
    }
    case Look::Board: {
      auto& board = RowAs<ui::PictureBox>(c, row);
      board.SetBorderStyle(0);
      board.SetBackColor(row.colour);
      return;
    }
    case Look::DarkBox:
      StyleDarkBox(RowAs<ui::TextBox>(c, row), row.size, row.colour);
      return;
    case Look::Stretched:
      RowAs<ui::Image>(c, row).SetStretch(true);
      return;
    case Look::Own:
      // The pointer must be set; the row constructors that take an OwnLook set it together with
      // Look::Own.
      row.own(c, row);
      return;
  }
}

// The kinds are tried in turn, and a control of none of them throws.
void Align(ui::Control& c, const LayoutRow& row, int alignment) {
  if (auto* label = dynamic_cast<ui::Label*>(&c)) return label->SetAlignment(alignment);
  if (auto* box = dynamic_cast<ui::TextBox*>(&c)) return box->SetAlignment(alignment);
  if (auto* check = dynamic_cast<ui::CheckBox*>(&c)) return check->SetAlignment(alignment);
  if (auto* option = dynamic_cast<ui::OptionButton*>(&c)) return option->SetAlignment(alignment);
  LookDoesNotFit(c, row);
}

// Runs after the look, so a field set here overrides it. A style with a face needs a size too,
// since the default 0 would go into the font.
void GiveStyle(ui::Control& c, const LayoutRow& row, const TextStyle& s) {
  if (s.border >= 0) c.SetBorderStyle(s.border);
  if (s.transparent) c.SetBackStyle(0);
  if (s.back) c.SetBackColor(*s.back);
  if (s.fore) c.SetForeColor(*s.fore);
  if (s.alignment >= 0) Align(c, row, s.alignment);
  if (s.face) c.SetFont({s.face, s.size, s.bold, s.italic, s.underline});
  if (s.autoSize) RowAs<ui::Label>(c, row).SetAutoSize(true);
}

}  // namespace

void LookDoesNotFit(const ui::Control& c, const LayoutRow& row) {
  throw LayoutError("layout row " + RowName(row) + ": its look does not fit a " + std::string(ui::KindName(c.Kind())));
}

ui::Control* RowControl(const ui::Form& form, const LayoutRow& row) { return form.FindControl(row.name, row.index); }

void ApplyLayout(ui::Form& form, LayoutTable rows) {
  // Spans the whole table, so an overlap between two runs is caught as well as a repeated row.
  std::set<const ui::Control*> placed;
  for (const LayoutRow& run : rows) {
    // Count() gives 1 for a reversed run, so without this test Indices(4, 0) would quietly place
    // element 4 alone.
    if (run.last < run.index) throw LayoutError("layout row " + RowName(run) + " ends its run before it starts");
    for (int k = 0; k < run.Count(); ++k) {
      // With Indices(0, 4, 600) and left 1200, k = 3 gives index 3 at left 3000.
      const LayoutRow row = run.At(k);
      ui::Control* c = RowControl(form, row);
      if (!c) throw LayoutError("layout row " + RowName(row) + " names no control of " + form.Name());
      if (!placed.insert(c).second) throw LayoutError("layout row " + RowName(row) + " places its control again");
      GiveLook(*c, row);
      if (row.style) GiveStyle(*c, row, *row.style);
      // Comes last so that kKeep reads the width and height left by the look and style.
      c->Move(row.left, row.top, row.width == kKeep ? c->Width() : row.width,
              row.height == kKeep ? c->Height() : row.height);
    }
  }
}

}  // namespace ard
