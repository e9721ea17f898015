// The layout check on a small form made by hand with faults whose place is known: every fault is
// found, under its rule and control, at 100 % and at 180 %, and nothing else is.
#include "tests/exercises/layout_check.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "platform/movie/Movie.h"
#include "platform/render/Pixmap.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/Feedback.h"
#include "shell/services/Layout.h"
#include "tests/support/ScreenFixture.h"

namespace ard::layoutcheck {
namespace {

using Key2 = std::pair<Rule, std::string>;

std::set<Key2> Found(const std::vector<Finding>& findings) {
  std::set<Key2> out;
  for (const Finding& f : findings) out.insert({f.rule, f.control});
  return out;
}

std::string Listed(const std::set<Key2>& keys) {
  std::string s;
  for (const auto& [rule, control] : keys) s += std::string(" ") + RuleName(rule) + ":" + control;
  return s;
}

// A form of 600 x 400 pixels at the work area's corner.
struct FaultyForm : ui::Form {
  ui::Label lblFits{this, "lblFits"};
  ui::Label lblWide{this, "lblWide"};      // a word wider than its fixed box
  ui::Label lblTall{this, "lblTall"};      // two lines in the height of one
  ui::Label lblSmall{this, "lblSmall"};    // 9 points
  ui::Label lblUnder{this, "lblUnder"};    // a picture box is painted over it
  ui::Label lblBeside{this, "lblBeside"};  // its box meets lblFits' box, its words do not
  ui::Label lblHidden{this, "lblHidden"};  // wide and tiny, but not shown
  ui::PictureBox picOver{this, "picOver"};
  ui::PictureBox picBoard{this, "picBoard"};
  ui::Label lblPastEdge{&picBoard, "lblPastEdge"};  // runs past the board's right edge
  ui::Label lblAway{&picBoard, "lblAway"};          // wholly outside the board: scrolled away
  ui::TextBox txtLong{this, "txtLong"};             // more digits than the box holds
  ui::TextBox txtFits{this, "txtFits"};
  ui::TextBox txtLow{this, "txtLow"};   // too low for its digits
  movie::Movie swfPad{this, "swfPad"};  // a number pad with keys of 20 pixels
  ui::TextBox txtScrolled{this, "txtScrolled"};  // three lines of reading in the room of one
  ui::TextBox txtRoomy{this, "txtRoomy"};        // the same lines with room for them
  ui::Image imgUnder{this, "imgUnder"};          // a picture box is painted over it
  ui::Image imgBeside{this, "imgBeside"};        // a picture box stands beside it
  ui::Image imgSquashed{this, "imgSquashed"};    // a round drawing stretched to a flat box
  ui::Image imgClickArea{this, "imgClickArea"};  // a clear picture stretched: nothing to see
  ui::PictureBox picLid{this, "picLid"};

