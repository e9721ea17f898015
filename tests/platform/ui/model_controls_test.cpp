// Property effects of the control kinds: option groups, auto-size labels, text box editing,
// control arrays, lists, pictures and the repaint bookkeeping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/Gtest.h"
#include "platform/text/Tcvn3.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;
using ard::testing::TestDriver;

namespace {

struct Screen : Form {
  Screen() : Form("frmTest") {
    SetBorderStyle(0);
    Move(0, 0, 12000, 9000);
  }
};

TEST(ModelOptionButton, SettingValueRaisesClickAndClearsSiblingsOfItsContainer) {
  TestDriver driver;
  Screen f;
  Frame fra(&f, "fraGroup");
  fra.Move(0, 0, 5000, 3000);
  ControlArray<OptionButton> opt(&f, "Opt");
  for (int i = 0; i < 3; ++i) opt.Add(i, &fra).Move(100, 100 + 400 * i, 2000, 300);
  OptionButton other(&f, "optOther");
  other.Move(6000, 100, 2000, 300);
  other.SetValue(true);
  std::vector<int> clicks;
  opt.On(&OptionButton::Click, [&](int i) { clicks.push_back(i); });
  opt[0].SetValue(true);
  opt[1].SetValue(true);
  EXPECT_FALSE(opt[0].Value());
  EXPECT_TRUE(opt[1].Value());
  EXPECT_TRUE(other.Value());  // another container is another group
  opt[1].SetValue(true);       // unchanged: no event
  f.Show();
  driver.Click(f, "opt", 2);
  EXPECT_TRUE(opt[2].Value());
  EXPECT_FALSE(opt[1].Value());
  EXPECT_EQ(clicks, (std::vector<int>{0, 1, 2}));
}

TEST(ModelCheckBox, ClickTogglesAndEveryValueChangeRaisesClick) {
  TestDriver driver;
  Screen f;
  CheckBox chk(&f, "chk");
  chk.Move(100, 100, 2000, 300);
  int clicks = 0;
  chk.Click = [&](int) { ++clicks; };
  f.Show();
  driver.Click(chk);
  EXPECT_EQ(chk.Value(), 1);
  driver.Click(chk);
  EXPECT_EQ(chk.Value(), 0);
  chk.SetValue(2);
  driver.Click(chk);  // grayed -> unchecked
  EXPECT_EQ(chk.Value(), 0);
  EXPECT_EQ(clicks, 4);
}

TEST(ModelLabel, AutoSizeFollowsCaptionAndFont) {
  TestDriver driver;
  Screen f;
  Label lbl(&f, "lblMark");
  lbl.Move(100, 100, 50, 50);
  lbl.SetCaption("12");
  EXPECT_EQ(lbl.Width(), 50);  // no AutoSize: the design size stays
  lbl.SetAutoSize(true);
  int w2 = lbl.Width();
  EXPECT_EQ(w2, TextWidthTwips(lbl.Font(), "12"));
  EXPECT_EQ(lbl.Height(), TextHeightTwips(lbl.Font()));
  lbl.SetCaption("1234");
  int w4 = lbl.Width();
  EXPECT_GT(w4, w2);
  lbl.SetFontSize(20);
  EXPECT_GT(lbl.Width(), w4);
  EXPECT_GT(lbl.Height(), TextHeightTwips(FontSpec{}));
  lbl.SetFontSize(10);
  lbl.SetCaption("1");
  EXPECT_LT(lbl.Width(), w2);  // it shrinks too
  EXPECT_EQ(lbl.Left(), 100);
}

TEST(ModelLabel, WordWrapKeepsWidthAndGrowsHeight) {
  TestDriver driver;
  Screen f;
  Label lbl(&f, "lblText");
  lbl.Move(0, 0, 1500, 10);
  lbl.SetWordWrap(true);
  lbl.SetAutoSize(true);
  lbl.SetCaption("Xin vui lòng chờ trong giây lát");
  int line = TextHeightTwips(lbl.Font());
  EXPECT_EQ(lbl.Width(), 1500);
  EXPECT_GE(lbl.Height(), 2 * line);
  EXPECT_EQ(lbl.Height() % line, 0);
  lbl.SetCaption("Một");
  EXPECT_EQ(lbl.Height(), line);
}

struct ModelTextBox : ::testing::Test {
  TestDriver driver;
  Screen f;
  TextBox txt{&f, "txtKetQua"};
  int changes = 0;
  void SetUp() override {
    txt.Move(100, 100, 3000, 400);
    txt.Change = [this](int) { ++changes; };
    f.Show();
  }
};

TEST_F(ModelTextBox, TypingHonoursMaxLengthLockedAndPasswordChar) {
  struct Case {
    int maxLength;
    bool locked;
    const char* password;
    const char* typed;
    const char* text;
    const char* shown;
  } cases[] = {
      {0, false, "", "12345", "12345", "12345"},
      {3, false, "", "12345", "123", "123"},
      {0, true, "", "12345", "", ""},
      {0, false, "*", "abc", "abc", "***"},
      {2, false, "*", "abc", "ab", "**"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    txt.SetText("");
    txt.SetMaxLength(c.maxLength);
    txt.SetLocked(c.locked);
    txt.SetPasswordChar(c.password);
    driver.Type(txt, c.typed);
    EXPECT_EQ(txt.Text(), c.text);
    EXPECT_EQ(txt.DisplayText(), c.shown);
  }
}

TEST_F(ModelTextBox, EditingKeysAndSelection) {
  driver.Type(txt, "12345");
  EXPECT_EQ(txt.SelStart(), 5);
  driver.Key(VK_LEFT);
  driver.Key(VK_LEFT);
  driver.Key(VK_BACK);  // deletes the 3
  EXPECT_EQ(txt.Text(), "1245");
  driver.Key(VK_DELETE);  // deletes the 4
  EXPECT_EQ(txt.Text(), "125");
  driver.Key(VK_HOME);
  driver.TypeHere("0");
  EXPECT_EQ(txt.Text(), "0125");
  driver.Key(VK_END);
  driver.Key(VK_LEFT, kShiftMask);
  driver.Key(VK_LEFT, kShiftMask);
  EXPECT_EQ(txt.SelText(), "25");
  driver.TypeHere("9");  // replaces the selection
  EXPECT_EQ(txt.Text(), "019");
  txt.SetSelStart(1);
  txt.SetSelLength(5);
  EXPECT_EQ(txt.SelLength(), 2);
  txt.SetSelText("x");
  EXPECT_EQ(txt.Text(), "0x");
  txt.SetText("abc");
  EXPECT_EQ(txt.SelStart(), 0);  // text set in code puts the caret at the start
  EXPECT_EQ(changes, 11);
}

TEST_F(ModelTextBox, KeyPressMaySwallowOrChangeTheCharacter) {
  std::vector<int> codes;
  txt.KeyPress = [&](int, int& k) {
    codes.push_back(k);
    if (k == 'a') k = 'A';
    else if (k == 'x') k = 0;
  };
  driver.Type(txt, "xa1ă");
  EXPECT_EQ(txt.Text(), "A1ă");
  unsigned char tcvn = static_cast<unsigned char>(ard::text::Utf8ToTcvn3("ă")[0]);
  EXPECT_EQ(codes, (std::vector<int>{'x', 'a', '1', tcvn}));
}

TEST_F(ModelTextBox, KeyDownSwallowStopsTheBoxFromMovingTheCaret) {
  driver.Type(txt, "12");
  txt.KeyDown = [](int, int& code, int) {
    if (code == VK_LEFT) code = 0;
  };
  driver.Key(VK_LEFT);
  EXPECT_EQ(txt.SelStart(), 2);
}

TEST_F(ModelTextBox, MultiLineEnterBreaksTheLine) {
  txt.SetMultiLine(true);
  txt.Move(100, 100, 3000, 2000);
  driver.Type(txt, "ab\ncd");
  EXPECT_EQ(txt.Text(), "ab\r\ncd");
  ASSERT_EQ(txt.Lines().size(), 2u);
  EXPECT_EQ(txt.Lines()[1].firstChar, 4);
  driver.Key(VK_UP);
  int x, y;
  txt.CaretPoint(x, y);
  EXPECT_EQ(y, txt.TextInset());
}

TEST_F(ModelTextBox, CaretFollowsTheTextAndCanBeAPicture) {
  driver.Type(txt, "");
  const CaretState& caret = App::Get().Caret();
  EXPECT_EQ(caret.owner, &txt);
  EXPECT_TRUE(caret.visible);
  int x0 = caret.x;
  driver.TypeHere("88");
  EXPECT_EQ(caret.x, x0 + TextWidthTwips(txt.Font(), "88"));
  // A screen's own caret from a picture: its size comes from the picture, and the box moves it.
  auto bar = Picture::FromMemory(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="31"><rect width="16" height="31"/></svg>)");
  ASSERT_TRUE(bar);
  App::Get().CreateCaret(txt, bar, 20, 13);
  App::Get().ShowCaret();
  EXPECT_EQ(caret.width, 16 * kTwipsPerPixel);
  EXPECT_EQ(caret.height, 31 * kTwipsPerPixel);
  txt.SetSelStart(0);
  EXPECT_EQ(caret.x, x0);
  TextBox other(&f, "other");
  other.Move(100, 1000, 1000, 400);
  other.SetFocus();
  EXPECT_EQ(caret.owner, &other);
  EXPECT_EQ(caret.bitmap, nullptr);
}

// A locked box takes no typing and shows no caret: locking the focused box hides it, a locked box
// that gets the focus does not show one, and unlocking brings it back.
TEST_F(ModelTextBox, ALockedBoxShowsNoCaret) {
  driver.Type(txt, "12");
  const CaretState& caret = App::Get().Caret();
  ASSERT_EQ(caret.owner, &txt);
  EXPECT_TRUE(caret.visible);
  txt.SetLocked(true);
  EXPECT_FALSE(caret.visible);
  driver.TypeHere("3");
  EXPECT_EQ(txt.Text(), "12");
  txt.SetLocked(false);
  EXPECT_TRUE(caret.visible);

  TextBox other(&f, "other");
  other.Move(100, 1000, 1000, 400);
  other.SetLocked(true);
  other.SetFocus();
  EXPECT_EQ(caret.owner, &other);
  EXPECT_FALSE(caret.visible);
  other.SetLocked(false);
  EXPECT_TRUE(caret.visible);
  // Locking or unlocking a box that has no caret leaves the caret of the box that has it.
  txt.SetFocus();
  ASSERT_EQ(caret.owner, &txt);
  for (bool locked : {true, false}) {
    other.SetLocked(locked);
    EXPECT_EQ(caret.owner, &txt);
    EXPECT_TRUE(caret.visible);
  }
}

struct ArrayScreen : Screen {
  ControlArray<TextBox> txtChia{this, "txtChia"};
  std::vector<std::string> log;
  ArrayScreen() {
    TextBox& t = txtChia.Add(0);
    t.Move(100, 100, 500, 400);
    t.SetMaxLength(1);
    t.SetForeColor(0xFFFFFF);
    txtChia.On(&TextBox::Click, [this](int i) { log.push_back("click " + std::to_string(i)); });
    txtChia.On(&TextBox::Change, [this](int i) { log.push_back("change " + std::to_string(i)); });
  }
};

TEST(ModelControlArray, LoadCopiesElementZeroHiddenAndEventsCarryTheIndex) {
  TestDriver driver;
  ArrayScreen f;
  f.Show();
  TextBox& t2 = f.txtChia.Load(2);
  EXPECT_FALSE(t2.Visible());
  EXPECT_EQ(t2.Index(), 2);
  EXPECT_EQ(t2.MaxLength(), 1);
  EXPECT_EQ(t2.ForeColor(), 0xFFFFFFu);
  EXPECT_EQ(t2.Parent(), f.txtChia[0].Parent());
  EXPECT_GT(t2.TabIndex(), f.txtChia[0].TabIndex());
  EXPECT_EQ(f.txtChia.Count(), 2);
  EXPECT_EQ(f.txtChia.LBound(), 0);
  EXPECT_EQ(f.txtChia.UBound(), 2);
  EXPECT_FALSE(f.txtChia.Exists(1));
  EXPECT_THROW(f.txtChia[1], std::out_of_range);
  EXPECT_THROW(f.txtChia.Load(2), std::logic_error);
  t2.Move(1000, 100);
  t2.SetVisible(true);
  driver.Click(f, "txtChia", 2);
  driver.TypeHere("7");
  EXPECT_EQ(f.log, (std::vector<std::string>{"click 2", "change 2"}));
  std::vector<int> order;
  f.txtChia.Load(1);
  for (TextBox& t : f.txtChia) order.push_back(t.Index());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(f.txtChia.Unload(2));
  EXPECT_EQ(f.FindControl("txtChia", 2), nullptr);
  EXPECT_EQ(App::Get().ActiveControl(), nullptr);  // the focused element went away
  EXPECT_FALSE(f.txtChia.Unload(0));               // design-time elements stay
  EXPECT_EQ(f.txtChia.Count(), 2);
}

TEST(ModelControlArray, AnElementUnloadedInItsOwnHandlerLivesUntilTheHandlerReturns) {
  TestDriver driver;
  ArrayScreen f;
  f.Show();
  TextBox& t1 = f.txtChia.Load(1);
  t1.Move(1000, 100);
  t1.SetVisible(true);
  std::string seen;
  t1.Click = [&](int i) {
    f.txtChia.Unload(i);
    App::Get().CollectGarbage();
    seen = t1.Name() + std::to_string(t1.Index());  // still a live object
  };
  driver.Click(t1);
  EXPECT_EQ(seen, "txtChia1");
  EXPECT_FALSE(f.txtChia.Exists(1));
}

TEST(ModelLists, ComboAndListBoxItemsIndexAndClick) {
  TestDriver driver;
  Screen f;
  ComboBox cbo(&f, "cboKind");
  cbo.Move(100, 100, 2000, 315);
  cbo.SetStyle(2);
  ListBox lst(&f, "lstItems");
  lst.Move(100, 3000, 2000, 1500);
  int comboClicks = 0, listClicks = 0;
  cbo.Click = [&](int) { ++comboClicks; };
  lst.Click = [&](int) { ++listClicks; };
  for (const char* s : {"một", "hai", "ba"}) {
    cbo.AddItem(s);
    lst.AddItem(s);
  }
  cbo.SetItemData(2, 30);
  cbo.SetListIndex(1);
  EXPECT_EQ(cbo.Text(), "hai");
  EXPECT_EQ(comboClicks, 1);
  cbo.AddItem("không", 0);
  EXPECT_EQ(cbo.ListIndex(), 2);  // the chosen item moved down
  EXPECT_EQ(cbo.ItemData(3), 30);
  EXPECT_EQ(cbo.NewIndex(), 0);
  cbo.RemoveItem(2);
  EXPECT_EQ(cbo.ListIndex(), -1);
  EXPECT_EQ(cbo.Text(), "");
  f.Show();
  driver.Click(cbo);
  ASSERT_TRUE(cbo.DroppedDown());
  int l, t, w, h;
  cbo.DropRect(l, t, w, h);
  float rowY = static_cast<float>(t + cbo.ItemHeight() * 2 + cbo.ItemHeight() / 2);
  App::Get().MouseDown(static_cast<float>(l + 100), rowY, kLeftButton, 0);
  App::Get().MouseUp(static_cast<float>(l + 100), rowY, kLeftButton, 0);
  EXPECT_FALSE(cbo.DroppedDown());
  EXPECT_EQ(cbo.ListIndex(), 2);
  EXPECT_EQ(cbo.Text(), "ba");
  EXPECT_EQ(comboClicks, 2);
  driver.MouseDown(lst, kLeftButton, 0, 100, static_cast<float>(2 * kTwipsPerPixel + lst.ItemHeight() + 10));
  EXPECT_EQ(lst.ListIndex(), 1);
  EXPECT_EQ(lst.Text(), "hai");
  EXPECT_EQ(listClicks, 1);
  driver.Key(VK_DOWN);
  EXPECT_EQ(lst.ListIndex(), 2);
  lst.Clear();
  EXPECT_EQ(lst.ListCount(), 0);
  EXPECT_EQ(lst.ListIndex(), -1);
}

TEST(ModelImage, TakesThePictureSizeUnlessStretched) {
  TestDriver driver;
  Screen f;
  Image img(&f, "imgWR");
  img.Move(100, 100, 3000, 3000);
  auto pic = Picture::FromMemory(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20"/></svg>)");
  ASSERT_TRUE(pic);
  img.SetStretch(true);
  img.SetPicture(pic);
  EXPECT_EQ(img.Width(), 3000);
  img.SetStretch(false);
  EXPECT_EQ(img.Width(), 40 * kTwipsPerPixel);
  EXPECT_EQ(img.Height(), 20 * kTwipsPerPixel);
  img.SetPicture(LoadPicture("C:\\nowhere\\missing.gif"));  // a missing picture leaves it empty
  EXPECT_EQ(img.Picture(), nullptr);
}

TEST(ModelRepaint, SettersSkipUnchangedValuesAndMarkWhatChanged) {
  TestDriver driver;
  Screen f;
  Label lbl(&f, "lbl");
  lbl.SetCaption("5");
  lbl.ClearDirty();
  uint64_t v = SceneVersion();
  lbl.SetCaption("5");
  lbl.SetForeColor(lbl.ForeColor());
  lbl.Move(lbl.Left(), lbl.Top());
  EXPECT_EQ(SceneVersion(), v);
  EXPECT_EQ(lbl.DirtyBits(), 0u);
  lbl.SetCaption("10");
  EXPECT_GT(SceneVersion(), v);
  EXPECT_EQ(lbl.DirtyBits(), kDirtyContent);
  lbl.ClearDirty();
  lbl.SetForeColor(0xFFFFFF);
  EXPECT_EQ(lbl.DirtyBits(), kDirtyLook);
}

TEST(ModelKinds, RegisteredByNameForRenderers) {
  EXPECT_EQ(KindName(Label::StaticKind()), "Label");
  EXPECT_EQ(RegisterKind("TextBox"), TextBox::StaticKind());
  KindId movie = RegisterKind("Movie");
  EXPECT_EQ(RegisterKind("Movie"), movie);
  EXPECT_NE(movie, Label::StaticKind());
}

}  // namespace
