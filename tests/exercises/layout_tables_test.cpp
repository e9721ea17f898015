// The design tables of the screens: a row places and styles the control it names, a faulty row
// (no such control, an index the array lacks, a control placed twice, a look the control cannot
// take) stops the layout with its name, and on every registered screen every row of its table
// names a control of the open form.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "exercises/Screens.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

struct TableForm : ui::Form {
  ui::PictureBox picBoard{this, "picBoard"};
  ui::Label lblTitle{&picBoard, "lblTitle"};
  ui::ControlArray<ui::TextBox> txtBox{&picBoard, "txtBox"};
  TableForm() : Form("frmTable") {
    txtBox.Add(0);
    txtBox.Add(1);
  }
};

class LayoutTables : public ScreenFixture {};

TEST_F(LayoutTables, RowsPlaceAndStyleTheirControls) {
  TableForm form;
  form.lblTitle.SetCaption("Bài toán:");
  constexpr LayoutRow kRows[] = {
      {"picBoard", -1, 600, 1200, 9000, 5000, Look::DarkBoard},
      {"LBLTITLE", -1, 300, 240, kKeep, kKeep, Look::Label, 14, 255},  // names match in any case
      {"txtBox", 1, 2100, 3000, 615, 435, Look::DarkBox, 16, kNormalText},
  };
  ApplyLayout(form, kRows);

  EXPECT_EQ(form.picBoard.Left(), 600);
  EXPECT_EQ(form.picBoard.Height(), 5000);
  EXPECT_EQ(form.picBoard.BorderStyle(), 0);
  // The auto-sized label keeps the width its caption takes in its new font, not a row's size.
  ui::Label fitted{&form.picBoard, "fitted"};
  StyleLabel(fitted, 14, 255);
  fitted.SetCaption("Bài toán:");
  EXPECT_EQ(form.lblTitle.Top(), 240);
  EXPECT_EQ(form.lblTitle.Width(), fitted.Width());
  EXPECT_GT(form.lblTitle.Width(), 0);
  EXPECT_EQ(form.lblTitle.ForeColor(), 255u);
  EXPECT_EQ(form.lblTitle.BackStyle(), 0);
  EXPECT_EQ(form.txtBox[1].Left(), 2100);
  EXPECT_EQ(form.txtBox[1].Width(), 615);
  EXPECT_EQ(form.txtBox[1].Font().Size, 16);
  EXPECT_EQ(form.txtBox[1].Alignment(), ui::kAlignCenter);
  EXPECT_EQ(form.txtBox[0].Width(), TableForm().txtBox[0].Width());  // a control no row names stays
}

// A row naming a run of array elements places each, stepped from the row's rectangle, and its
// text style gives each control its font, colours, alignment and back style.
TEST_F(LayoutTables, RunRowsPlaceEachElementAndStyleRowsStyleIt) {
  TableForm form;
  form.txtBox.Add(2);
  form.lblTitle.SetCaption("Bài toán:");
  constexpr TextStyle kBox{.face = kSerifFace, .size = 18, .bold = false, .italic = true, .fore = 255,
                           .back = 65535, .alignment = ui::kAlignRight, .border = 0};
  constexpr TextStyle kTitle{.face = kScreenFace, .size = 14, .underline = true, .fore = kNormalText,
                             .transparent = true, .alignment = ui::kAlignCenter, .autoSize = true};
  constexpr LayoutRow kRows[] = {
      {"txtBox", Indices(0, 2, 700, 50), 100, 200, 600, 400, kBox},
      {"lblTitle", -1, 300, 240, kKeep, kKeep, kTitle},
  };
  ApplyLayout(form, kRows);

  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const ui::TextBox& box = form.txtBox[i];
    EXPECT_EQ(box.Left(), 100 + 700 * i);
    EXPECT_EQ(box.Top(), 200 + 50 * i);
    EXPECT_EQ(box.Width(), 600);
    EXPECT_EQ(box.Height(), 400);
    EXPECT_EQ(box.Font(), (ui::FontSpec{kSerifFace, 18, false, true}));
    EXPECT_EQ(box.ForeColor(), 255u);
    EXPECT_EQ(box.BackColor(), 65535u);
    EXPECT_EQ(box.Alignment(), ui::kAlignRight);
    EXPECT_EQ(box.BorderStyle(), 0);
  }
  const ui::Label& title = form.lblTitle;
  EXPECT_EQ(title.Font(), (ui::FontSpec{kScreenFace, 14, true, false, true}));
  EXPECT_EQ(title.ForeColor(), kNormalText);
  EXPECT_EQ(title.BackStyle(), 0);
  EXPECT_EQ(title.Alignment(), ui::kAlignCenter);
  EXPECT_TRUE(title.AutoSize());
  EXPECT_EQ(title.Left(), 300);

  // What a style leaves unset stays as the control has it.
  TableForm plain;
  ui::TextBox before{&plain.picBoard, "before"};
  constexpr LayoutRow kColourOnly[] = {{"txtBox", 0, 0, 0, kKeep, kKeep, TextStyle{.fore = 255}}};
  ApplyLayout(plain, kColourOnly);
  EXPECT_EQ(plain.txtBox[0].ForeColor(), 255u);
  EXPECT_EQ(plain.txtBox[0].Font(), before.Font());
  EXPECT_EQ(plain.txtBox[0].BackColor(), before.BackColor());
  EXPECT_EQ(plain.txtBox[0].Alignment(), before.Alignment());
  EXPECT_EQ(plain.txtBox[0].BorderStyle(), before.BorderStyle());
}

