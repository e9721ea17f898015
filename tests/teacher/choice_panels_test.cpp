// The figure, point and picture choice panels of the points, figures and measures dialog: what
// their picks mean, each opened from its screen's teacher-data button with the picked problem on
// the screen after OK, the refusals of the lists without a default, and Cancel keeping the record.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Png.h"
#include "problems/draw/Random.h"
#include "teacher/ChoicePanels.h"
#include "teacher/frmInputDiemDt.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// The picture is drawn at random where several share the same counts, so the results of 40 seeds
// go into a set that is compared whole: a missing picture fails as much as an extra one. Rows
// expecting {0} hold counts without a picture, such as 3 points with 4 segments.
TEST(ChoicePanels, PointsAndSegmentsChooseTheirPicture) {
  const struct {
    int points, segments;
    std::set<int> pictures;
  } rows[] = {
      {3, 3, {1}},     {4, 4, {1, 4}}, {4, 5, {2}},     {4, 6, {3}},  {5, 6, {5, 6}}, {5, 7, {2}},
      {5, 9, {4}},     {5, 10, {1}},   {5, 12, {3}},    {6, 8, {1}},  {6, 11, {3}},   {6, 12, {2, 4}},
      {7, 10, {1}},    {7, 12, {3}},   {7, 14, {2}},    {8, 14, {1}}, {3, 4, {0}},    {8, 12, {0}},
      {0, 0, {0}},     {9, 14, {0}},
  };
  for (const auto& row : rows) {
    std::set<int> seen;
    for (uint32_t seed = 0; seed < 40; ++seed) {
      // Seeding before each call makes the draw repeatable. A pair such as {1, 4} for 4 points and
      // 4 segments needs enough seeds to bring up both pictures, or the row would fail.
      SeedRandom(seed);
      seen.insert(PointPictureFor(row.points, row.segments));
    }
    EXPECT_EQ(seen, row.pictures) << row.points << " points, " << row.segments << " segments";
  }
  // Every count a list offers has a picture.
  for (int points = 3; points <= 8; ++points)
    for (int segments : SegmentCountsFor(points)) EXPECT_NE(PointPictureFor(points, segments), 0) << points;
  // A point count below the smallest offered gives an empty list.
  EXPECT_TRUE(SegmentCountsFor(2).empty());
  // Comparing vectors checks the order too. The counts are not ascending, so sorting them would
  // fail here and would change what a list index stands for.
  EXPECT_EQ(SegmentCountsFor(7), (std::vector<int>{10, 14, 12}));
}

// Ten samples cover nine figures because figure 2 has two samples, told apart by sub-figures 1 and
// 2. Sample 3 is therefore figure 2 with sub-figure 2, sample 4 is figure 3, and from there the
// figure is the sample number less one.
TEST(ChoicePanels, SampleFiguresMapToTheScreensFigures) {
  const int16_t figures[] = {1, 2, 2, 3, 4, 5, 6, 7, 8, 9};
  const int16_t subFigures[] = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0};
  for (int n = 1; n <= 10; ++n) {
    // Samples count from 1 and the arrays from 0, hence n - 1.
    EXPECT_EQ(AddLineFigure(n), figures[n - 1]) << n;
    EXPECT_EQ(AddLineSubFigure(n), subFigures[n - 1]) << n;
    EXPECT_FALSE(AddLineQuestion(n).empty()) << n;
  }
  // The numbers just outside 1 to 10 map to 0, which is no figure.
  EXPECT_EQ(AddLineFigure(0), 0);
  EXPECT_EQ(AddLineFigure(11), 0);
  EXPECT_EQ(AddLineQuestion(8), "Kẻ thêm một đoạn thẳng để có một tam giác và một hình bình hanh.");
}

// Adds a way to reach the screens that have no sub code of their own, which OnScreen refuses with
// an assertion.
class ChoiceDialog : public DialogOnScreenTest<frmInputDiemDt> {
 protected:
  // The inside/outside screens open only from their alternating launcher, by its code.
  void OnAnyScreen(const char* window, std::function<void(ExerciseForm&)> play) {
    if (!screentest::SubCodeFor(window).empty()) return OnScreen(window, std::move(play));
    // Action and sub code get the same value, as OnScreen does for a screen with its own code.
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = "G2104";
    Play<ExerciseForm>(window, std::move(play));
  }
};

