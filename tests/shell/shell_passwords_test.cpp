/*
 * Checks lesson passwords at two levels: the functions that store and compare them, and the
 * dialogs that ask for them while a lesson is read. The dialog tests write a lesson to a scratch
 * file, queue the answers and then call ReadLessonFile, which asks for the read password before
 * the modify password. The result is its return value together with gLesson.AccessMode: 1 for full
 * rights, 2 for read-only, 0 for refused. A password field may hold clear text or a salted digest,
 * and both must accept the same typed text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/Gtest.h"
#include "shell/lessons/CheckPassword.h"
#include "shell/lessons/LessonFile.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/Passwords.h"
#include "shell_support.h"

namespace ard {
namespace {

TEST(ShellPasswords, TheThreeFieldFormsMatchAsTheyShould) {
  struct Case {
    std::string field;
    const char* typed;
    bool matches;
  };
  const std::string digest = StorePassword("Lop2A");
  // Outer spaces are dropped and the letters a to z fold before comparing, so "  Lop2A " and
  // "lop2a" are equal. A field of spaces counts as no password and matches only blank input. The
  // digest rows repeat these rules for the stored form.
  const Case cases[] = {
      {"", "", true},           {"", "   ", true},         {"", "x", false},
      {"     ", "", true},      {"Lop2A", " lop2a ", true}, {"LOP2A", "Lop2a", true},
      {"Lop2A", "Lop2B", false}, {"  Lop2A ", "lop2a", true}, {"Lop2A", "", false},
      {"cô giáo", "CÔ GIÁO", false},  // only a to z fold
      // TCVN3 has no toned capitals: Á is stored as á and so compares equal to it.
      {"cô giáo", "cô GIÁO", true}, {"cô giáo", " cô giáo", true},
      {digest, "Lop2A", true},  {digest, "  lop2a  ", true}, {digest, "LOP2A", true},
      {digest, "Lop2", false},  {digest, "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PasswordMatches(c.field, c.typed), c.matches) << "typed \"" << c.typed << "\"";
}

TEST(ShellPasswords, TheDigestFormHidesThePassword) {
  const std::string a = StorePassword("bimat");
  const std::string b = StorePassword("bimat");
  // One mark character and 14 characters after it.
  ASSERT_EQ(a.size(), 15u);
  EXPECT_EQ(a[0], kDigestMark);
  EXPECT_NE(a[1], ' ');
  // Accepts 0x21 to 0x7E: printable characters without the space, so trimming cannot shorten a
  // digest.
  for (char c : a.substr(1)) EXPECT_TRUE(c > ' ' && c < 0x7F);
  EXPECT_TRUE(IsDigestPassword(a));
  EXPECT_NE(a, b);  // salted: the same password does not look the same twice
  // The capitals are searched for as well, because the password is compared with its letter case
  // folded.
  EXPECT_EQ(a.find("BIMAT"), std::string::npos);
  EXPECT_EQ(a.find("bimat"), std::string::npos);
  // A blank password stays an empty field instead of becoming a digest, so a lesson without a
  // password can still be recognised.
  EXPECT_EQ(StorePassword("   "), "");
  EXPECT_TRUE(IsBlankPassword(StorePassword("")));

  EXPECT_TRUE(IsDigestPassword(SecurePasswordField("co giao")));
  EXPECT_TRUE(PasswordMatches(SecurePasswordField("co giao"), "CO GIAO"));
  // A field that is already a digest passes through unchanged. Hashing it again on each save would
  // lock out the real password.
  EXPECT_EQ(SecurePasswordField(a), a);
  EXPECT_EQ(SecurePasswordField(""), "");
}

// Digest fields as lessons saved by earlier versions of the program hold them (fixed salts):
// every one must still be matched by its password and by no other, byte for byte the same form.
TEST(ShellPasswords, DigestsSavedBeforeStillMatch) {
  struct Known {
    std::string typed;
    std::string field;
  };
  // The mark is a separate literal because a hex escape takes in all hex digits that follow:
  // "\x01a1" would be read as one escape.
  const Known known[] = {
      {"Lop2A", "\x01" "a1./nvh8wNLPy."},
      {"bimat", "\x01" "Zz09HcSNWckWne"},
      {"cô giáo", "\x01" "Qx7kfaoidAqh7k"},
      {std::string(100, 'x'), "\x01" "....6xHHS6ryEt"},  // longer than a hash block
      {"1", "\x01" "zzzzYNAk8ajddi"},
  };
  for (const Known& k : known) {
    ASSERT_EQ(k.field.size(), 15u);
    EXPECT_TRUE(IsDigestPassword(k.field)) << k.typed;
    EXPECT_TRUE(PasswordMatches(k.field, k.typed)) << k.typed;
    EXPECT_TRUE(PasswordMatches(k.field, " " + k.typed + " ")) << k.typed;
    // Each of the five fields is tried with the four other passwords, 20 pairs in all, and the
    // address comparison skips its own.
    for (const Known& other : known) {
      if (&other != &k) {
        EXPECT_FALSE(PasswordMatches(k.field, other.typed)) << k.typed << " / " << other.typed;
      }
    }
  }
}

// A lesson with the given passwords (clear text, as an older file holds them), written to a file.
class ShellPasswordDialogs : public shelltest::ShellTest {
 public:
  // Uses EncodeLesson directly, since WriteLessonFile turns clear passwords into digests. A
  // usePassword of -1 switches the passwords on and 0 switches them off. Each call overwrites the
  // same file, so a lesson must be read before the next one is made.
  std::string LessonWith(int16_t usePassword, const std::string& read, const std::string& modify) {
    LessonFile l;
    l.LessonName = "Bài có mật khẩu";
    l.UsePassword = usePassword;
    l.ReadPassword = read;
    l.ModifyPassword = modify;
    l.Activities.insert(l.Activities.begin(), LessonActivity{});
    const std::filesystem::path file = Scratch() / "MatKhau.math";
    shelltest::WriteAll(file, EncodeLesson(l));
    return file.string();
  }
  // Types a password into a waiting dialog and clicks one of its buttons.
  void Answer(const char* dialog, const char* password, const char* button = "Command1") {
    driver.ExpectModal(dialog, [this, password, button](ui::Form& f) {
      driver.Type(f, "txtPassword", password);
      driver.Click(f, button);
    });
  }
  // Each wrong try takes two steps, the dialog and the message box after it, so n = 5 queues ten.
  void WrongTimes(const char* dialog, int n) {
    for (int i = 0; i < n; ++i) {
      Answer(dialog, "sai");
      driver.AnswerMsgBox(ui::vbOK);
    }
  }

  testing::TestDriver driver;
};

TEST_F(ShellPasswordDialogs, RightPasswordsOpenWithTheirAccessMode) {
  struct Case {
    const char* what;
    std::string read, modify;
    std::function<void(ShellPasswordDialogs&)> script;
    bool ok;
    int mode;
  };
  const Case cases[] = {
      {"read only set, right", "doc", "", [](auto& t) { t.Answer("CheckXpassword", " DOC "); }, true, 1},
      {"both set, both right", "doc", "sua",
       [](auto& t) {
         t.Answer("CheckXpassword", "doc");
         t.Answer("CheckWpassword", "sua");
       },
       true, 1},
      {"both set, then read only", "doc", "sua",
       [](auto& t) {
         t.Answer("CheckXpassword", "doc");
         t.Answer("CheckWpassword", "", "Command3");
       },
       true, 2},
      {"right read password, then leave", "doc", "sua",
       [](auto& t) {
         // The right read password alone is not enough here: leaving the second dialog refuses the
         // whole lesson instead of opening it read-only.
         t.Answer("CheckXpassword", "doc");
         t.Answer("CheckWpassword", "", "Command2");
       },
       false, 0},
      {"modify only, right", "", "sua", [](auto& t) { t.Answer("CheckWpassword", "sua"); }, true, 1},
      {"modify only, read only", "", "sua", [](auto& t) { t.Answer("CheckWpassword", "", "Command3"); }, true, 2},
      {"modify only, leave", "", "sua", [](auto& t) { t.Answer("CheckWpassword", "", "Command2"); }, false, 0},
      {"read, leave", "doc", "", [](auto& t) { t.Answer("CheckXpassword", "", "Command2"); }, false, 0},
      {"no passwords", "", "", [](auto&) {}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = LessonWith(-1, c.read, c.modify);
    c.script(*this);
    EXPECT_EQ(ReadLessonFile(file), c.ok);
    EXPECT_EQ(gLesson.LessonOpenOk, c.ok);
    EXPECT_EQ(gLesson.AccessMode, c.mode);
    // Shows that each expected dialog appeared, and keeps a leftover answer from reaching the next
    // case.
    EXPECT_EQ(driver.PendingSteps(), 0u);
  }
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(ShellPasswordDialogs, PasswordsDoNotApplyWhenTheLessonSaysSo) {
  EXPECT_TRUE(ReadLessonFile(LessonWith(0, "doc", "sua")));
  EXPECT_EQ(gLesson.AccessMode, 1);
}

TEST_F(ShellPasswordDialogs, FiveWrongReadPasswordsRefuseTheLesson) {
  const std::string file = LessonWith(-1, "doc", "sua");
  // Nothing is queued for CheckWpassword: after the fifth wrong read password the modify password
  // is not asked.
  WrongTimes("CheckXpassword", 5);
  EXPECT_FALSE(ReadLessonFile(file));
  EXPECT_EQ(gLesson.AccessMode, 0);
  ASSERT_EQ(driver.MessageBoxes().size(), 5u);
  for (const auto& box : driver.MessageBoxes()) {
    EXPECT_EQ(box.prompt, "Mat khau sai. Moi nhap lai !");
    EXPECT_EQ(box.title, "Message");
    // The mask 0x70 picks the icon bits out of the flags and ignores the button bits.
    EXPECT_EQ(box.flags & 0x70, ui::vbExclamation);
  }
}

TEST_F(ShellPasswordDialogs, AfterAWrongTryTheBoxIsSelectedForTheNextOne) {
  const std::string file = LessonWith(-1, "doc", "");
  Answer("CheckXpassword", "sai");
  driver.AnswerMsgBox(ui::vbOK);
  // This step meets the same dialog again, not a new one: Tries() is already 1 and the three
  // letters of "sai" are still in the box.
  driver.ExpectModal("CheckXpassword", [this](ui::Form& f) {
    auto& box = static_cast<CheckXpassword&>(f);
    EXPECT_TRUE(box.txtPassword.HasFocus());
    EXPECT_EQ(box.txtPassword.SelStart(), 0);
    EXPECT_EQ(box.txtPassword.SelLength(), 3);
    EXPECT_EQ(box.txtPassword.DisplayText(), "***");  // masked
    EXPECT_EQ(box.Tries(), 1);
    // Without the selection the box would hold "saidoc" and the second try would fail too.
    driver.TypeHere("doc");  // replaces the selected wrong try
    driver.Click(f, "Command1");
  });
  EXPECT_TRUE(ReadLessonFile(file));
  EXPECT_EQ(gLesson.AccessMode, 1);
}

TEST_F(ShellPasswordDialogs, FiveWrongModifyPasswordsOpenReadOnly) {
  const std::string file = LessonWith(-1, "", "sua");
  // Five wrong tries here cost only the right to modify, while five wrong read passwords refuse
  // the lesson.
  WrongTimes("CheckWpassword", 5);
  EXPECT_TRUE(ReadLessonFile(file));
  EXPECT_EQ(gLesson.AccessMode, 2);
  ASSERT_EQ(driver.MessageBoxes().size(), 5u);
  EXPECT_EQ(driver.MessageBoxes()[0].prompt, "Mat khau sai. Moi nhap lai!");
}

TEST_F(ShellPasswordDialogs, FourWrongTriesThenTheRightOneOpens) {
  const std::string file = LessonWith(-1, "doc", "");
  // This is the edge of the limit: after four wrong tries the fifth is still accepted.
  WrongTimes("CheckXpassword", 4);
  Answer("CheckXpassword", "doc");
  EXPECT_TRUE(ReadLessonFile(file));
  EXPECT_EQ(gLesson.AccessMode, 1);
}

TEST_F(ShellPasswordDialogs, TheCloseBoxIsTheSameAsLeaving) {
  const std::string file = LessonWith(-1, "doc", "");
  driver.ExpectModal("CheckXpassword", [](ui::Form& f) { ui::TheApp().CloseRequest(f); });
  EXPECT_FALSE(ReadLessonFile(file));
  EXPECT_EQ(gLesson.AccessMode, 0);
}

TEST_F(ShellPasswordDialogs, DialogTextsAndMaskedBox) {
  CheckWpassword w;
  EXPECT_EQ(w.Caption(), "Mat khau");
  EXPECT_EQ(w.Label1.Caption(), "Nhập mật khẩu sửa đổi:");
  EXPECT_EQ(w.Command1.Caption(), "Đồ&ng ý");
  EXPECT_EQ(w.Command2.Caption(), "&Thoát");
  EXPECT_EQ(w.Command3.Caption(), "&Mở chỉ đọc");
  EXPECT_EQ(w.txtPassword.PasswordChar(), "*");
  CheckXpassword x;
  EXPECT_EQ(x.Label1.Caption(), "Nhập mật khẩu chỉ đọc:");
  EXPECT_EQ(x.FindControl("Command3"), nullptr);
}

TEST_F(ShellPasswordDialogs, ClearPasswordsOfAnOlderFileBecomeDigestsOnSaveAndStillOpen) {
  const std::filesystem::path fixture = std::filesystem::path(ARDELUNE_SOURCE_DIR) / "tests/shell/fixtures/MatKhau.math";
  const std::filesystem::path copy = Scratch() / "Cu.math";
  // Works on a copy, because the save below would otherwise overwrite the fixture.
  std::filesystem::copy_file(fixture, copy);
  Answer("CheckXpassword", "lop2a");
  Answer("CheckWpassword", "CO GIAO");
  ASSERT_TRUE(ReadLessonFile(copy.string()));
  EXPECT_EQ(gLesson.AccessMode, 1);
  ASSERT_TRUE(WriteLessonFile(copy.string(), gLesson.CurrentLesson));
  // Saving also replaces the clear passwords in the lesson held in memory, not only those in the
  // file.
  EXPECT_TRUE(IsDigestPassword(gLesson.CurrentLesson.ReadPassword));
  EXPECT_TRUE(IsDigestPassword(gLesson.CurrentLesson.ModifyPassword));
  const std::string bytes = shelltest::ReadAll(copy);
  // The two fields lie side by side: the read password starts at byte 535 and takes 15 bytes, so
  // the modify password starts at 550.
  EXPECT_EQ(bytes[535], kDigestMark);
  EXPECT_EQ(bytes[550], kDigestMark);
  EXPECT_EQ(bytes.find("Lop2A"), std::string::npos);
  EXPECT_EQ(bytes.find("co giao"), std::string::npos);

  // Clears the state of the first opening, so mode 1 below must come from the digests just saved.
  ResetLessonState();
  Answer("CheckXpassword", " Lop2A ");
  Answer("CheckWpassword", "co giao");
  ASSERT_TRUE(ReadLessonFile(copy.string()));
  EXPECT_EQ(gLesson.AccessMode, 1);
}

}  // namespace
}  // namespace ard
