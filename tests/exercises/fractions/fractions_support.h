#pragma once
// Set-up of the tests that play the fraction screens: the program folder, a seeded generator, the
// screens registered, the teacher dialogs they open, pictures of what they show (with the overlap
// check of the PNG writer), and an exact rational arithmetic of its own to judge them by.
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "dispatch/Random.h"
#include "exercises/fractions/FractionScreen.h"
#include "exercises/fractions/FractionScreens.h"
#include "problems/draw/Random.h"
#include "tests/support/ScreenFixture.h"

namespace ard::fractionstest {

using namespace screentest;

__extension__ typedef __int128 Wide;

// A fraction in lowest terms with a positive denominator, on 128 bits.
struct Rational {
  Wide num = 0, den = 1;
  Rational(Wide n = 0, Wide d = 1) : num(n), den(d) {
    if (den < 0) {
      num = -num;
      den = -den;
    }
    const Wide g = Gcd(num < 0 ? -num : num, den);
    if (g > 1) {
      num /= g;
      den /= g;
    }
  }
  static Wide Gcd(Wide a, Wide b) {
    while (b != 0) {
      const Wide r = a % b;
      a = b;
      b = r;
    }
    return a;
  }
  friend Rational operator+(Rational x, Rational y) { return {x.num * y.den + y.num * x.den, x.den * y.den}; }
  friend Rational operator-(Rational x, Rational y) { return {x.num * y.den - y.num * x.den, x.den * y.den}; }
  friend Rational operator*(Rational x, Rational y) { return {x.num * y.num, x.den * y.den}; }
  friend Rational operator/(Rational x, Rational y) { return {x.num * y.den, x.den * y.num}; }
  friend bool operator==(Rational x, Rational y) { return x.num == y.num && x.den == y.den; }
};

// The sign between two non-negative fractions by their continued fractions: whole parts first,
// then the reciprocals of what is left. No cross product is formed.
inline std::string SignByContinuedFraction(int64_t a, int64_t b, int64_t c, int64_t d) {
  bool flipped = false;
  for (;;) {
    const int64_t p = a / b, q = c / d;
    if (p != q) return (p > q) != flipped ? ">" : "<";
    a -= p * b;
    c -= q * d;
    if (a == 0 || c == 0) {
      if (a == c) return "=";
      return (a > 0) != flipped ? ">" : "<";
    }
    std::swap(a, b);
    std::swap(c, d);
    flipped = !flipped;
  }
}

inline std::string Str(Wide v) { return std::to_string(static_cast<long long>(v)); }

class FractionsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(7, &RegisterFractionScreens, {"frmInputData", "frmInputTQTimer"});
    gSettings.GiftDisplay = false;
    SetDispatchRandomSource([](int low, int high) { return static_cast<int>(RandomNumber(low, high)); });
  }
  void TearDown() override {
    SetDispatchRandomSource(nullptr);
    ScreenFixture::TearDown();
  }

  // Opens the screen in the teacher's mode (the data button present) under `subCode`.
  template <class Screen>
  void Open(const std::string& subCode, std::function<void(Screen&)> play) {
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = subCode;
    ScreenFixture::Play<Screen>(Screen::kWindowName, std::move(play));
  }

  void Type(const std::string& text) { driver.TypeHere(text); }

  // The boxes on the screen and what they show, "" for a hidden box: the screen's answer shape.
  static std::vector<std::string> Shown(const std::vector<ui::TextBox*>& boxes) {
    std::vector<std::string> texts;
    for (const ui::TextBox* b : boxes) texts.push_back(b->Visible() ? "[" + b->Text() + "]" : "");
    return texts;
  }

  // Every shown box of the screen: inside the table, as long as its answer, answered right by
  // its expected text.
  void ExpectAnswerable(fractions::FractionScreen& s) {
    const std::vector<ui::TextBox*>& boxes = s.Boxes();
    bool any = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
      ui::TextBox* b = boxes[i];
      if (!b->Visible()) continue;
      any = true;
      const std::string& expected = s.ExpectedAnswers.at(i);
      EXPECT_FALSE(expected.empty()) << "box " << i;
      const bool sign = expected == "=" || expected == ">" || expected == "<";
      EXPECT_TRUE(sign || expected.find_first_not_of("0123456789") == std::string::npos) << expected;
      EXPECT_GE(b->MaxLength(), static_cast<int>(expected.size())) << "box " << i << " too short";
      EXPECT_GE(b->Left(), 0) << "box " << i;
      EXPECT_LE(b->Left() + b->Width(), s.PicTable.Width()) << "box " << i;
      b->SetText(expected);
    }
    EXPECT_TRUE(any);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  }
};

}  // namespace ard::fractionstest