// What a row picks in its panel, and what it finds on the screen after OK.
using Picks = std::function<void(frmInputDiemDt&)>;
using Finds = std::function<void(ExerciseForm&)>;

// A missing label gives a marker text with its name instead of a null dereference, so the
// comparison fails readably and the other rows still run.
std::string Caption(const ExerciseForm& s, const char* label, int index = -1) {
  const ui::Label* l = s.Find<ui::Label>(label, index);
  return l ? l->Caption() : "<no " + std::string(label) + ">";
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Each row plays twice on one screen: picks then Cancel, where the record must be unchanged, and
// picks then OK, where the screen must show the problem. The pick function therefore runs on two
// separate openings, and the defaults it checks must hold at both.
TEST_F(ChoiceDialog, EveryScreenShowsThePickedProblemAndCancelKeepsItsOwn) {
  const struct {
    const char* window;
    // Used for the name of the picture file. The panel itself comes from the screen whose button
    // opens the dialog.
    int mode;
    const char* refusal;  // the message of an OK before any pick, "" for a panel that never refuses
    // Name of the label that carries the refusal; it is looked up only when the refusal text is
    // not empty.
    const char* refusalLabel;
    Picks pick;
    Finds find;
  } rows[] = {
      {"frmNoiHinhYC", 1, "", "",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<JoinFigurePanel>();
         EXPECT_EQ(p.CboHinh.Text(), "Tam giác");
         EXPECT_EQ(p.CboSoH.ListCount(), 6);
         p.CboHinh.SetListIndex(2);
         // The count list depends on the figure: six entries at first, five after this choice. The
         // assertion guards the reads of entries 3 and 4 below, and leaves only this function when
         // it fails.
         ASSERT_EQ(p.CboSoH.ListCount(), 5);
         EXPECT_EQ(p.CboSoH.Text(), "1");
         EXPECT_EQ(p.CboSoH.List(4), "9");
         p.CboSoH.SetListIndex(3);
       },
       [](ExerciseForm& s) {
         // The list index 2 becomes type 3, since types count from 1. The option holds the chosen
         // count itself, 5, and not its index 3.
         EXPECT_EQ(gProblem.ProblemType, 3);
         EXPECT_EQ(gProblem.ProblemOption, 5);
         EXPECT_EQ(Caption(s, "LblYc"), "Hãy nối các điểm để có 5 hình chữ nhật");
       }},
      {"frmNoiDiemDT", 2, "", "",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<JoinSegmentsPanel>();
         // The entry is padded with leading spaces and Text() returns them, so the expected text
         // must carry them too.
         EXPECT_EQ(p.cboNosegment.Text(), "         1");
         p.cboNosegment.SetListIndex(3);
       },
       [](ExerciseForm& s) {
         EXPECT_EQ(gProblem.ProblemType, 4);
         EXPECT_EQ(Caption(s, "LblYc"), "Hãy nối các điểm thành 4 đoạn thẳng");
       }},
      {"frmVeDiemTrongNgoai", 6, "Bạn chưa chọn hình", "LblError",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<PointsInOutPanel>();
         // Index 1 gives problem type 2 and index 2 gives three inside points. The outside count
         // is left alone, so Operator2 shows its default of 1.
         p.CboHinh2.SetListIndex(1);
         p.CboDiemtrong.SetListIndex(2);
       },
       [](ExerciseForm& s) {
         EXPECT_EQ(gProblem.ProblemType, 2);
         EXPECT_EQ(gProblem.Operator1, 3);
         EXPECT_EQ(gProblem.Operator2, 1);
         EXPECT_TRUE(Has(Caption(s, "lblcauhoi"), "Hãy vẽ 3 điểm ở trong")) << Caption(s, "lblcauhoi");
         EXPECT_TRUE(Has(Caption(s, "lblcauhoi"), "và 1 điểm ở ngoài")) << Caption(s, "lblcauhoi");
       }},
      {"frmDiemTrongNgoaiDS", 7, "", "",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<InOutFigurePanel>();
         EXPECT_FALSE(p.lblLoi.Visible());
         p.CboInOutHinh.SetListIndex(2);
       },
       [](ExerciseForm& s) {
         EXPECT_EQ(gProblem.ProblemType, 3);
         EXPECT_TRUE(Has(Caption(s, "LblYc", 0), "hình tròn?")) << Caption(s, "LblYc", 0);
       }},
      {"frmToMauDT", 8, "", "",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<SegmentColourPanel>();
         EXPECT_TRUE(p.Cbomau.Visible());
         EXPECT_EQ(p.lblVidu.Caption(), "VD: Hãy tô màu cho đoạn thẳng dài hơn (ngắn hơn)?");
         // Goes to the question without a colour and back before picking. The colour list must
         // hide, the example label must move, and the list must come back usable.
         p.Cboyc.SetListIndex(1);
         EXPECT_FALSE(p.Cbomau.Visible());
         EXPECT_EQ(p.lblVidu.Left(), 800);
         p.Cboyc.SetListIndex(0);
         EXPECT_TRUE(p.Cbomau.Visible());
         p.CboSegment.SetListIndex(1);
         p.Cbomau.SetListIndex(2);
       },
       [](ExerciseForm& s) {
         EXPECT_EQ(gProblem.ProblemType, 2);
         // The picks do not settle which of the two kinds is asked, so either one passes.
         EXPECT_TRUE(gProblem.QuestionKind == 1 || gProblem.QuestionKind == 2) << gProblem.QuestionKind;
         EXPECT_EQ(gProblem.ProblemData.Text(), "vàng");
         EXPECT_TRUE(Has(Caption(s, "lblcauhoi1"), "vàng")) << Caption(s, "lblcauhoi1");
       }},
      {"frmToMauDT", 8, "", "",
       [](frmInputDiemDt& d) { d.PanelAs<SegmentColourPanel>().Cboyc.SetListIndex(1); },
       [](ExerciseForm&) {
         // The question without a colour has the single kind 3; with the segment list untouched,
         // the type stays 1.
         EXPECT_EQ(gProblem.QuestionKind, 3);
         EXPECT_EQ(gProblem.ProblemType, 1);
       }},
      {"frmDemDiemDT", 9, "Bạn chưa chọn đủ dữ liệu!", "LblErr",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<PointCountPanel>();
         // The segment list stays empty until a point count is chosen, so an OK before that is
         // refused.
         EXPECT_EQ(p.Cbodt.ListCount(), 0);
         // Point counts start at 3, so index 2 means 5 points.
         p.Cbodiem.SetListIndex(2);
         ASSERT_EQ(p.Cbodt.ListCount(), 5);
         EXPECT_EQ(p.Cbodt.List(4), "             12");
         // Right after the refill the picture is already one of the two for 5 points and 6
         // segments. Index 2 then means 9 segments, whose single picture is 4.
         EXPECT_TRUE(p.Picture() == 5 || p.Picture() == 6) << p.Picture();
         p.Cbodt.SetListIndex(2);
         EXPECT_EQ(p.Picture(), 4);
       },
       [](ExerciseForm& s) {
         // The maximum holds the points and the option holds the picture number, while the
         // expected answers are the points and then the segments.
         EXPECT_EQ(gProblem.ProblemMax, 5);
         EXPECT_EQ(gProblem.ProblemOption, 4);
         EXPECT_EQ(Joined(s.ExpectedAnswers), "5|9|");
       }},
      {"frmDemHinhYC", 10, "Bạn chưa chọn hình!", "lblsai",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<CountShapePanel>();
         // Another shape is chosen first, so the final pick has to replace an earlier one. Index 2
         // ends up as 3 in Denominator.
         p.Cboloaihinh.SetListIndex(3);
         EXPECT_EQ(p.lblquesex.Caption(), "Hãy đếm xem có bao nhiêu hình tam tròn?");
         p.Cboloaihinh.SetListIndex(2);
         EXPECT_TRUE(p.lblquesex.Visible());
       },
       [](ExerciseForm& s) {
         EXPECT_EQ(gProblem.Denominator, 3);
         EXPECT_TRUE(Has(Caption(s, "LblYc"), "tam giác")) << Caption(s, "LblYc");
       }},
      {"frmKeThemDT", 11, "", "",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<AddLinePanel>();
         EXPECT_TRUE(p.mau[1].Visible());
         // All ten samples must have their picture loaded, including those still hidden.
         for (int n = 1; n <= 10; ++n) EXPECT_NE(p.mau[n].Picture(), nullptr) << "sample " << n;
         p.CboHinhKeThem.SetListIndex(2);
         // Index 2 is sample 3, and it must be the only one shown. The position checks below pin
         // the place where the chosen sample stands.
         for (int n = 1; n <= 10; ++n) EXPECT_EQ(p.mau[n].Visible(), n == 3) << n;
         EXPECT_EQ(p.mau[3].Left(), 990);
         EXPECT_EQ(p.mau[3].Top(), 570);
         EXPECT_NE(p.mau[3].Picture(), nullptr);
         EXPECT_EQ(p.LblHoi.Caption(), "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình vuông.");
       },
       [](ExerciseForm& s) {
         // Sample 3 splits into figure 2 and sub-figure 2, the mapping tested above for
         // AddLineFigure and AddLineSubFigure.
         EXPECT_EQ(gProblem.ProblemType, 2);
         EXPECT_EQ(gProblem.ProblemOption, 2);
         EXPECT_TRUE(Has(Caption(s, "LblYc"), "một hình tam giác và một hình vuông")) << Caption(s, "LblYc");
       }},
      {"frmKeThemDT", 11, "", "",
       [](frmInputDiemDt& d) {
         // The value is planted after the Cancel pass has read the record, so Cancel must bring
         // back the value from before the dialog rather than merely skip its own writes.
         gProblem.ProblemOption = 9;  // left alone for every figure but the second
         d.PanelAs<AddLinePanel>().CboHinhKeThem.SetListIndex(6);
       },
       [](ExerciseForm& s) {
         // Index 6 is sample 7, which is figure 6 because figure 2 takes two samples.
         EXPECT_EQ(gProblem.ProblemType, 6);
         EXPECT_EQ(gProblem.ProblemOption, 9);
         EXPECT_TRUE(Has(Caption(s, "LblYc"), "hai hình tam giác và một hình chữ nhật")) << Caption(s, "LblYc");
       }},
      {"frmToMau", 14, "", "",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<ColourQuestionPanel>();
         EXPECT_EQ(p.Lblexameple.Caption(), "Hãy tô màu đỏ cho cột đèn cao hơn");
         p.Cboidq.SetListIndex(3);
         EXPECT_EQ(p.Lblexameple.Caption(), "Hãy tô màu xanh cho bút chì ngắn hơn");
         p.Cbocolors.SetListIndex(2);
       },
       [](ExerciseForm& s) {
         EXPECT_EQ(gProblem.QuestionKind, 4);
         EXPECT_EQ(gProblem.ProblemData.Text(), "vàng");
         EXPECT_TRUE(Has(Caption(s, "lblcauhoi"), "vàng")) << Caption(s, "lblcauhoi");
       }},
      {"frmHTruCau", 16, "", "",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<SolidsPanel>();
         p.Cmbchonhinh.SetListIndex(2);
         EXPECT_EQ(p.OptTypeQuest[0].Caption(), "Đếm hình trụ, hình cầu");
         // The third entry has one question, so the other three option buttons must disappear.
         for (int i = 1; i < 4; ++i) EXPECT_FALSE(p.OptTypeQuest[i].Visible()) << i;
       },
       [](ExerciseForm&) {
         EXPECT_EQ(gProblem.ProblemType, 3);
         // Both options are accepted, because the pick leaves open which of the two is set.
         EXPECT_TRUE(gProblem.ProblemOption == 5 || gProblem.ProblemOption == 6) << gProblem.ProblemOption;
       }},
      {"frmHTruCau", 16, "", "",
       [this](frmInputDiemDt& d) {
         auto& p = d.PanelAs<SolidsPanel>();
         // Passes through the entry that hides three options, so that they must reappear with
         // their captions when the second entry is chosen.
         p.Cmbchonhinh.SetListIndex(2);
         p.Cmbchonhinh.SetListIndex(1);
         EXPECT_TRUE(p.OptTypeQuest[3].Visible());
         EXPECT_EQ(p.OptTypeQuest[2].Caption(), "Đồ vật nào có dạng hình cầu");
         driver.Click(p.OptTypeQuest[2]);
       },
       [](ExerciseForm&) {
         EXPECT_EQ(gProblem.ProblemType, 2);
         // Option buttons count from 0 and the recorded option from 1, so button 2 gives 3.
         EXPECT_EQ(gProblem.ProblemOption, 3);
       }},
      {"frmClickIMG", 25, "", "",
       [](frmInputDiemDt& d) {
         EXPECT_EQ(gProblem.ProblemOption, 1);  // the default pick is in the record at once
         EXPECT_EQ(gProblem.ProblemMax, 3);
         auto& p = d.PanelAs<ClickImagePanel>();
         p.CboChonHinh.SetListIndex(3);
         p.CboSoLuongHinh.SetListIndex(2);
         // The record follows the list while the dialog is still open. Cancel must therefore
         // restore it, since leaving it alone would keep the pick.
         EXPECT_EQ(gProblem.ProblemOption, 4);
       },
       [](ExerciseForm&) {
         EXPECT_EQ(gProblem.ProblemOption, 4);
         // The counts start at 3, so index 2 gives 5.
         EXPECT_EQ(gProblem.ProblemMax, 5);
       }},
      {"frmGroupIMG", 26, "", "",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<GroupImagePanel>();
         const ui::Form* screen = nullptr;
         for (ui::Form* f : ui::App::Get().Forms())
           if (f->Name() == "frmGroupIMG") screen = f;
         // The preview is compared with the pictures of the screen behind the dialog, so that
         // screen must be found among the open forms first.
         ASSERT_NE(screen, nullptr);
         EXPECT_EQ(p.imgGroupIMG.Picture(), screen->Find<ui::PictureBox>("picHome", 0)->Picture());
         p.cboGroupIMG.SetListIndex(1);
         p.cboGroupIMG1.SetListIndex(3);
         EXPECT_EQ(p.imgGroupIMG.Picture(), screen->Find<ui::PictureBox>("picHome", 3)->Picture());
         // Two null pictures would also compare equal, so null is ruled out separately.
         EXPECT_NE(p.imgGroupIMG.Picture(), nullptr);
       },
       [](ExerciseForm& s) {
         EXPECT_EQ(gProblem.Operand1, 1);
         EXPECT_EQ(gProblem.ProblemOption, 4);
         EXPECT_TRUE(s.Find<ui::PictureBox>("picHome", 3)->Visible());
         EXPECT_TRUE(Has(Caption(s, "lblCauhoi"), "hình tròn")) << Caption(s, "lblCauhoi");
       }},
      {"frmDiemTrenDuongDoan", 28, "", "",
       [](frmInputDiemDt& d) {
         auto& p = d.PanelAs<PointOnLinePanel>();
         p.CboDuongThangDoanThang.SetListIndex(1);
         p.CboDiemTrenNgoai.SetListIndex(1);
       },
       [](ExerciseForm&) {
         EXPECT_EQ(gProblem.ProblemType, 2);
         EXPECT_EQ(gProblem.ProblemVariant, 2);
       }},
  };
  // The fields these panels write, to find them as they were after Cancel.
  auto written = [] {
    // Turning the fields into doubles lets one vector comparison cover them all. A panel that
    // writes a further field needs it added here, or a Cancel that fails to restore it would go
    // unnoticed; the text in ProblemData is compared on its own.
    const ProblemRecord& r = gProblem;
    return std::vector<double>{double(r.ProblemType), double(r.ProblemOption), double(r.ProblemMax),
                               double(r.ProblemVariant), double(r.Operand1), double(r.Operator1),
                               double(r.Operator2), double(r.QuestionKind), double(r.Denominator)};
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.window);
    OnAnyScreen(row.window, [&](ExerciseForm& s) {
      // Read before the dialog opens, because some panels write their default picks as soon as
      // they open.
      const std::vector<double> before = written();
      const std::string data = gProblem.ProblemData.Text();
      InDialog(s, [&](frmInputDiemDt& d) {
        row.pick(d);
        driver.Click(d.Command2);
      });
      EXPECT_FALSE(gTeacherData.InputDataOk);
      EXPECT_EQ(written(), before);
      EXPECT_EQ(gProblem.ProblemData.Text(), data);

      InDialog(s, [&](frmInputDiemDt& d) {
        ASSERT_NE(d.Panel(), nullptr);
        // OK comes before any pick here. The dialog must stay open with its message showing, and
        // the picks that follow prove that it can still be completed.
        if (*row.refusal) {
          driver.Click(d.Command1);
          ASSERT_TRUE(d.Loaded());
          const ui::Label* label = d.Find<ui::Label>(row.refusalLabel);
          ASSERT_NE(label, nullptr);
          EXPECT_TRUE(label->Visible());
          EXPECT_EQ(label->Caption(), row.refusal);
          EXPECT_FALSE(gTeacherData.InputDataOk);
        }
        row.pick(d);
        // The picture has to be taken before OK, which unloads the dialog.
        EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / ("frmInputDiemDt_" + std::to_string(row.mode) + ".png")).string()));
        driver.Click(d.Command1);
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_TRUE(gTeacherData.InputDataOk);
      // Runs after the button press has returned, when the screen has taken over the new problem.
      row.find(s);
    });
  }
}

