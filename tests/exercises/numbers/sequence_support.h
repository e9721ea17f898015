#pragma once
// What the tests of the sequence, triple, Roman numeral and common denominator screens share:
// the screens registered with their teacher dialogs, pictures of what they show, and the walk
// to the continue question.
#include <string>
#include <vector>

#include "exercises/numbers/SequenceScreens.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "tests/support/ScreenFixture.h"

namespace ard::sequencetest {

using namespace screentest;

class SequenceTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(17, &RegisterSequenceScreens, {"frmInputDiemDt", "frmInputData2"});
    gSettings.GiftDisplay = false;
  }
  // Every picture is checked as it is taken: what a pupil reads or uses (words, boxes, the pad,
  // the feedback, the score) overlaps nothing else of the kind and lies whole on its panel.
  std::filesystem::path Png(const ui::Form& f, const std::string& name) {
    ExpectNothingOverlaps(f, name);
    return ScreenFixture::Png(f, name);
  }
  static void ExpectNothingOverlaps(const ui::Form& f, const std::string& what) {
    struct Item {
      const ui::Control* c;
      int l, t, r, b;
    };
    const auto& s = static_cast<const ScreenFrame&>(f);
    std::vector<Item> items;
    for (const ui::Control* c : f.AllControls()) {
      if (!c->IsShown() || c->Width() <= 0 || c->Height() <= 0) continue;
      const auto* label = ui::As<ui::Label>(const_cast<ui::Control*>(c));
      const bool reads = (label && !label->Caption().empty()) || ui::As<ui::TextBox>(const_cast<ui::Control*>(c)) ||
                         c == &s.swfdayso || c == &s.swfWR || c == &s.imgWR || c == &s.lblMark;
      if (!reads) continue;
      items.push_back({c, c->ScreenLeft(), c->ScreenTop(), c->ScreenLeft() + c->Width(), c->ScreenTop() + c->Height()});
      if (const auto* panel = dynamic_cast<const ui::PictureBox*>(c->Parent())) {
        EXPECT_TRUE(c->Left() >= 0 && c->Top() >= 0 && c->Left() + c->Width() <= panel->ScaleWidth() &&
                    c->Top() + c->Height() <= panel->ScaleHeight())
            << what << ": " << c->Name() << "(" << c->Index() << ") leaves " << panel->Name();
      }
    }
    for (size_t i = 0; i < items.size(); ++i)
      for (size_t j = i + 1; j < items.size(); ++j) {
        const Item &p = items[i], &q = items[j];
        const bool meet = p.l < q.r && q.l < p.r && p.t < q.b && q.t < p.b;
        EXPECT_FALSE(meet) << what << ": " << p.c->Name() << "(" << p.c->Index() << ") overlaps " << q.c->Name() << "("
                           << q.c->Index() << ")";
      }
  }
  static std::string PictureStem(const ui::Image& image) {
    return image.Picture() ? image.Picture()->Path().stem().string() : std::string();
  }
};

}  // namespace ard::sequencetest