  FaultyForm() : Form("frmFaulty") {
    SetBorderStyle(0);
    Move(0, 0, 9000, 6000);
    auto label = [](ui::Label& l, int left, int top, int width, int height, const char* caption, double points = 14) {
      l.SetBackStyle(0);
      l.SetFontSize(points);
      l.Move(left, top, width, height);
      l.SetCaption(caption);
    };
    label(lblFits, 300, 300, 3000, 450, "Số bé nhất");
    label(lblBeside, 2550, 300, 1500, 450, "");
    lblBeside.SetAlignment(ui::kAlignRight);
    lblBeside.SetCaption("là");
    label(lblWide, 300, 900, 900, 450, "1234567890");
    label(lblTall, 300, 1500, 3000, 300, "Hai dòng\nmột chỗ");
    lblTall.SetAutoSize(false);
    label(lblSmall, 300, 2100, 3000, 450, "Chữ nhỏ", 9);
    label(lblUnder, 4500, 300, 3000, 450, "Bị che khuất");
    label(lblHidden, 4500, 900, 300, 150, "Không ai thấy chữ này", 6);
    lblHidden.SetVisible(false);
    picOver.Move(5400, 150, 900, 750);
    picBoard.SetBorderStyle(0);
    picBoard.Move(4500, 1500, 3000, 1500);
    label(lblPastEdge, 1800, 300, 2400, 450, "Quá mép bảng");
    label(lblAway, 3600, 300, 1500, 450, "Ngoài bảng");
    auto box = [](ui::TextBox& t, int left, int top, int width, int height, const char* text) {
      t.SetBorderStyle(1);
      t.SetFontSize(16);
      t.Move(left, top, width, height);
      t.SetText(text);
    };
    box(txtLong, 300, 2700, 900, 480, "1234567");
    box(txtFits, 1500, 2700, 1500, 480, "123");
    box(txtLow, 3300, 2700, 900, 240, "45");
    swfPad.Move(300, 3600, 3000, 600);
    for (ui::TextBox* t : {&txtScrolled, &txtRoomy}) {
      t->SetMultiLine(true);
      box(*t, 4500, 3300, 2100, 480, "");
      t->SetText("Ba mươi\r\nbảy phần\r\ntám mươi");
    }
    txtScrolled.SetSelStart(static_cast<int>(txtScrolled.Text().size()));  // the caret at the end
    txtRoomy.Move(6750, 3300, 2100, 1500);
    for (ui::Image* i : {&imgUnder, &imgBeside}) {
      i->SetStretch(true);
      i->SetPicture(CommonPicture("Anh\\Nut1.svg"));
    }
    imgUnder.Move(4500, 5100, 600, 600);
    imgBeside.Move(6300, 5100, 600, 600);
    imgSquashed.SetStretch(true);
    imgSquashed.SetPicture(CommonPicture("Anh\\Nut1.svg"));
    imgSquashed.Move(7500, 5100, 720, 465);
    imgClickArea.SetStretch(true);
    imgClickArea.SetPicture(ui::Picture::FromMemory(
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4' viewBox='0 0 4 4'></svg>"));
    imgClickArea.Move(300, 4500, 3000, 300);
    picLid.Move(4800, 4950, 1350, 450);
  }
};

class LayoutCheck : public screentest::ScreenFixture {};

TEST_F(LayoutCheck, FindsEachFaultOfAHandMadeFormAndNothingElse) {
  FaultyForm form;
  form.swfPad.SetMovie(CommonPath("Flash\\Number\\mangso.swf"));
  ASSERT_EQ(form.swfPad.StandInKind(), "pad");
  const std::set<Key2> expected = {
      {Rule::Cut, "lblWide"}, {Rule::Cut, "lblTall"},      {Rule::Cut, "lblPastEdge"}, {Rule::Cut, "txtLong"},
      {Rule::Cut, "txtLow"},  {Rule::Covered, "lblUnder"}, {Rule::Small, "lblSmall"},  {Rule::Small, "swfPad"},
      {Rule::Cut, "txtScrolled"}, {Rule::Covered, "imgUnder"}, {Rule::Shape, "imgSquashed"},
  };
  for (double scale : {1.0, 1.8}) {
    SCOPED_TRACE(scale);
    const Scene scene = Describe(form, scale);
    const std::set<Key2> found = Found(Measure(scene, {}));
    EXPECT_EQ(found, expected) << "found:" << Listed(found) << "\nexpected:" << Listed(expected);
  }
}

// The same rules on a scene given as rectangles: what covers a word is its paint, not its box,
// and the frame's buttons are judged against the place of their face.
TEST_F(LayoutCheck, MeasuresAHandMadeScene) {
  Scene scene;
  Text word;
  word.control = "lblWord";
  word.z = 1;
  word.font.Size = 14;
  word.lines = {{"88", 20, 20}};
  word.own = {10, 10, 200, 40};
  word.shown = {0, 0, 800, 600};
  scene.texts.push_back(word);
  // Over the word: one cover opaque only where the word is not, one opaque all over, one painted
  // before the word.
  Cover ring{"shpRing", 2, {10, 10, 200, 40}, {0, 0, 800, 600}, std::vector<uint8_t>(200 * 40, 0)};
  for (int x = 0; x < 200; ++x) ring.alpha[static_cast<size_t>(x)] = 255;
  scene.covers = {ring,
                  {"picLid", 3, {30, 20, 10, 40}, {0, 0, 800, 600}, {}},
                  {"picBack", 0, {0, 0, 800, 600}, {0, 0, 800, 600}, {}}};
  // A picture opaque only in its right half, under boards: one over its clear half, one over
  // its right half but painted before it, one painted after it on its right half; and a word
  // written on it, which is no cover of a picture. The feedback picture is covered by words too.
  Picture card{{"imgCard", 4, {300, 10, 40, 40}, {0, 0, 800, 600}, std::vector<uint8_t>(40 * 40, 0)}};
  for (int y = 0; y < 40; ++y)
    for (int x = 20; x < 40; ++x) card.paint.alpha[static_cast<size_t>(y * 40 + x)] = 255;
  Picture feedback{{"imgWR", 4, {400, 10, 40, 40}, {0, 0, 800, 600}, {}}, true};
  scene.pictures = {card, feedback};
  scene.covers.push_back({"picClear", 5, {290, 0, 28, 60}, {0, 0, 800, 600}, {}, true});
  scene.covers.push_back({"picBefore", 3, {330, 0, 20, 60}, {0, 0, 800, 600}, {}, true});
  scene.covers.push_back({"picOn", 6, {335, 20, 10, 10}, {0, 0, 800, 600}, {}, true});
  scene.covers.push_back({"lblOn", 7, {322, 40, 130, 10}, {0, 0, 800, 600}, {}});
  scene.buttons = {{"btnFlash(2)", "btncheck.swf", {2, 4834, 7450, 750, 750}},
                   {"btnFlash(3)", "btnhelp.swf", {3, 6096, 7450, 750, 750}},
                   {"btnFlash(5)", "btnother.swf", {5, 0, 0, 750, 750}}};
  const std::map<std::string, Place> places = {{"btncheck.swf", {2, 4834, 7450, 750, 750}},
                                               {"btnhelp.swf", {3, 6396, 7450, 750, 750}}};
  const std::set<Key2> expected = {
      {Rule::Covered, "lblWord"}, {Rule::Covered, "imgCard"}, {Rule::Covered, "imgWR"}, {Rule::Place, "btnFlash(3)"}};
  const std::vector<Finding> findings = Measure(scene, places);
  EXPECT_EQ(Found(findings), expected) << Listed(Found(findings));
  for (const Finding& f : findings) {
    if (f.rule != Rule::Covered) continue;
    if (f.control == "imgCard") {
      EXPECT_EQ(f.detail.find("picClear"), std::string::npos) << f.detail;
      EXPECT_EQ(f.detail.find("picBefore"), std::string::npos) << f.detail;
      EXPECT_EQ(f.detail.find("lblOn"), std::string::npos) << f.detail;
      continue;
    }
    if (f.control == "imgWR") {
      EXPECT_NE(f.detail.find("lblOn"), std::string::npos) << f.detail;
      continue;
    }
    EXPECT_NE(f.detail.find("picLid"), std::string::npos) << f.detail;
    EXPECT_EQ(f.detail.find("shpRing"), std::string::npos) << f.detail;
    EXPECT_EQ(f.detail.find("picBack"), std::string::npos) << f.detail;
  }
}

// A raised exponent is read with its unit: the "2" of cm² may be smaller than running words, down
// to its own least size, but only where it stands raised at the end of its word; the same small
// digit low on the word's line, above it, away from it, three digits, letters, or a digit smaller
// still are too small.
TEST_F(LayoutCheck, JudgesARaisedExponentByItsOwnLeastSize) {
  Scene scene;
  const auto text = [](const char* control, const char* words, double points, float x, float y) {
    Text t;
    t.control = control;
    t.z = 1;
    t.font.Size = points;
    t.font.Bold = true;
    t.lines = {{words, x, y}};
    t.own = {0, 0, 800, 600};
    t.shown = {0, 0, 800, 600};
    return t;
  };
  ui::FontSpec unit;
  unit.Size = 17;
  unit.Bold = true;
  // Each exponent stands right after its own word, the words a line apart.
  const auto after = [&](const char* words) { return 20.0f + static_cast<float>(render::TextWidthPx(unit, 1, words)); };
  scene.texts = {
      text("lblUnit(0)", "7800 cm", 17, 20, 20),   text("lblMu(0)", "2", 10, after("7800 cm") + 1, 18),
      text("lblUnit(1)", "3190 cm", 17, 20, 80),   text("lblLow", "2", 10, after("3190 cm") + 1, 92),
      text("lblUnit(2)", "15 dm", 17, 20, 140),    text("lblTiny", "3", 7, after("15 dm") + 1, 140),
      text("lblUnit(3)", "2 m", 17, 20, 200),      text("lblWord", "ab", 10, after("2 m") + 1, 198),
      text("lblUnit(4)", "60 mm", 17, 20, 260),    text("lblWide", "123", 10, after("60 mm") + 1, 258),
      text("lblUnit(5)", "4 cm", 17, 20, 320),     text("lblAway", "2", 10, after("4 cm") + 60, 318),
      // On the top of the small letters of "m", as in m²; and a line above the word's line.
      text("lblUnit(6)", "5 m", 17, 20, 380),      text("lblMu(6)", "2", 10, after("5 m") + 1, 374),
      text("lblUnit(7)", "8 m", 17, 20, 460),      text("lblAbove", "2", 10, after("8 m") + 1, 438),
  };
  const std::set<Key2> expected = {{Rule::Small, "lblLow"},  {Rule::Small, "lblTiny"}, {Rule::Small, "lblWord"},
                                   {Rule::Small, "lblWide"}, {Rule::Small, "lblAway"},  {Rule::Small, "lblAbove"}};
  const std::set<Key2> found = Found(Measure(scene, {}));
  EXPECT_EQ(found, expected) << "found:" << Listed(found) << "\nexpected:" << Listed(expected);
}

// What stands behind words, on a rendered screen made by hand (white, with what the case draws):
// the contrast of the words' colour with the worst pixel behind them (the ratios worked out apart:
// #767676 on white 4.54:1, #777777 4.48:1, #949494 3.03:1, #959595 3.00:1 less a hair), anything
// but one plain ground within the least gap of the letters, and words nearer than the least gap
// to the words beside them. Every case at 100 % and 180 %.
TEST_F(LayoutCheck, JudgesWhatStandsBehindWordsFromTheirPixels) {
  struct Case {
    const char* name;
    uint32_t color;
    double points;
    bool bold;
    uint32_t ground;        // the shot's colour under the word's box
    int stroke;             // a line drawn on the shot, rows from the word's ink: 0 none
    int besideGap;          // a second word this many blank pixels right of the word's ink: -1 none
    std::set<Rule> expected;
    bool drawn = false;     // drawn by a movie: known as the box it fills and the lines drawn there
  };
  const Case cases[] = {
      {"dark enough", 0x767676, 14, false, 0xFFFFFF, 0, -1, {}},
      {"a hair too pale", 0x777777, 14, false, 0xFFFFFF, 0, -1, {Rule::Contrast}},
      {"large bold at 3:1", 0x949494, 18, true, 0xFFFFFF, 0, -1, {}},
      {"large bold below 3:1", 0x959595, 18, true, 0xFFFFFF, 0, -1, {Rule::Contrast}},
      {"large but not bold", 0x949494, 18, false, 0xFFFFFF, 0, -1, {Rule::Contrast}},
      {"silver on green", 0xC0C0C0, 14, false, 0x00A000, 0, -1, {Rule::Contrast}},
      {"white on dark green", 0xFFFFFF, 14, false, 0x006400, 0, -1, {}},
      {"a dark line through it", 0x000000, 14, false, 0xFFFFFF, 5, -1, {Rule::Crossed}},
      {"a white line through white on dark", 0xFFFFFF, 14, false, 0x000000, 5, -1, {Rule::Crossed, Rule::Contrast}},
      {"a line just above its ink", 0x000000, 14, false, 0xFFFFFF, -2, -1, {Rule::Crossed}},
      {"a line clear of it", 0x000000, 14, false, 0xFFFFFF, -4, -1, {}},
      {"a word one pixel away", 0x000000, 14, false, 0xFFFFFF, 0, 1, {Rule::Crowded}},
      {"a word two pixels away", 0x000000, 14, false, 0xFFFFFF, 0, 2, {}},
      {"a movie's dark words", 0x000000, 14, false, 0xFFFFFF, 0, -1, {}, true},
      {"a movie's words a hair too pale", 0x777777, 14, false, 0xFFFFFF, 0, -1, {Rule::Contrast}, true},
      {"a movie's large bold words at 3:1", 0x949494, 18, true, 0xFFFFFF, 0, -1, {}, true},
      {"a movie's silver words on green", 0xC0C0C0, 14, false, 0x00A000, 0, -1, {Rule::Contrast}, true},
      {"a dark line through a movie's words", 0x000000, 14, false, 0xFFFFFF, 5, -1, {Rule::Crossed}, true},
  };
  for (const Case& c : cases)
    for (double scale : {1.0, 1.8}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(scale));
      ui::FontSpec font;
      font.Size = c.points;
      font.Bold = c.bold;
      // Where the glyphs of "80" ink, found from a pixmap of their own.
      render::Pixmap pm(400, 200);
      ASSERT_TRUE(pm.Valid());
      pm.Clear();
      pm.DrawText(font, scale, "80", 0, 0, render::Rgba{0, 0, 0, 255});
      int left = 400, right = -1, top = 200, bottom = -1;
      const SDL_Surface* ps = pm.Surface();
      for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
          if ((reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(ps->pixels) + y * ps->pitch)[x] >> 24) >=
              128) {
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
          }
      ASSERT_GE(right, left);
      const int gap = static_cast<int>(std::lround(2 * scale));
      const float x0 = 40, y0 = 40;
      Scene scene;
      scene.scale = scale;
      scene.shotW = 600;
      scene.shotH = 300;
      scene.shot.assign(600 * 300, 0xFF000000u | c.ground);
      const auto text = [&](const char* control, float x) {
        Text t;
        t.control = control;
        t.z = 1;
        t.font = font;
        t.color = c.color;
        t.lines = {{"80", x, y0}};
        t.own = t.shown = {0, 0, 600, 300};
        if (c.drawn) {
          t.drawn = std::move(t.lines);
          t.lines.clear();
          t.points = c.points;
          t.area = {static_cast<int>(x) + left - 2, static_cast<int>(y0) + top - 2, right - left + 5, bottom - top + 5};
        }
        return t;
      };
      scene.texts.push_back(text("lblWord", x0));
      if (c.besideGap >= 0)
        scene.texts.push_back(text("lblNext", x0 + static_cast<float>(right + 1 + c.besideGap * gap / 2 - left)));
      if (c.stroke != 0) {
        const int row = c.stroke > 0 ? static_cast<int>(y0) + (top + bottom) / 2
                                     : static_cast<int>(y0) + top + c.stroke * gap / 2;
        // A pale line behind black words (14:1, only drawn across them), a white one behind white.
        const uint32_t ink = c.color == 0xFFFFFF ? 0xFFFFFFFFu : 0xFFC8C8C8u;
        for (int x = 0; x < 600; ++x) scene.shot[static_cast<size_t>(row * 600 + x)] = ink;
      }
      std::set<Rule> found;
      for (const Finding& f : Measure(scene, {})) found.insert(f.rule);
      EXPECT_EQ(found, c.expected);
    }
}

// A picture keeps the proportions of its drawing, a pixel of rounding and a small share aside: a
// round drawing of 32 x 32 pixels drawn 48 x 31 is squashed, one a pixel off at any scale is not,
// nor one squashed where none of it shows.
TEST_F(LayoutCheck, FindsAPictureOutOfTheShapeOfItsDrawing) {
  struct Case {
    const char* name;
    int width, height;  // the drawing's own, in pixels at 100 %
    SDL_Rect at;
    bool squashed;
  };
  const Case cases[] = {
      {"round as drawn", 32, 32, {10, 10, 32, 32}, false},
      {"round, larger", 32, 32, {10, 10, 58, 58}, false},
      {"a pixel off by rounding", 32, 32, {10, 10, 35, 34}, false},
      {"squashed flat", 32, 32, {10, 10, 48, 31}, true},
      {"stretched tall", 60, 20, {10, 10, 60, 40}, true},
      {"a wide picture 3 % wider", 200, 100, {10, 10, 206, 100}, false},
      {"a wide picture 6 % wider", 200, 100, {10, 10, 212, 100}, true},
      {"tiny, a pixel wider", 4, 4, {10, 10, 5, 4}, false},
      {"squashed but out of sight", 32, 32, {700, 10, 48, 31}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.drawings.push_back({"imgPic", c.at, {0, 0, 600, 400}, c.width * 15, c.height * 15});
    const std::set<Key2> found = Found(Measure(scene, {}));
    const std::set<Key2> expected = c.squashed ? std::set<Key2>{{Rule::Shape, "imgPic"}} : std::set<Key2>{};
    EXPECT_EQ(found, expected) << Listed(found);
  }
}

// The right and wrong pictures keep the shape of their drawing in a feedback box of another shape,
// as the frame shows them; the same picture set straight into that box is squashed.
TEST_F(LayoutCheck, TheFeedbackPictureKeepsItsShape) {
  struct Feedback : ui::Form {
    ui::Image imgWR{this, "imgWR"};
    Feedback() : Form("frmFeedback") {
      SetBorderStyle(0);
      Move(0, 0, 9000, 6000);
      imgWR.SetStretch(true);
      imgWR.Move(4800, 1200, 1500, 1500);
      imgWR.SetVisible(false);
    }
  };
  gSettings.FeedbackStyle = 2;  // the picture alone
  for (int pictureSet : {0, 1})
    for (double scale : {1.0, 1.25, 1.8}) {
      SCOPED_TRACE(std::to_string(pictureSet) + " at " + std::to_string(scale));
      Feedback shown;
      ShowRightFeedback(nullptr, &shown.imgWR, pictureSet);
      const Scene scene = Describe(shown, scale);
      ASSERT_EQ(scene.drawings.size(), 1u);
      EXPECT_EQ(Found(Measure(scene, {})).count({Rule::Shape, "imgWR"}), 0u);
      Feedback squashed;
      squashed.imgWR.SetPicture(shown.imgWR.Picture());
      squashed.imgWR.SetVisible(true);
      EXPECT_EQ(Found(Measure(Describe(squashed, scale), {})).count({Rule::Shape, "imgWR"}), 1u);
    }
}

// The words a movie draws are found where it draws them: the pixels of their solid ink on the
// rendered screen are the words' colour, or near it.
TEST_F(LayoutCheck, FindsTheWordsAMovieDrawsWhereItDrawsThem) {
  struct WithMovie : ui::Form {
    movie::Movie swfWR{this, "swfWR"};
    WithMovie() : Form("frmMovie") {
      SetBorderStyle(0);
      Move(0, 0, 9000, 6000);
      swfWR.Move(1500, 1200, 1800, 1800);
    }
  };
  for (double scale : {1.0, 1.125, 1.8}) {
    SCOPED_TRACE(scale);
    WithMovie form;
    form.swfWR.SetMovie(CommonPath("Flash\\Right\\R1.swf"));
    form.swfWR.GotoFrame(form.swfWR.TotalFrames() - 1);
    form.Show();
    const Scene scene = Describe(form, scale);
    const auto words = std::find_if(scene.texts.begin(), scene.texts.end(), [](const Text& t) { return !t.drawn.empty(); });
    ASSERT_NE(words, scene.texts.end());
    EXPECT_TRUE(words->lines.empty());
    EXPECT_TRUE(words->area.w > 0 && words->area.h > 0);
    render::Pixmap pm(scene.shotW, scene.shotH);
    ASSERT_TRUE(pm.Valid());
    pm.Clear();
    for (const PlacedLine& l : words->drawn) pm.DrawText(words->font, scale, l.text, l.x, l.y, render::Rgba{0, 0, 0, 255});
    int solid = 0, off = 0;
    const SDL_Surface* s = pm.Surface();
    for (int y = 0; y < scene.shotH; ++y)
      for (int x = 0; x < scene.shotW; ++x) {
        if ((reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24) < 250)
          continue;
        ++solid;
        const uint32_t shot = scene.shot[static_cast<size_t>(y * scene.shotW + x)] & 0xFFFFFFu;
        int d = 0;
        for (int shift = 0; shift < 24; shift += 8)
          d = std::max(d, std::abs(static_cast<int>((shot >> shift) & 0xFF) - static_cast<int>((words->color >> shift) & 0xFF)));
        off += d > 24;
      }
    EXPECT_GT(solid, 100);
    EXPECT_EQ(off, 0);
    EXPECT_TRUE(Found(Measure(scene, {})).empty()) << Listed(Found(Measure(scene, {})));
  }
}

// Nothing may cover the score box or a button of the frame's bar: a picture painted later over
// either is found, one painted before it or beside it is not.
TEST_F(LayoutCheck, FindsWhatCoversTheScoreBoxAndTheBar) {
  Scene scene;
  scene.guarded = {{"lblMark", 5, {700, 10, 80, 40}, {0, 0, 800, 600}, {}},
                   {"btnFlash(2)", 5, {300, 540, 50, 50}, {0, 0, 800, 600}, {}}};
  scene.covers = {{"picBoard", 9, {100, 30, 620, 400}, {0, 0, 800, 600}, {}, true},
                  {"picBehind", 2, {690, 0, 100, 100}, {0, 0, 800, 600}, {}, true},
                  {"picBeside", 9, {352, 540, 50, 50}, {0, 0, 800, 600}, {}, true}};
  const std::set<Key2> expected = {{Rule::Covered, "lblMark"}};
  const std::vector<Finding> findings = Measure(scene, {});
  EXPECT_EQ(Found(findings), expected) << Listed(Found(findings));
  scene.covers.push_back({"imgWR", 9, {320, 500, 60, 60}, {0, 0, 800, 600}, {}, true});
  EXPECT_EQ(Found(Measure(scene, {})), (std::set<Key2>{{Rule::Covered, "lblMark"}, {Rule::Covered, "btnFlash(2)"}}));
}

}  // namespace
}  // namespace ard::layoutcheck
