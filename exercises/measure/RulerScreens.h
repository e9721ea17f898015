#pragma once

namespace ard {
// The length screens with rulers and squared paper: frmDo_VeBangthuoc, frmDoDoDai, frmDoBanKinh.
void RegisterRulerScreens();
}  // namespace ard
