/*
 * Registers five exercise screen types, one template call each, behind a single function; a
 * further screen of this group needs its header included and its own line here.
 */
#include "exercises/drawing/DrawingToolScreens.h"

#include "exercises/drawing/frmDoveTrungDiem.h"
#include "exercises/drawing/frmDrawCircle.h"
#include "exercises/drawing/frmNhanBietGoc.h"
#include "exercises/drawing/frmVeDTVuongGocSongSong.h"
#include "exercises/drawing/frmsongsong_vuonggoc.h"

namespace ard {

void RegisterDrawingToolScreens() {
  RegisterExerciseScreen<frmNhanBietGoc>();
  RegisterExerciseScreen<frmsongsong_vuonggoc>();
  RegisterExerciseScreen<frmVeDTVuongGocSongSong>();
  RegisterExerciseScreen<frmDoveTrungDiem>();
  RegisterExerciseScreen<frmDrawCircle>();
}

}  // namespace ard