// The planted 7 and 9 differ from what the panel writes, so finding them afterwards proves a real
// restore. While the dialog is open, index 2 has already put 3 in the record.
TEST_F(ChoiceDialog, EscapeLeavesThePicturePicksOutOfTheRecord) {
  OnScreen("frmClickIMG", [&](ExerciseForm& s) {
    gProblem.ProblemOption = 7;
    gProblem.ProblemMax = 9;
    InDialog(s, [&](frmInputDiemDt& d) {
      d.PanelAs<ClickImagePanel>().CboChonHinh.SetListIndex(2);
      EXPECT_EQ(gProblem.ProblemOption, 3);
      driver.Key(ui::VK_ESCAPE);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemOption, 7);
    EXPECT_EQ(gProblem.ProblemMax, 9);
  });
}

// The first opening picks a figure and ends with OK; the second must not remember it, and must
// refuse an OK again.
TEST_F(ChoiceDialog, EveryOpeningStartsWithTheFigureUnpicked) {
  OpenInMode(6, [&](frmInputDiemDt& d) {
    auto& p = d.PanelAs<PointsInOutPanel>();
    EXPECT_EQ(p.CboHinh2.ListIndex(), -1);
    EXPECT_FALSE(p.LblError.Visible());
    p.CboHinh2.SetListIndex(0);
    driver.Click(d.Command1);
    EXPECT_FALSE(d.Loaded());
  });
  // Index 0 gives type 1, and both point counts keep their default of 1.
  EXPECT_EQ(gProblem.ProblemType, 1);
  EXPECT_EQ(gProblem.Operator1, 1);
  EXPECT_EQ(gProblem.Operator2, 1);
  OpenInMode(6, [&](frmInputDiemDt& d) {
    EXPECT_EQ(d.PanelAs<PointsInOutPanel>().CboHinh2.ListIndex(), -1);
    // The refused OK leaves the dialog open, and OpenWithSelector closes it after this step.
    driver.Click(d.Command1);
    EXPECT_TRUE(d.Loaded());
  });
  // False again although the first opening was accepted, so an old OK does not carry over to a
  // refused opening.
  EXPECT_FALSE(gTeacherData.InputDataOk);
}

}  // namespace
}  // namespace ard::teacher
