/*
 * Builds, judges and gives hints for word problems in which one number is d times another.
 * MakeRelation draws the numbers, words the question and fills the five expected boxes.
 * JudgeRelation and RelationHint both read that same problem, so it has to stay unchanged while
 * the pupil works on it. Variant 1 is a product whose factors may trade places; the others are
 * quotients with one fixed order.
 */
#include "exercises/numbers/NumberRelation.h"

#include <algorithm>
#include <vector>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "shell/services/RandomData.h"
#include "shell/services/WordLists.h"

namespace ard::numbers {
namespace {

int Draw(int low, int high) { return static_cast<int>(RandomNumber(low, high)); }
std::string Str(int n) { return std::to_string(n); }

// In MakeRelation's problems a, b and d are at least 1, so an empty box, which Val reads as 0,
// matches none of them.
bool SameValue(const std::string& typed, int value) { return text::Val(typed) == static_cast<double>(value); }

}  // namespace

std::string RelationProblem::Calculation() const {
  return expected[0] + " " + expected[1] + " " + expected[2] + " = " + expected[3];
}

std::string RelationProblem::Answer() const { return text::Trim(expected[4] + " " + unit); }

RelationProblem MakeRelation(int variant, int factor) {
  RelationProblem p;
  p.variant = variant >= 1 && variant <= 5 ? variant : 1;
  p.d = factor > 0 ? factor : Draw(2, 9);
  // Variants 1, 2 and 4 keep k within 10. Variants 3 and 5 let it grow while a stays within 999: d
  // = 4 allows k up to 249, so a is at most 996. Variant 1 puts the smaller number in a, the
  // others the larger.
  if (p.variant <= 2 || p.variant == 4) {
    const int k = Draw(1, 10);
    p.a = p.variant == 1 ? k : k * p.d;
    p.b = p.variant == 1 ? k * p.d : k;
  } else {
    // A teacher's factor above 999 still leaves a number to take a part of.
    const int k = Draw(1, std::max(1, 999 / p.d));
    p.b = k;
    p.a = k * p.d;
  }

  const std::vector<std::string> nouns = GetObjectNouns();
  const std::vector<std::string> classifiers = GetObjectClassifiers();
  // One index serves both lists, so a noun keeps its own classifier.
  const size_t j = static_cast<size_t>(Draw(0, static_cast<int>(nouns.size()) - 1));
  const std::string noun = nouns[std::min(j, nouns.size() - 1)];
  // "cây kem" has no classifier of its own.
  p.unit = text::Trim(classifiers[std::min(j, classifiers.size() - 1)] + " " + noun);
  const std::string a = Str(p.a), b = Str(p.b), d = Str(p.d);
  switch (p.variant) {
    case 1: {
      const std::vector<std::string> names = GetPersonNames();
      // Two different indexes, so that P and Q are not the same entry; names 1 and 2 stand in when
      // nothing is drawn.
      const auto picked = PickDistinct(static_cast<int32_t>(names.size()) - 1, 0, 2, true);
      const std::string P = text::Trim(names[picked ? static_cast<size_t>((*picked)[0]) : 1]);
      const std::string Q = text::Trim(names[picked ? static_cast<size_t>((*picked)[1]) : 2]);
      p.question = "Bạn " + P + " có " + a + " " + p.unit + ". Bạn " + Q + " có nhiều gấp " + d + " lần bạn " + P +
                   ". Hỏi " + Q + " có bao nhiêu " + p.unit + "?";
      p.expected = {a, "x", d, b, b};
      break;
    }
    case 2:
      p.question = "Mẹ có " + a + " " + p.unit + ". Sau khi đem bán, số " + noun + " giảm đi " + d +
                   " lần. Hỏi mẹ còn lại bao nhiêu " + p.unit + "?";
      p.expected = {a, ":", d, b, b};
      break;
    case 3:
      // The answer is d, a number of times, so the drawn object gives way: a = 12 and b = 4 expect
      // 12 : 4 = 3 lần.
      p.unit = "lần";
      p.question = "Cho hai số " + b + " và " + a + ". Hỏi số thứ hai gấp mấy lần số thứ nhất?";
      p.expected = {a, ":", b, d, d};
      break;
    case 4:
      p.unit.clear();
      p.question = "Cho hai số " + b + " và " + a + ". Hỏi số bé bằng một phần mấy số lớn?";
      p.expected = {a, ":", b, d, d};
      break;
    default:
      p.unit.clear();
      p.question = "Cho số " + a + ". Hỏi 1/" + d + " của số này là bao nhiêu?";
      p.expected = {a, ":", d, b, b};
      break;
  }
  return p;
}

RelationJudgement JudgeRelation(const RelationProblem& p, const RelationBoxes& typed) {
  RelationJudgement j;
  const std::string sign = text::LCase(typed[1]);
  j.wrong[0] = !IsDigitsOnly(typed[0]);
  j.wrong[1] = sign != "x" && sign != ":";
  // Returning here leaves right at false and the last three boxes unmarked, whatever they hold.
  if (j.wrong[0] || j.wrong[1]) return j;
  if (p.variant == 1) {
    // These boxes are compared as text, so "012" is wrong for 12, while a capital "X" passes as
    // the sign.
    for (int i : {1, 3, 4})
      j.wrong[static_cast<size_t>(i)] = text::LCase(typed[static_cast<size_t>(i)]) != p.expected[static_cast<size_t>(i)];
    const bool inOrder = SameValue(typed[0], p.a) && SameValue(typed[2], p.d);
    const bool swapped = SameValue(typed[0], p.d) && SameValue(typed[2], p.a);
    // Both factor boxes are marked together: for 3 x 4 the pairs 3, 4 and 4, 3 are right, and 3, 5
    // marks both.
    j.wrong[0] = j.wrong[2] = !(inOrder || swapped);
  } else {
    // An "x" got past the check above but is wrong for a quotient; the numbers are still compared,
    // so each wrong box gets its mark.
    j.wrong[1] = typed[1] != ":";
    for (int i : {0, 2, 3, 4})
      j.wrong[static_cast<size_t>(i)] = !SameValue(typed[static_cast<size_t>(i)],
                                                  static_cast<int>(text::Val(p.expected[static_cast<size_t>(i)])));
  }
  j.right = std::none_of(j.wrong.begin(), j.wrong.end(), [](bool w) { return w; });
  return j;
}

std::string RelationHint(const RelationProblem& p, int box, const RelationBoxes& typed) {
  if (box < 0 || box > 4) return {};
  const std::string& own = p.expected[static_cast<size_t>(box)];
  if (p.variant != 1 || (box != 0 && box != 2)) return own;
  // 2 - box turns 0 into 2 and 2 into 0. For 3 x 4 with "4" typed in box 2, box 0 is offered 3;
  // with "3" there it is offered 4, an order JudgeRelation also takes.
  const std::string& other = typed[static_cast<size_t>(2 - box)];
  if (other.empty()) return own;
  if (SameValue(other, p.a)) return Str(p.d);
  if (SameValue(other, p.d)) return Str(p.a);
  return own;
}

}  // namespace ard::numbers