TEST_F(LayoutTables, AFaultyRowStopsTheLayoutWithItsName) {
  struct Case {
    const char* what;
    LayoutRow rows[2];
    const char* named;
  };
  const Case cases[] = {
      {"no such control", {{"lblTitle", -1, 0, 0}, {"lblTitel", -1, 0, 0}}, "lblTitel"},
      {"an index the array lacks", {{"txtBox", 0, 0, 0}, {"txtBox", 2, 0, 0}}, "txtBox(2)"},
      {"an array named without its index", {{"txtBox", 0, 0, 0}, {"txtBox", -1, 0, 0}}, "txtBox"},
      {"the same control twice", {{"txtBox", 1, 0, 0}, {"TXTBOX", 1, 10, 10}}, "TXTBOX(1)"},
      {"a label's look on a text box", {{"lblTitle", -1, 0, 0}, {"txtBox", 0, 0, 0, 10, 10, Look::Label, 12}}, "txtBox(0)"},
      {"a run past the array's end", {{"lblTitle", -1, 0, 0}, {"txtBox", Indices(0, 2, 100), 0, 0}}, "txtBox(2)"},
      {"a run over a placed element", {{"txtBox", 1, 0, 0}, {"txtBox", Indices(0, 1), 0, 0}}, "txtBox(1)"},
      {"a run that ends before it starts", {{"lblTitle", -1, 0, 0}, {"txtBox", Indices(1, 0), 0, 0}}, "txtBox(1)"},
      {"a label's style on a board",
       {{"lblTitle", -1, 0, 0}, {"picBoard", -1, 0, 0, 10, 10, TextStyle{.alignment = ui::kAlignCenter}}},
       "picBoard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableForm form;
    try {
      ApplyLayout(form, c.rows);
      ADD_FAILURE() << "no LayoutError";
    } catch (const LayoutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

// Every screen that lays out a table keeps it, and each row names a control of the open screen
// (a row naming no control would already have stopped the screen from opening).
TEST_F(LayoutTables, EveryRowOfEveryScreenNamesAControl) {
  StartScreens(3, &RegisterExerciseScreens);
  std::set<std::string> withTables;
  for (const std::string& name : RegisteredExerciseScreens()) {
    SCOPED_TRACE(name);
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
    driver.ExpectModal(name, [&](ui::Form& f) {
      const auto& screen = dynamic_cast<const ScreenFrame&>(f);
      if (!screen.Layout().empty()) withTables.insert(name);
      for (const LayoutRow& run : screen.Layout())
        for (int k = 0; k < run.Count(); ++k) {
          const LayoutRow row = run.At(k);
          EXPECT_NE(RowControl(f, row), nullptr) << std::string(row.name) << "(" << row.index << ")";
        }
      f.Unload();
    });
    bool screenOpened = false;
    try {
      screenOpened = OpenScreen(name);
    } catch (const LayoutError& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_TRUE(screenOpened);
  }
  // The screens built on tables are among them (the rule is checked on real tables).
  for (const char* name : {"frmGeomCircle", "frmDrawCircle", "frmNhanBietGoc"}) EXPECT_TRUE(withTables.count(name)) << name;
}

}  // namespace
}  // namespace ard::screentest
